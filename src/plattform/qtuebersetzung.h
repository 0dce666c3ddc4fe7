#pragma once

class QCoreApplication;

// The interface is German whatever the user's locale.

// Before the application exists: Qt's widgets take the dates they show (the file dialog's
// "Änderungsdatum") from the desktop's time locale, which would give "13 Dec" on an English
// desktop. Only the time category is set: numbers keep the C forms the program reads and writes.
void deutscheDatumsformenSetzen();

// Qt's own texts in German: the file dialogs, the context menu of every text field, the key names
// in menus ("Strg+O"); and German as the default locale of Qt's widgets. False when the catalogue
// is not installed; Qt's texts stay English.
bool qtTexteDeutschLaden(QCoreApplication& app);
