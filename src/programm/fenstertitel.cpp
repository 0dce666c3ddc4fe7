/*
 * Builds the window title from where the open list came from: a fixed word for none or new, else
 * the file part of its path.
 */
#include "programm/fenstertitel.h"

#include "gemeinsam/pfadteile.h"
#include "vokabeln/listendokument.h"

QString fenstertitel(const Listendokument& dokument) {
    const QString anfang = QStringLiteral("Kartuma - ");
    switch (dokument.herkunft()) {
    case Listenherkunft::Keine:
        return anfang + QStringLiteral("Leer");
    case Listenherkunft::Neu:
        return anfang + QStringLiteral("Neu");
    case Listenherkunft::Datei:
        break;
    }
    return anfang + dateiteil(dokument.herkunftsdatei());
}
