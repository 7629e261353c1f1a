// Qt's own texts in Danish.
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallDanishTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // The web build carries the file among its resources; a desktop finds it where Qt is installed.
    if (!translator->load(QStringLiteral("qtbase_da"), QStringLiteral(":/qttranslations"))
        && !translator->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
