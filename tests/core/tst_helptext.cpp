// The help text's platform passages: kept on their own platform, taken out on the others.
#include "core/helptext.h"

#include <QTest>

using HelpText::Platform;

// Each data row holds one source text and the result expected on each platform, so a row also
// shows what the other platforms must not get.
class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void forPlatform_data()
    {
        // The values of a row are streamed in the order of these columns; swapping two columns
        // would compare a platform with another's text without any type error.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("phone");

        QTest::newRow("no passages") << "<p>Esc restarts.</p>" << "<p>Esc restarts.</p>" << "<p>Esc restarts.</p>"
                                     << "<p>Esc restarts.</p>";
        // The space before "and" stands inside the passage, so taking it out leaves no gap before
        // the full stop.
        QTest::newRow("within a sentence")
            << "<p>Choose the size<!--desktop--> and the printer<!--/desktop-->.</p>"
            << "<p>Choose the size and the printer.</p>" << "<p>Choose the size.</p>" << "<p>Choose the size.</p>";
        QTest::newRow("one for each platform")
            << "<p><!--desktop-->Choose a printer.<!--/desktop--><!--browser-->A PDF is downloaded.<!--/browser--></p>"
            << "<p>Choose a printer.</p>" << "<p>A PDF is downloaded.</p>" << "<p>A PDF is downloaded.</p>";
        // A passage must end at its nearest closing mark: running on to the last one would lose
        // the x on the desktop. It may also span line breaks.
        QTest::newRow("across lines and paragraphs, twice")
            << "<!--browser--><p>One\nline</p>\n<p>two</p><!--/browser-->x<!--browser-->y<!--/browser-->"
            << "x" << "<p>One\nline</p>\n<p>two</p>xy" << "<p>One\nline</p>\n<p>two</p>xy";
        // The mouse's passages hold on the desktop and in a computer's browser, the finger's on a
        // phone.
        QTest::newRow("a click or a tap")
            << "<p><!--mouse-->Click<!--/mouse--><!--touch-->Tap<!--/touch--> a square.</p>"
            << "<p>Click a square.</p>" << "<p>Click a square.</p>" << "<p>Tap a square.</p>";
        // Here too each passage ends at its own mark, or the phone would lose "; Cancel" between
        // the two.
        QTest::newRow("a key for the mouse only, twice")
            << "<p>Press OK<!--mouse--> (or Alt+O)<!--/mouse-->; Cancel<!--mouse--> or Esc<!--/mouse-->.</p>"
            << "<p>Press OK (or Alt+O); Cancel or Esc.</p>" << "<p>Press OK (or Alt+O); Cancel or Esc.</p>"
            << "<p>Press OK; Cancel.</p>";
        // The two kinds are decided separately. A phone counts as a browser with touch, hence BT,
        // while a computer's browser gets BM.
        QTest::newRow("both kinds of passage")
            << "<p><!--desktop-->D<!--/desktop--><!--browser-->B<!--/browser--><!--mouse-->M<!--/mouse--><!--touch-->T<!--/touch--></p>"
            << "<p>DM</p>" << "<p>BM</p>" << "<p>BT</p>";
        // A lone mark is not a passage: nothing is taken out up to the end of the text.
        QTest::newRow("unclosed mark") << "<p>a<!--browser-->b</p><p>c</p>" << "<p>a<!--browser-->b</p><p>c</p>"
                                       << "<p>a<!--browser-->b</p><p>c</p>" << "<p>a<!--browser-->b</p><p>c</p>";
        // The mark itself stays in the text as well, even on the phone, where a closed touch
        // passage would lose its marks.
        QTest::newRow("unclosed touch mark") << "<p>a<!--touch-->b</p>" << "<p>a<!--touch-->b</p>"
                                             << "<p>a<!--touch-->b</p>" << "<p>a<!--touch-->b</p>";
        // Only the known mark names are acted on; an ordinary HTML comment passes through
        // unchanged.
        QTest::newRow("other comments stay") << "<!-- note --><p>a</p>" << "<!-- note --><p>a</p>"
                                             << "<!-- note --><p>a</p>" << "<!-- note --><p>a</p>";
    }

    void forPlatform()
    {
        QFETCH(QString, html);
        QFETCH(QString, desktop);
        QFETCH(QString, browser);
        QFETCH(QString, phone);
        // A failed QCOMPARE leaves the function, so a row reports its first wrong platform only.
        QCOMPARE(HelpText::ForPlatform(html, Platform::Desktop), desktop);
        QCOMPARE(HelpText::ForPlatform(html, Platform::Browser), browser);
        QCOMPARE(HelpText::ForPlatform(html, Platform::Phone), phone);
    }
};

QTEST_GUILESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
