// The language the game speaks: Danish, or English on an English desktop, for our texts and Qt's own.
#pragma once
#include "core/language.h"

#include <QString>

class QCoreApplication;

// Installs our catalogue and Qt's own translation for language in app, in place of those a former
// call installed. Danish needs no catalogue of ours: the texts are written in Danish. Returns false
// when our catalogue cannot be loaded; Qt's own is taken where this machine has it.
bool InstallTranslation(QCoreApplication &app, Language language);

// The language of the last InstallTranslation; Danish before any.
Language CurrentLanguage();

// The resource in the language in force: in English the one named with "_en" before its
// extension (":/help/rundfang_en.html" for ":/help/rundfang.html") where there is one; the Danish
// resource, which every other language gets too, otherwise.
QString LanguageResource(const QString &danish);

// InstallTranslation(app, Language::Danish), which loads Qt's Danish translation (qtbase_da) from
// Qt's translations folder. Returns false when that is not installed on this machine; Qt's own
// dialogs then speak English.
bool InstallDanishTranslation(QCoreApplication &app);
