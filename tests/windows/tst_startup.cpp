// What start-up does before the splash is on the screen: the splash shows before the main
// window's controls are made, and starting the game up to the painted main window loads none of
// Qt's image-format plugins, whose probing once cost more than showing the splash; every bitmap
// still reads as Qt's general image reader reads it. A program of its own, so that no other test
// has loaded the plugins.
#include "support/gamefixture.h"

#include "dialogs/Splash.h"
#include "platform/bitmap.h"
#include "platform/picturebutton.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// The image-format plugins mapped into this process, from the kernel's list of its mappings;
// nothing where the list cannot be read.
QStringList LoadedImagePlugins(bool *known)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    *known = maps.open(QIODevice::ReadOnly);
    QStringList plugins;
    if (!*known)
        return plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path))
                plugins << path;
        }
    }
    return plugins;
}

// Counts the picture buttons in existence when the splash shows.
class SplashShowWatcher : public QObject
{
public:
    int buttonsAtSplash = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TfmSplash *>(watched)) {
            buttonsAtSplash = 0;
            for (QWidget *widget : QApplication::allWidgets())
                buttonsAtSplash += qobject_cast<PictureButton *>(widget) ? 1 : 0;
        }
        return false;
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // First: the other test reads the pictures with Qt's general reader, which loads the plugins.
    void startUpLoadsNoImagePlugin()
    {
        bool known = false;
        LoadedImagePlugins(&known);
        if (!known)
            QSKIP("no /proc/self/maps on this system");
        {
            GameFixture game;
            game.window->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(game.window));
            game.window->grab();    // painted, the ball bitmaps loaded
        }
        const QStringList plugins = LoadedImagePlugins(&known);
        QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(u' ')));
    }

    void splashShowsBeforeTheControls()
    {
        SplashShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        GameFixture game(GameFixture::Start::Created);
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.buttonsAtSplash, 0);
        QVERIFY(Button("bbBegynd"));
    }

    void bitmapsReadAsQtReadsThem()
    {
        int count = 0;
        for (QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.bmp")}); it.hasNext(); ++count) {
            const QString path = it.next();
            const QImage ours = LoadBitmap(path);
            QVERIFY2(!ours.isNull(), qPrintable(path));
            QCOMPARE(ours, QImage(path));
        }
        QVERIFY(count >= 20);
        QVERIFY(LoadBitmap(QStringLiteral(":/images/none.bmp")).isNull());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
