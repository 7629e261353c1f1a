// Prints start-up figures: the time from process start until the first window is mapped and
// until the main window is painted, and the peak memory, for Rundfang and for a bare Qt window
// in the same run as the floor. Each is started afresh several times; the medians are printed.
// Figures, not a test: they depend on the machine and the platform plugin.
#include "dialogs/About.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "platform/translation.h"

#include <QApplication>
#include <QProcess>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The steady clock is system-wide on Linux and Windows, so parent and child readings compare.
double MonotonicMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long PeakMemoryKb()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters {};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

// Watches the first exposure of any window and the first paint of the window that counts.
class StartWatcher : public QObject
{
public:
    QWidget *target = nullptr;
    double mapped = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mapped < 0 && qobject_cast<QWindow *>(watched))
            mapped = MonotonicMs();
        if (event->type() == QEvent::Paint && watched == target) {
            const double painted = MonotonicMs();
            std::printf("%.3f %.3f %ld\n", mapped < 0 ? painted : mapped, painted, PeakMemoryKb());
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

int Child(int argc, char **argv, bool rundfang)
{
    QApplication app(argc, argv);
    StartWatcher watcher;
    app.installEventFilter(&watcher);
    int code = 0;
    if (rundfang) {
        QApplication::setWindowIcon(ProgramWindowIcon());
        InstallDanishTranslation(app);
        CreateWindows();
        watcher.target = fmBraet;
        fmBraet->showMaximized();
        code = app.exec();
        DestroyWindows();
    } else {
        QWidget window;
        window.resize(640, 480);
        watcher.target = &window;
        window.show();
        code = app.exec();
    }
    return code;
}

struct Figures
{
    double mapped = 0;
    double painted = 0;
    long maxRssKb = 0;
};

bool RunOnce(const QString &program, const QString &mode, Figures &figures)
{
    QProcess process;
    const double start = MonotonicMs();
    process.start(program, {QStringLiteral("--child"), mode});
    if (!process.waitForFinished(60000))
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return false;
    figures.mapped = fields[0].toDouble() - start;
    figures.painted = fields[1].toDouble() - start;
    figures.maxRssKb = fields[2].toLong();
    return true;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return Child(argc, argv, qstrcmp(argv[2], "rundfang") == 0);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    std::printf("Start-up, median of %d runs each, platform %s\n", runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
    std::printf("program          mapped ms  painted ms  peak memory MiB\n");
    for (const QString &mode : {QStringLiteral("bare"), QStringLiteral("rundfang")}) {
        QList<double> mapped;
        QList<double> painted;
        QList<double> memory;
        for (int i = 0; i < runs; ++i) {
            Figures f;
            if (!RunOnce(QCoreApplication::applicationFilePath(), mode, f)) {
                std::printf("%s: a run did not finish\n", qPrintable(mode));
                return 1;
            }
            mapped << f.mapped;
            painted << f.painted;
            memory << f.maxRssKb / 1024.0;
        }
        std::printf("%-15s  %9.1f  %10.1f  %15.1f\n", mode == QLatin1String("bare") ? "bare Qt window" : "Rundfang",
                    Median(mapped), Median(painted), Median(memory));
    }
    return 0;
}
