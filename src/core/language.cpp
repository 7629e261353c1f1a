// The choice between the game's two languages, made from the desktop's preferred languages.
#include "core/language.h"

#include <QLocale>

Language ChooseLanguage(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Danish;
    // QLocale reads "en", "en-GB" and "en_US.UTF-8" alike, and "C", "C.UTF-8" and "POSIX" as the
    // C locale, which is no language.
    return QLocale(uiLanguages.first().trimmed()).language() == QLocale::English ? Language::English
                                                                                  : Language::Danish;
}
