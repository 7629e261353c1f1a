// The choice between the game's two languages, made from the desktop's preferred languages.
#pragma once
#include <QStringList>

enum class Language { Danish, English };

// English when the first of the desktop's preferred languages (as QLocale::uiLanguages() lists
// them: "en-GB", "en", "da-DK", "C", ...) is English; Danish otherwise: for any other language, an
// empty list and the C and POSIX locales too.
Language ChooseLanguage(const QStringList &uiLanguages);
