/*
 * Loads Qt's German catalogue from Qt's translations folder and installs it for the whole
 * application.
 */
#include "platform/qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool qtTexteDeutschLaden(QCoreApplication& app) {
    // The unique_ptr frees the translator when loading fails; after success the application
    // becomes its parent.
    auto katalog = std::make_unique<QTranslator>();
    if (!katalog->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    katalog->setParent(&app);
    return QCoreApplication::installTranslator(katalog.release());
}
