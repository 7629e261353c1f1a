// The language the game speaks: Danish, or English on an English desktop, for our texts and Qt's own.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

Language current = Language::Danish;
QPointer<QTranslator> ours;
QPointer<QTranslator> qts;

// Drops the translator t points to, if any.
void Remove(QPointer<QTranslator> &t)
{
    if (!t)
        return;
    QCoreApplication::removeTranslator(t);
    delete t;
}

// Loads name from folder and installs it in app; null when there is no such file.
QTranslator *Install(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

// Qt's own texts: the web build carries them among its resources, a desktop finds them where Qt
// is installed.
QTranslator *InstallQt(QCoreApplication &app, const QString &name)
{
    if (QTranslator *carried = Install(app, name, QStringLiteral(":/qttranslations")))
        return carried;
#ifdef Q_OS_WASM
    // A page has no Qt installed to look in (and looking costs it milliseconds at start): what
    // the build does not carry, it goes without.
    return nullptr;
#else
    return Install(app, name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#endif
}

} // namespace

bool InstallTranslation(QCoreApplication &app, Language language)
{
    Remove(ours);
    Remove(qts);
    current = language;
    if (language == Language::Danish) {
        qts = InstallQt(app, QStringLiteral("qtbase_da"));
        return true;
    }
    // Qt speaks English without a translation; qtbase_en adds only its plural forms.
    qts = InstallQt(app, QStringLiteral("qtbase_en"));
    ours = Install(app, QStringLiteral("rundfang_en"), QStringLiteral(":/i18n"));
    return ours != nullptr;
}

Language CurrentLanguage()
{
    return current;
}

QString LanguageResource(const QString &danish)
{
    if (current != Language::English)
        return danish;
    const qsizetype dot = danish.lastIndexOf(u'.');
    const QString english = dot < 0 ? danish + QStringLiteral("_en")
                                    : danish.left(dot) + QStringLiteral("_en") + danish.mid(dot);
    return QFile::exists(english) ? english : danish;
}

bool InstallDanishTranslation(QCoreApplication &app)
{
    InstallTranslation(app, Language::Danish);
    return qts != nullptr;
}
