/*
 * Makes dates German through the time locale in the environment, and loads Qt's German catalogue,
 * which the application owns once installed.
 */
#include "plattform/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void deutscheDatumsformenSetzen() {
    qputenv("LC_TIME", "de_DE.UTF-8");
}

bool qtTexteDeutschLaden(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Held by unique_ptr until the load succeeds, so a failed load frees it; afterwards the
    // application, its parent, deletes it.
    auto katalog = std::make_unique<QTranslator>();
    if (!katalog->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    katalog->setParent(&app);
    return QCoreApplication::installTranslator(katalog.release());
}
