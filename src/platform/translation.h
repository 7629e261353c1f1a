// Qt's own texts in Danish: the buttons and the print and page setup dialogs of the platform.
#pragma once

class QCoreApplication;

// Loads Qt's Danish translation (qtbase_da) from Qt's translations folder and installs it in app.
// Returns false when it is not installed on this machine; Qt then speaks English.
bool InstallDanishTranslation(QCoreApplication &app);
