// The help text's platform passages: kept on their own platform, taken out on the other.
#include "core/helptext.h"

#include <QTest>

using HelpText::Platform;

class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void forPlatform_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("browser");

        QTest::newRow("no passages") << "<p>Esc restarts.</p>" << "<p>Esc restarts.</p>" << "<p>Esc restarts.</p>";
        QTest::newRow("within a sentence")
            << "<p>Choose the size<!--desktop--> and the printer<!--/desktop-->.</p>"
            << "<p>Choose the size and the printer.</p>" << "<p>Choose the size.</p>";
        QTest::newRow("one for each platform")
            << "<p><!--desktop-->Choose a printer.<!--/desktop--><!--browser-->A PDF is downloaded.<!--/browser--></p>"
            << "<p>Choose a printer.</p>" << "<p>A PDF is downloaded.</p>";
        QTest::newRow("across lines and paragraphs, twice")
            << "<!--browser--><p>One\nline</p>\n<p>two</p><!--/browser-->x<!--browser-->y<!--/browser-->"
            << "x" << "<p>One\nline</p>\n<p>two</p>xy";
        // A lone mark is not a passage: nothing is taken out up to the end of the text.
        QTest::newRow("unclosed mark") << "<p>a<!--browser-->b</p><p>c</p>" << "<p>a<!--browser-->b</p><p>c</p>"
                                       << "<p>a<!--browser-->b</p><p>c</p>";
        QTest::newRow("other comments stay") << "<!-- note --><p>a</p>" << "<!-- note --><p>a</p>"
                                             << "<!-- note --><p>a</p>";
    }

    void forPlatform()
    {
        QFETCH(QString, html);
        QFETCH(QString, desktop);
        QFETCH(QString, browser);
        QCOMPARE(HelpText::ForPlatform(html, Platform::Desktop), desktop);
        QCOMPARE(HelpText::ForPlatform(html, Platform::Browser), browser);
    }
};

QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
