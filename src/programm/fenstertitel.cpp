#include "programm/fenstertitel.h"

#include "gemeinsam/pfadteile.h"
#include "programm/vokabelliste.h"

QString fenstertitel(const Listenattribute& attribute) {
    const QString anfang = QStringLiteral("Kartuma - ");
    switch (attribute.herkunft) {
    case Listenherkunft::Keine:
        return anfang + QStringLiteral("Leer");
    case Listenherkunft::Neu:
        return anfang + QStringLiteral("Neu");
    case Listenherkunft::Datei:
        break;
    }
    return anfang + dateiteil(attribute.herkunftsdatei);
}
