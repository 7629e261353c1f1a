// Keeping the run: read back at start, written after every change, forgotten at the close.
#include "game/runkeeper.h"

#include "core/runrecord.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "game/Braet.h"
#include "platform/browser.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTabWidget>

namespace {

// Lives as long as the main window, which owns it.
class Keeper : public QObject
{
public:
    Keeper(RunStorage storage, QObject *owner)
        : QObject(owner), m_storage(std::move(storage))
    {
    }
    ~Keeper() override { Browser::WhenRunChanges(nullptr); }

    void Write()
    {
        if (m_ended || !fmBraet)
            return;
        const KeptRun run {fmBraet->CurrentGame(), PlayerName,
                           fmIndstil ? fmIndstil->TabbedNotebook1->currentIndex() : m_settingsPage.value_or(0)};
        QString text = RunRecord::Write(run);
        // A command that changes nothing visible (a second check) writes nothing again.
        if (text == m_written)
            return;
        m_storage.write(text);
        m_written = std::move(text);
    }

    void Forget()
    {
        if (std::exchange(m_ended, true))
            return;
        m_storage.forget();
    }

    std::optional<KeptRun> Read() const { return ReadFrom(m_storage); }

    static std::optional<KeptRun> ReadFrom(const RunStorage &storage)
    {
        const std::optional<QString> text = storage.read();
        return text ? RunRecord::Read(*text) : std::nullopt;
    }

    // The settings' page once the settings exist: the kept one shown, and every change written.
    void KeepSettingsPage()
    {
        if (!fmIndstil)
            return;
        if (m_settingsPage)
            fmIndstil->TabbedNotebook1->setCurrentIndex(*m_settingsPage);
        connect(fmIndstil->TabbedNotebook1, &QTabWidget::currentChanged, this, &Keeper::Write);
    }

    std::optional<int> m_settingsPage;     // the kept page, while the settings do not exist yet

private:
    RunStorage m_storage;
    QString m_written;
    bool m_ended = false;
};

// The main window's keeper, while there is one.
QPointer<Keeper> TheKeeper;

} // namespace

bool RunKept(const RunStorage &storage)
{
    return Keeper::ReadFrom(storage).has_value();
}

bool KeepRun(RunStorage storage)
{
    if (!fmBraet)
        return false;
    auto *keeper = new Keeper(std::move(storage), fmBraet);
    TheKeeper = keeper;
    const std::optional<KeptRun> kept = keeper->Read();
    if (kept) {
        // The splash belongs to a start; a run that comes back goes on without it.
        if (fmSplash)
            fmSplash->Timer1Timer();
        PlayerName = kept->playerName;
        keeper->m_settingsPage = kept->settingsPage;
        fmBraet->LoadGame(kept->game);
    }
    keeper->KeepSettingsPage();
    Browser::WhenRunChanges([keeper] { keeper->Write(); });
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, keeper, &Keeper::Forget);
    keeper->Write();
    return kept.has_value();
}

void KeepDialogs()
{
    if (TheKeeper)
        TheKeeper->KeepSettingsPage();
}
