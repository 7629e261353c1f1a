// Runs a test program on offscreen screens of its own: a screen configuration for Qt's offscreen
// platform, with window frames, and the test run in an application made on it.
#pragma once
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

// One screen of the configuration: its name, where it stands and its size in logical pixels, at a
// device pixel ratio.
struct OffscreenScreen
{
    QString name;
    QPoint at;
    QSize size;
    double dpr = 1;
};

// Makes the application on screens (the first is the primary one) and runs test in it.
template <typename Test>
int RunOnScreens(const QList<OffscreenScreen> &screens, int argc, char *argv[])
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("screen.json")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QStringList entries;
    for (const OffscreenScreen &screen : screens) {
        entries << QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5, )"
                                  R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %6})")
                       .arg(screen.name).arg(screen.at.x()).arg(screen.at.y()).arg(screen.size.width())
                       .arg(screen.size.height()).arg(screen.dpr);
    }
    file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [%1]})").arg(entries.join(u',')).toUtf8());
    file.close();
    // The platform's arguments are split at colons, so the file is named relative to the folder:
    // a Windows path would be cut at its drive letter.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    QApplication app(argc, argv);
    QDir::setCurrent(before);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
