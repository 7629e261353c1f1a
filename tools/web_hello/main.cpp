// Qt's bare widgets hello, built for the browser like the game, as the yardstick of the web
// benchmark: one full-page window in the game's green with a line of text.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel hello(QStringLiteral("Hej"));
    hello.setAlignment(Qt::AlignCenter);
    hello.setAutoFillBackground(true);
    QPalette palette = hello.palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x40));
    hello.setPalette(palette);
    hello.showFullScreen();
    return app.exec();
}
