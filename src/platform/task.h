// Commands that wait for answers without a nested event loop. A Task is a coroutine that runs at
// once, up to the first dialog it waits for (co_await AnswerOf(dialog)), and returns; the event
// loop carries it on once the dialog is answered, so a command still reads from top to bottom:
//     if (const bool yes = co_await AskYesNo(tr("Genstart opgaven?")); !yes)
//         co_return;
//
// Lifetimes, the one rule: a task never carries on into an object that is gone, and never outlives
// what it waits for unnoticed.
// - A task is awaited by the task that called it (co_await), kept in a Task value (a window keeps
//   its commands in a CommandSlot), or dropped; a dropped task runs on by itself and frees itself
//   at its end.
// - When the dialog a task waits for is destroyed unanswered, or the QObject whose member function
//   the task (or a task that awaits it) is, the whole chain of tasks awaiting one another is
//   abandoned where it waits: the code after its co_await never runs. A dropped chain is destroyed
//   at once, a kept one when its keeper lets it go; either way the locals' destructors run, so
//   nothing leaks, and a dialog nobody waits for any more is hidden.
// - A dialog a task makes for itself is held in an Owned, which deletes it with the task unless its
//   parent window has deleted it first.
// - A task takes its parameters by value: it outlives the statement that called it.
// - A co_await's value gets a name before a condition tests it, and no co_await stands in &&, ||
//   or ?:. GCC 12 (Debian's, and MinGW's) miscompiles a co_await that is itself the condition of
//   an if or a while, or an operand of those operators.
// - An answer is carried on from the event loop, after the dialog's own click or key handler has
//   returned, never inside it.
#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's clang 14 has only the Coroutines TS header, and warns at every coroutine that it
// will go in the next version.
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif

class QDialog;

namespace TaskDetail {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_never;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_never;
#endif

// What every task's promise holds: its place in the chain of tasks awaiting one another.
class PromiseBase
{
public:
    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase &) = delete;
    PromiseBase &operator=(const PromiseBase &) = delete;

    suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() const noexcept { std::terminate(); }

    // At its end a task hands over to the task that awaits it, frees itself when dropped, or
    // stays for its keeper to read. (No symmetric transfer: the web build has no tail calls.)
    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <typename Promise> void await_suspend(coroutine_handle<Promise> done) const noexcept
        {
            Finished(done.promise(), done);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    // Abandons the chain this task belongs to (see the rule above).
    void Abandon();
    bool Abandoned() const;
    // The task is abandoned when owner is destroyed.
    void BindTo(QObject *owner);
    // The task is awaited by the task of promise `by`, to be resumed through `resume`.
    void AwaitedBy(PromiseBase &by, coroutine_handle<> resume);

    // Set once the coroutine exists.
    coroutine_handle<> self;
    coroutine_handle<> continuation;    // the task that awaits this one
    bool detached = false;              // dropped: frees itself

private:
    static void Finished(PromiseBase &promise, coroutine_handle<> done) noexcept;
    PromiseBase *m_awaitedBy = nullptr;
    bool m_abandoned = false;
    QMetaObject::Connection m_ownerGone;
};

template <typename T>
class Promise;

} // namespace TaskDetail

template <typename T = void>
class Task
{
public:
    using promise_type = TaskDetail::Promise<T>;
    using Handle = TaskDetail::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : m_handle(handle) {}
    Task(Task &&other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task &operator=(Task &&other) noexcept
    {
        if (this != &other) {
            Release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task &) = delete;
    Task &operator=(const Task &) = delete;
    ~Task() { Release(); }

    // Ended, with its value to read.
    bool Done() const { return m_handle && m_handle.done(); }
    // Neither ended nor abandoned: it waits for an answer.
    bool Waiting() const { return m_handle && !m_handle.done() && !m_handle.promise().Abandoned(); }
    bool Abandoned() const { return m_handle && !m_handle.done() && m_handle.promise().Abandoned(); }
    // Abandons a waiting task and the tasks it awaits (see the rule above).
    void Abandon()
    {
        if (Waiting())
            m_handle.promise().Abandon();
    }

    // The value of an ended task.
    template <typename U = T>
    std::enable_if_t<!std::is_void_v<U>, const U &> Value() const { return *m_handle.promise().value; }

    // Awaiting a task gives its value once it has ended.
    class Awaiter
    {
    public:
        explicit Awaiter(Handle awaited) : m_awaited(awaited) {}
        bool await_ready() const noexcept { return m_awaited.done(); }
        template <typename Promise>
        void await_suspend(TaskDetail::coroutine_handle<Promise> by) const
        {
            m_awaited.promise().AwaitedBy(by.promise(), by);
        }
        T await_resume() const
        {
            if constexpr (!std::is_void_v<T>)
                return std::move(*m_awaited.promise().value);
        }

    private:
        Handle m_awaited;
    };
    Awaiter operator co_await() const noexcept { return Awaiter(m_handle); }

private:
    void Release()
    {
        if (!m_handle)
            return;
        TaskDetail::PromiseBase &promise = m_handle.promise();
        // An unfinished task goes with the one that awaits it, or when nothing will carry it on.
        if (m_handle.done() || promise.continuation || promise.Abandoned())
            m_handle.destroy();
        else
            promise.detached = true;
        m_handle = {};
    }

    Handle m_handle;
};

namespace TaskDetail {

template <typename T>
class PromiseOf : public PromiseBase
{
public:
    PromiseOf() = default;
    // A member function of a QObject lives no longer than its object.
    template <typename Owner, typename... Args>
    explicit PromiseOf(Owner &owner, Args &...)
    {
        if constexpr (std::is_base_of_v<QObject, std::remove_cv_t<Owner>>)
            BindTo(const_cast<std::remove_cv_t<Owner> *>(&owner));
    }

    Task<T> get_return_object()
    {
        const auto handle = coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T> &>(*this));
        self = handle;
        return Task<T>(handle);
    }
};

template <typename T>
class Promise : public PromiseOf<T>
{
public:
    using PromiseOf<T>::PromiseOf;
    template <typename U>
    void return_value(U &&result) { value.emplace(std::forward<U>(result)); }
    std::optional<T> value;
};

template <>
class Promise<void> : public PromiseOf<void>
{
public:
    using PromiseOf<void>::PromiseOf;
    void return_void() const noexcept {}
};

} // namespace TaskDetail

// Opens the dialog modally for the whole program, as QDialog::exec did, and gives its result once
// it is answered (its finished signal). A dialog that does not open at all (a platform's print
// dialog that refuses its printer) is answered at once with its result, as QDialog::exec gave it.
class AnswerOf
{
public:
    explicit AnswerOf(QDialog &dialog) : m_dialog(&dialog) {}
    ~AnswerOf();
    AnswerOf(const AnswerOf &) = delete;
    AnswerOf &operator=(const AnswerOf &) = delete;

    bool await_ready() const noexcept { return false; }
    template <typename Promise> bool await_suspend(TaskDetail::coroutine_handle<Promise> waiting)
    {
        return Open(waiting, waiting.promise());
    }
    int await_resume() const noexcept { return m_result; }

private:
    bool Open(TaskDetail::coroutine_handle<> waiting, TaskDetail::PromiseBase &promise);
    void Answered(int result);
    void CarryOn();
    void Gone();

    QDialog *m_dialog;
    // The answer's connections and the carrying on go with the awaiter.
    QObject m_context;
    TaskDetail::coroutine_handle<> m_waiting;
    TaskDetail::PromiseBase *m_promise = nullptr;
    int m_result = 0;
    bool m_wasShowModal = false;
    bool m_answered = false;
    bool m_pending = false;     // answered, not yet carried on
};

// A dialog a task makes and owns: deleted with the task, unless something (its parent window)
// deleted it first.
template <typename T>
class Owned
{
public:
    explicit Owned(T *dialog) : m_dialog(dialog)
    {
        // Connected before anything waits on the dialog, so this comes first when it is destroyed.
        m_gone = QObject::connect(dialog, &QObject::destroyed, [this] { m_dialog = nullptr; });
    }
    ~Owned()
    {
        QObject::disconnect(m_gone);
        delete m_dialog;
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;

    T *get() const { return m_dialog; }
    T *operator->() const { return m_dialog; }
    T &operator*() const { return *m_dialog; }

private:
    T *m_dialog;
    QMetaObject::Connection m_gone;
};

// Runs a window's commands one at a time: while the command it runs waits for an answer, a new one
// is not started. It keeps that command, which goes when the slot goes.
class CommandSlot
{
public:
    CommandSlot() = default;
    ~CommandSlot() { m_task.Abandon(); }
    CommandSlot(const CommandSlot &) = delete;
    CommandSlot &operator=(const CommandSlot &) = delete;

    // start() begins the command and returns its task.
    template <typename Start>
    void Run(Start &&start)
    {
        if (!m_task.Waiting())
            m_task = start();
    }
    bool Waiting() const { return m_task.Waiting(); }

private:
    Task<> m_task;
};

namespace Tasks {
// Tasks not yet destroyed; nothing may outlive the windows.
int Alive();
// Answers given whose tasks have not carried on yet: the event loop has work to do.
int AnswersPending();
}
