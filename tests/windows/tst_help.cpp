// The help viewer: the Danish help text found by help file name, at its contents or a topic,
// a clear message when it is missing, and the message dialog's help button; the English text's
// links and topics, and the two texts saying the same on the desktop and in a browser.
#include "core/helptext.h"
#include "dialogs/Faelles.h"
#include "platform/helpviewer.h"
#include "platform/modalform.h"
#include "support/modalanswers.h"

#include <QLabel>
#include <QMultiHash>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(HelpText::Platform)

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

QString ReadResource(const QString &resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text between tags, entities resolved as far as the help uses them.
QString PlainText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&")).simplified();
}

QStringList AllCaptured(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const auto &match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// One section of a help text (the introduction, then one per topic) as the parity test compares it.
struct Section
{
    QString anchor;
    QStringList structure;  // how many paragraphs, list items and table rows, and the pictures
    QStringList names;      // what stands in bold: the names of buttons, windows, fields and keys
    QStringList keys;       // every mention of a key, in the Danish text's words
};

// The keys that the two texts name in words of their own, in the Danish words.
const QList<QPair<QString, QString>> KeyWords {
    {QStringLiteral("\\b[Pp]iletast"), QStringLiteral("\\b[Aa]rrow key")},
    {QStringLiteral("\\b[Mm]ellemrumstast"), QStringLiteral("\\b[Ss]pace bar")},
};

QList<Section> Sections(const QString &html, bool english)
{
    QList<Section> sections;
    for (const QString &part : html.split(QStringLiteral("<h2>"))) {
        Section section;
        section.anchor = AllCaptured(part, QStringLiteral("name=\"([^\"]+)\"")).value(0);
        section.structure << QStringLiteral("%1 paragraphs, %2 items, %3 rows, %4 contents links")
                                 .arg(part.count(QStringLiteral("<p>")))
                                 .arg(part.count(QStringLiteral("<li>")))
                                 .arg(part.count(QStringLiteral("<tr>")))
                                 .arg(part.count(QStringLiteral("<li><a href")));
        section.structure << AllCaptured(part, QStringLiteral("<img src=\"([^\"]+)\""));
        section.structure << AllCaptured(part, QStringLiteral("href=\"([^\"]+)\""));
        for (const QString &name : AllCaptured(part, QStringLiteral("<b>(.*?)</b>")))
            section.names << PlainText(name);
        const QString text = PlainText(part);
        // Keys named alike in both languages, in the order they are mentioned, then those in words.
        section.keys = AllCaptured(
            text, QStringLiteral("\\b(Esc|Enter|Tab|(?:Ctrl|Alt|Shift)(?:\\+(?:Ctrl|Alt|Shift|[A-Z0-9]))+)\\b"));
        for (const auto &[danish, inEnglish] : KeyWords)
            section.keys << QStringList(int(text.count(QRegularExpression(english ? inEnglish : danish))), danish);
        sections << section;
    }
    return sections;
}

// The English of every Danish text in the program's catalogue, whatever window it belongs to, with
// the accelerator marks and a label's colon taken off.
QMultiHash<QString, QString> Catalogue()
{
    QMultiHash<QString, QString> english;
    QFile file(QFINDTESTDATA("../translations/rundfang_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return english;
    const auto bare = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("&(?=\\w)")));
        return text.endsWith(u':') ? text.chopped(1) : text;
    };
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QStringLiteral("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QStringLiteral("translation"))
            english.insert(bare(source), bare(xml.readElementText()));
        else if (!xml.isStartElement())
            xml.readNext();
    }
    return english;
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
        QVERIFY(answers.Await<bool>([](auto reply) { HelpViewer::ShowContents(nullptr, QStringLiteral("RUNDFANG.HLP"), reply); }));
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

    // Regression: the English text told a rule that the program does not follow (a restarted own
    // puzzle counting) and left out what the Danish says of a restart during a design and of Alt+O
    // in the settings. The two say the same: the same sections, laid out alike, the same pictures
    // and links, the same names in bold (the English being the program's own for the Danish one),
    // and the same keys; on the desktop and in a browser alike.
    void bothLanguagesSayTheSame_data()
    {
        QTest::addColumn<HelpText::Platform>("platform");
        QTest::newRow("desktop") << HelpText::Platform::Desktop;
        QTest::newRow("browser") << HelpText::Platform::Browser;
        QTest::newRow("phone") << HelpText::Platform::Phone;
    }

    void bothLanguagesSayTheSame()
    {
        QFETCH(HelpText::Platform, platform);
        const QMultiHash<QString, QString> catalogue = Catalogue();
        QVERIFY2(catalogue.size() > 50, "the catalogue translations/rundfang_en.ts was not found");
        // The statistics' column heads, which the catalogue holds split over two lines.
        const QMultiHash<QString, QString> heads {{QStringLiteral("Antal givne opgaver"), QStringLiteral("Puzzles given")},
                                                  {QStringLiteral("Antal løste opgaver"), QStringLiteral("Puzzles solved")},
                                                  {QStringLiteral("Antal sete opgaver"), QStringLiteral("Puzzles seen")}};
        const QList<Section> danish
            = Sections(HelpText::ForPlatform(ReadResource(QStringLiteral(":/help/rundfang.html")), platform), false);
        const QList<Section> english
            = Sections(HelpText::ForPlatform(ReadResource(QStringLiteral(":/help/rundfang_en.html")), platform), true);
        QCOMPARE(english.size(), danish.size());
        QCOMPARE(danish.size(), 9);     // the introduction and eight topics
        for (qsizetype i = 0; i < danish.size(); ++i) {
            const Section &da = danish[i];
            const Section &en = english[i];
            const QByteArray where = da.anchor.isEmpty() ? QByteArray("introduction") : da.anchor.toUtf8();
            QVERIFY2(en.anchor == da.anchor, where.constData());
            QVERIFY2(en.structure == da.structure,
                     (where + ": " + da.structure.join(u' ').toUtf8() + " | " + en.structure.join(u' ').toUtf8()).constData());
            QVERIFY2(en.keys == da.keys,
                     (where + ": keys " + da.keys.join(u' ').toUtf8() + " | " + en.keys.join(u' ').toUtf8()).constData());
            QVERIFY2(en.names.size() == da.names.size(),
                     (where + ": " + da.names.join(u'/').toUtf8() + " | " + en.names.join(u'/').toUtf8()).constData());
            for (qsizetype n = 0; n < da.names.size(); ++n) {
                const QStringList expected = catalogue.contains(da.names[n]) ? catalogue.values(da.names[n])
                                             : heads.contains(da.names[n])   ? heads.values(da.names[n])
                                                                             : QStringList {da.names[n]};
                QVERIFY2(expected.contains(en.names[n]),
                         (where + ": \"" + da.names[n].toUtf8() + "\" is \"" + expected.join(u'/').toUtf8()
                          + "\" in English, not \"" + en.names[n].toUtf8() + "\"").constData());
            }
        }
    }

    // The texts mark the passages that hold only on the desktop or only in a browser, and only
    // with a mouse or only by touch; every mark has its partner. In a browser the help tells of
    // the PDF download, not of a printer, and of the run that is kept until the player closes the
    // game, where the desktop keeps nothing; on a phone of taps, the long press, the step buttons
    // and where the solution stands, and of no mouse, no Alt+O and no arrows of the size box.
    void platformPassages_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("printer");       // the name of the printer setup
        QTest::addColumn<QString>("download");      // the settings' Printer page in a browser
        QTest::addColumn<QString>("nothingKept");   // the desktop's close
        QTest::addColumn<QString>("forgotten");     // the browser's close
        QTest::addColumn<QStringList>("mouse");     // what only a player with a mouse is told
        QTest::addColumn<QStringList>("touch");     // what only a player on a phone is told
        QTest::newRow("Danish") << ":/help/rundfang.html" << "Printer indstilling"
                                << "Udskrifter hentes som PDF-filen Rundfang.pdf, som du udskriver fra browseren."
                                << "Rundfang gemmer intet"
                                << "Lukker du Rundfang her, glemmes det hele, og næste gang begynder spillet forfra."
                                << QStringList {"Klik på et felt", "slipper museknappen", "Hold musen over en knap",
                                                "bruge pilene", "Alt+O", "til højre for nettet.", "med musen"}
                                << QStringList {"Tryk på et felt", "løfter fingeren", "Hold fingeren på en knap for at se dens navn",
                                                "så gør knappen ingenting", "trykke på knapperne &minus; og +",
                                                "under nettet, eller til højre for det, når telefonen ligger ned",
                                                "med fingeren"};
        QTest::newRow("English") << ":/help/rundfang_en.html" << "Printer setup"
                                 << "Prints are downloaded as the PDF file Rundfang.pdf, which you print from the browser."
                                 << "Rundfang saves nothing"
                                 << "If you close Rundfang here, all of it is forgotten, and the next time the game starts afresh."
                                 << QStringList {"Click a square", "release the mouse button", "Hold the mouse over a button",
                                                 "use the arrows", "Alt+O", "to the right of the grid.", "with the mouse"}
                                 << QStringList {"Tap a square", "lift your finger", "Hold your finger on a button to see its name",
                                                 "the button then does nothing", "tap the &minus; and + buttons",
                                                 "below the grid, or to the right of it when the phone lies on its side",
                                                 "with your finger"};
    }

    void platformPassages()
    {
        QFETCH(QString, resource);
        QFETCH(QString, printer);
        QFETCH(QString, download);
        QFETCH(QString, nothingKept);
        QFETCH(QString, forgotten);
        QFETCH(QStringList, mouse);
        QFETCH(QStringList, touch);
        const QString html = ReadResource(resource);
        QVERIFY(html.contains(QStringLiteral("<!--browser-->")));
        const QString desktop = PlainText(HelpText::ForPlatform(html, HelpText::Platform::Desktop));
        const QString browser = PlainText(HelpText::ForPlatform(html, HelpText::Platform::Browser));
        const QString phone = PlainText(HelpText::ForPlatform(html, HelpText::Platform::Phone));
        for (const QString &text : {desktop, browser, phone})
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("<!--/?(desktop|browser|mouse|touch)-->"))), "a mark without its partner");
        QVERIFY(desktop.contains(printer));
        QVERIFY(!desktop.contains(download));
        QVERIFY(desktop.contains(nothingKept));
        QVERIFY(!desktop.contains(forgotten));
        for (const QString &text : {browser, phone}) {
            QVERIFY(!text.contains(printer));
            QVERIFY(text.contains(download));
            QVERIFY(!text.contains(nothingKept));
            QVERIFY(text.contains(forgotten));
        }
        for (const QString &phrase : mouse) {
            QVERIFY2(desktop.contains(phrase) && browser.contains(phrase), qPrintable(phrase));
            QVERIFY2(!phone.contains(phrase), qPrintable(phrase));
        }
        for (const QString &phrase : touch) {
            QVERIFY2(phone.contains(phrase), qPrintable(phrase));
            QVERIFY2(!desktop.contains(phrase) && !browser.contains(phrase), qPrintable(phrase));
        }
        // The viewer shows this platform's text.
        HelpWindow window;
        QVERIFY(window.Open(resource, QString()));
        QVERIFY(window.Browser->toPlainText().contains(printer));
        QVERIFY(!window.Browser->toPlainText().contains(download));
        QVERIFY(window.Browser->toPlainText().contains(mouse.first()));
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
        QVERIFY(answers.Await<bool>([&](auto reply) { HelpViewer::ShowTopic(nullptr, file, topic, reply); }));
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
        QVERIFY(!quiet.Await<bool>([&](auto reply) { HelpViewer::ShowContents(nullptr, file, reply); }));
        QVERIFY(!quiet.Await<bool>([&](auto reply) { HelpViewer::ShowTopic(nullptr, file, 3, reply); }));
        QCOMPARE(quiet.Titles(), QStringList());
        QVERIFY(!quiet.Unanswered());

        HelpFileName = file;
        ModalAnswers answers;
        QString message;
        answers.Then([&message](QWidget *dialog) {
            message = dialog->findChild<QLabel *>(QStringLiteral("Message"))->text();
            Answer::Key(Qt::Key_Return)(dialog);
        });
        answers.Await<void>([](auto reply) { ShowHelp(nullptr, 0, reply); });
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
        QCOMPARE(answers.Await<std::uint16_t>([](auto reply) { ShowMsgDialog(nullptr, QStringLiteral("Se hjælpen."), dtInformation, OK | HELP, 5, reply); }), std::uint16_t(1));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.title, QStringLiteral("Rundfang - Vejledning"));
        QVERIFY(seen.scroll > 0);
        // The message dialog was still there after the help window closed.
        QCOMPARE(answers.Titles(), (QStringList {"Information", "Rundfang - Vejledning", "Information"}));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
