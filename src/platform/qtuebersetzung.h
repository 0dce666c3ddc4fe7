#pragma once

class QCoreApplication;

// Qt's own texts in German: the file dialogs, the context menu of every text field, the key names
// in menus ("Strg+O"). The interface is German whatever the user's locale, so the catalogue is
// loaded regardless of it. False when the catalogue is not installed; Qt's texts stay English.
bool qtTexteDeutschLaden(QCoreApplication& app);
