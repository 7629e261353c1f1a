// Prints start-up figures: the time from process start until the first window is mapped and
// until the main window is painted, and the peak memory at each, for Rundfang and for a bare Qt
// window in the same run as the floor, with Rundfang's figures as multiples of the bare window's.
// Each is started afresh several times, the two taking turns so that a machine busy with other
// work slows both alike; the medians are printed. Where valgrind is installed, the instructions
// each executes until its first window is mapped follow: those repeat from run to run on a busy
// machine too. Figures, not a test: they depend on the machine and the platform plugin.
#include "dialogs/About.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "platform/translation.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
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
#include <cstdlib>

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

// Watches the first exposure of any window and the first paint of the window that counts; with
// untilMapped the program ends at the exposure.
class StartWatcher : public QObject
{
public:
    QWidget *target = nullptr;
    bool untilMapped = false;
    double mapped = -1;
    long mappedMemoryKb = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mapped < 0 && qobject_cast<QWindow *>(watched)) {
            mapped = MonotonicMs();
            mappedMemoryKb = PeakMemoryKb();
            if (untilMapped) {
                // At once: the first exposure may come before the event loop runs, in the
                // pending events that the splash lets run, where quitting the loop would be lost.
                std::printf("%.3f %.3f %ld %ld\n", mapped, mapped, mappedMemoryKb, mappedMemoryKb);
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        if (event->type() == QEvent::Paint && watched == target && !untilMapped) {
            const double painted = MonotonicMs();
            std::printf("%.3f %.3f %ld %ld\n", mapped < 0 ? painted : mapped, painted,
                        mapped < 0 ? PeakMemoryKb() : mappedMemoryKb, PeakMemoryKb());
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

int Child(int argc, char **argv, bool rundfang, bool untilMapped)
{
    QApplication app(argc, argv);
    StartWatcher watcher;
    watcher.untilMapped = untilMapped;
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
    long mappedRssKb = 0;   // peak memory when the first window was mapped
    long maxRssKb = 0;      // and when the main window was painted
};

bool RunOnce(const QString &program, const QString &mode, Figures &figures)
{
    QProcess process;
    const double start = MonotonicMs();
    process.start(program, {QStringLiteral("--child"), mode});
    if (!process.waitForFinished(60000))
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4)
        return false;
    figures.mapped = fields[0].toDouble() - start;
    figures.painted = fields[1].toDouble() - start;
    figures.mappedRssKb = fields[2].toLong();
    figures.maxRssKb = fields[3].toLong();
    return true;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The instructions that mode executes from its start until its first window is mapped, counted
// by callgrind; 0 when that could not be run.
double InstructionsUntilMapped(const QString &valgrind, const QString &program, const QString &mode)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("callgrind.out"));
    QProcess process;
    process.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out, program,
                             QStringLiteral("--child"), mode, QStringLiteral("--until-mapped")});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return 0;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("^summary: (\\d+)"), QRegularExpression::MultilineOption)
                           .match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return Child(argc, argv, qstrcmp(argv[2], "rundfang") == 0, argc >= 4 && qstrcmp(argv[3], "--until-mapped") == 0);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList modes {QStringLiteral("bare"), QStringLiteral("rundfang")};
    std::printf("Start-up, median of %d runs each, taking turns, platform %s\n", runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
    QList<double> mapped[2];
    QList<double> painted[2];
    QList<double> mappedMemory[2];
    QList<double> memory[2];
    for (int i = 0; i < runs; ++i) {
        // Each goes first in every other round, so neither always meets a warmer cache.
        for (int k = 0; k < 2; ++k) {
            const int m = (i % 2 == 0) ? k : 1 - k;
            Figures f;
            if (!RunOnce(program, modes[m], f)) {
                std::printf("%s: a run did not finish\n", qPrintable(modes[m]));
                return 1;
            }
            mapped[m] << f.mapped;
            painted[m] << f.painted;
            mappedMemory[m] << f.mappedRssKb / 1024.0;
            memory[m] << f.maxRssKb / 1024.0;
        }
    }
    // Peak memory in MiB, when the first window was mapped and when the main window was painted.
    std::printf("program          mapped ms  painted ms  memory mapped  memory painted\n");
    for (int m = 0; m < 2; ++m)
        std::printf("%-15s  %9.1f  %10.1f  %13.1f  %14.1f\n", m == 0 ? "bare Qt window" : "Rundfang", Median(mapped[m]),
                    Median(painted[m]), Median(mappedMemory[m]), Median(memory[m]));
    std::printf("Rundfang / bare  %8.2fx  %9.2fx  %12.2fx  %13.2fx\n", Median(mapped[1]) / Median(mapped[0]),
                Median(painted[1]) / Median(painted[0]), Median(mappedMemory[1]) / Median(mappedMemory[0]),
                Median(memory[1]) / Median(memory[0]));

    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("No valgrind: no instruction counts.\n");
        return 0;
    }
    const double bare = InstructionsUntilMapped(valgrind, program, modes[0]);
    const double rundfang = InstructionsUntilMapped(valgrind, program, modes[1]);
    if (bare <= 0 || rundfang <= 0) {
        std::printf("callgrind did not finish: no instruction counts.\n");
        return 0;
    }
    std::printf("instructions until the first window is mapped (callgrind, once each):\n");
    std::printf("bare Qt window   %8.1f million\n", bare / 1e6);
    std::printf("Rundfang         %8.1f million, %.2fx\n", rundfang / 1e6, rundfang / bare);
    return 0;
}
