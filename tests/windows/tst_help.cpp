// The help viewer: the Danish help text found by help file name, at its contents or a topic,
// a clear message when it is missing, and the message dialog's help button; the English text's
// links and topics.
#include "dialogs/Faelles.h"
#include "platform/helpviewer.h"
#include "platform/modalform.h"
#include "support/modalanswers.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace {

struct Seen
{
    QString title;
    QString text;
    int scroll = -1;
};

ModalAnswers::Action Look(Seen &seen)
{
    return [&seen](QWidget *dialog) {
        seen.title = dialog->windowTitle();
        auto *browser = dialog->findChild<QTextBrowser *>();
        seen.text = browser ? browser->toPlainText() : QString();
        seen.scroll = browser ? browser->verticalScrollBar()->value() : -1;
        dialog->close();
    };
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void contentsForTheProgramsHelpFile()
    {
        ModalAnswers answers;
        Seen seen;
        answers.Then(Look(seen));
        QVERIFY(answers.Await(HelpViewer::ShowContents(nullptr, QStringLiteral("RUNDFANG.HLP"))));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.title, QStringLiteral("Rundfang - Vejledning"));
        QCOMPARE(seen.scroll, 0);
        const QStringList mustTell = {"Spillets regler", "Start opgave", "Genstart opgave", "Lav opgave",
                                      "Check løsning", "Vis løsning", "Udskriv opgave", "Indstillinger",
                                      "Spiller-statistik", "Hjælp & Om Rundfang", "Luk Rundfang", "Esc", "Enter",
                                      "Løs opgaven", "Net størrelse", "Printer indstilling", "Tastatur",
                                      "piletast", "Mellemrumstasten", "dit navn", "Ctrl+Z", "Ctrl+Y",
                                      "Ctrl+Shift+Z"};
        for (const QString &phrase : mustTell)
            QVERIFY2(seen.text.contains(phrase), qPrintable(phrase));
    }

    // The English text beside the Danish one, with the same topics.
    void everyLinkAndPictureResolves_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("Danish") << ":/help/rundfang.html";
        QTest::newRow("English") << ":/help/rundfang_en.html";
    }

    void everyLinkAndPictureResolves()
    {
        QFETCH(QString, resource);
        HelpWindow window;
        QVERIFY(window.Open(resource, QString()));
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QStringList anchors;
        for (const auto &match : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(html))
            anchors << match.captured(1);
        QCOMPARE(anchors, (QStringList {"emne1", "emne2", "emne3", "emne4", "emne5", "emne6", "emne7", "emne8"}));
        int pictures = 0;
        for (const auto &match : QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html)) {
            const QUrl url = window.Browser->source().resolved(QUrl(match.captured(1)));
            QVERIFY2(!window.Browser->loadResource(QTextDocument::ImageResource, url).isNull(), qPrintable(url.toString()));
            ++pictures;
        }
        QCOMPARE(pictures, 10);
        for (const auto &match : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html))
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(match.captured(1))), qPrintable(match.captured(1)));
    }

    void topics_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("last topic") << "RUNDFANG.HLP" << 8 << true;
        QTest::newRow("lower-case name") << "rundfang.hlp" << 7 << true;
        QTest::newRow("no such topic: contents") << "RUNDFANG.HLP" << 99 << false;
        QTest::newRow("negative topic: contents") << "RUNDFANG.HLP" << -1 << false;
    }

    void topics()
    {
        QFETCH(QString, file);
        QFETCH(int, topic);
        QFETCH(bool, scrolled);
        ModalAnswers answers;
        Seen seen;
        answers.Then(Look(seen));
        QVERIFY(answers.Await(HelpViewer::ShowTopic(nullptr, file, topic)));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.title, QStringLiteral("Rundfang - Vejledning"));
        QCOMPARE(seen.scroll > 0, scrolled);
    }

    void missingHelpFileGivesADanishMessage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("unknown name") << "FINDESIKKE.HLP";
        QTest::newRow("empty name") << "";
    }

    void missingHelpFileGivesADanishMessage()
    {
        QFETCH(QString, file);
        // The viewer shows nothing and says so; the program's help command reports it.
        ModalAnswers quiet(500);
        QVERIFY(!quiet.Await(HelpViewer::ShowContents(nullptr, file)));
        QVERIFY(!quiet.Await(HelpViewer::ShowTopic(nullptr, file, 3)));
        QCOMPARE(quiet.Titles(), QStringList());
        QVERIFY(!quiet.Unanswered());

        HelpFileName = file;
        ModalAnswers answers;
        QString message;
        answers.Then([&message](QWidget *dialog) {
            message = dialog->findChild<QLabel *>(QStringLiteral("Message"))->text();
            Answer::Key(Qt::Key_Return)(dialog);
        });
        answers.Await(ShowHelp(nullptr, 0));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Titles(), QStringList {QStringLiteral("Fejl")});
        QCOMPARE(message, QStringLiteral("Hjælpefilen %1 kunne ikke findes.").arg(file));
    }

    void messageHelpButtonOpensTheTopic()
    {
        HelpFileName = QStringLiteral("RUNDFANG.HLP");
        ModalAnswers answers;
        Seen seen;
        answers
            .Then([](QWidget *dialog) { dialog->findChild<QAbstractButton *>(QStringLiteral("HELP"))->click(); })
            .Then(Look(seen))
            .Then(Answer::Click(QStringLiteral("OK")));
        QCOMPARE(answers.Await(ShowMsgDialog(QStringLiteral("Se hjælpen."), dtInformation, OK | HELP, 5)), std::uint16_t(1));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.title, QStringLiteral("Rundfang - Vejledning"));
        QVERIFY(seen.scroll > 0);
        // The message dialog was still there after the help window closed.
        QCOMPARE(answers.Titles(), (QStringList {"Information", "Rundfang - Vejledning", "Information"}));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
