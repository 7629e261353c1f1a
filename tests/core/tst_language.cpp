// The choice of language from the desktop's preferred languages: English only when the first is
// English; Danish for every other language, for no list and for the C and POSIX locales.
#include "core/language.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("language");

        const Language da = Language::Danish;
        const Language en = Language::English;
        QTest::newRow("English") << QStringList {"en"} << en;
        QTest::newRow("British English") << QStringList {"en-GB", "en"} << en;
        QTest::newRow("American English first, Danish second") << QStringList {"en-US", "da-DK"} << en;
        QTest::newRow("POSIX notation") << QStringList {"en_GB.UTF-8"} << en;
        QTest::newRow("English with script") << QStringList {"en-Latn-US"} << en;
        QTest::newRow("Danish") << QStringList {"da-DK", "da"} << da;
        QTest::newRow("Danish first, English second") << QStringList {"da", "en-GB"} << da;
        QTest::newRow("German") << QStringList {"de-DE", "en"} << da;
        QTest::newRow("Norwegian") << QStringList {"nb-NO"} << da;
        QTest::newRow("C") << QStringList {"C"} << da;
        QTest::newRow("C.UTF-8") << QStringList {"C.UTF-8"} << da;
        QTest::newRow("POSIX") << QStringList {"POSIX"} << da;
        QTest::newRow("undetermined") << QStringList {"und"} << da;
        QTest::newRow("garbage") << QStringList {"%%%"} << da;
        QTest::newRow("empty entry") << QStringList {QString()} << da;
        QTest::newRow("no list") << QStringList {} << da;
    }

    void choice()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, language);
        QCOMPARE(ChooseLanguage(uiLanguages), language);
    }

    // The choice as the program makes it from the environment this run was started in: the build
    // runs this with the environments of an English, a Danish and a C and a POSIX desktop, each
    // naming the language it expects in RUNDFANG_EXPECT_LANGUAGE (da or en).
    void systemLocale()
    {
        const QString expected = qEnvironmentVariable("RUNDFANG_EXPECT_LANGUAGE");
        if (expected.isEmpty())
            QSKIP("run with RUNDFANG_EXPECT_LANGUAGE and a desktop's environment");
        const QStringList uiLanguages = QLocale::system().uiLanguages();
        qInfo() << "uiLanguages:" << uiLanguages;
        QCOMPARE(ChooseLanguage(uiLanguages), expected == QLatin1String("en") ? Language::English : Language::Danish);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
