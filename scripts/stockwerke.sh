#!/bin/sh
# Fails when a file in src/ includes a folder on its own floor or a higher one. The floors are read
# from the table in src/README.md, so the table and this check cannot tell two stories. Checks the
# project it belongs to, or the one in the folder given.
set -eu
cd "${1:-$(dirname "$0")/..}"

find src -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort | awk -v tabelle=src/README.md '
function oberster_teil(pfad, schraegstrich) {
    schraegstrich = index(pfad, "/")
    return schraegstrich ? substr(pfad, 1, schraegstrich - 1) : pfad
}

# A table row: | floor | `folder/` `folder/` | what they hold |
function zeile_lesen(zeile, felder, namen, name) {
    if (split(zeile, felder, "|") < 4 || felder[2] !~ /^[ \t]*[0-9]+[ \t]*$/)
        return
    namen = felder[3]
    while (match(namen, /`[^`]+`/)) {
        name = substr(namen, RSTART + 1, RLENGTH - 2)
        sub(/\/$/, "", name)
        stockwerk[name] = felder[2] + 0
        reihe[++anzahl] = name
        namen = substr(namen, RSTART + RLENGTH)
    }
}

function melden(text) {
    print text
    ++fehler
}

BEGIN {
    while ((getline zeile < tabelle) > 0)
        zeile_lesen(zeile)
    if (!anzahl) {
        print tabelle ": no floor table found"
        exit 2
    }
    # A row for a folder that was renamed or never made would let the table tell a story the
    # code does not.
    for (i = 1; i <= anzahl; ++i)
        if (system("test -e \"src/" reihe[i] "\"") != 0)
            melden(tabelle ": " reihe[i] " (floor " stockwerk[reihe[i]] ") is not in src/")
}

{
    datei = $0
    ordner = oberster_teil(substr(datei, length("src/") + 1))
    if (!(ordner in stockwerk)) {
        melden(datei ": " ordner " stands on no floor of " tabelle)
        next
    }
    nummer = 0
    while ((getline zeile < datei) > 0) {
        ++nummer
        if (zeile !~ /^[ \t]*#[ \t]*include[ \t]*"[^"]*\//)
            continue
        ziel = zeile
        sub(/^[^"]*"/, "", ziel)
        sub(/".*$/, "", ziel)
        zielordner = oberster_teil(ziel)
        if (zielordner == ordner)
            continue
        if (!(zielordner in stockwerk))
            melden(datei ":" nummer ": includes \"" ziel "\", and " zielordner \
                   " stands on no floor of " tabelle)
        else if (stockwerk[zielordner] >= stockwerk[ordner])
            melden(datei ":" nummer ": " ordner " (floor " stockwerk[ordner] ") includes \"" \
                   ziel "\" (floor " stockwerk[zielordner] ")")
    }
    close(datei)
}

END {
    if (fehler) {
        print fehler " violation(s) of the floors in " tabelle
        exit 1
    }
}
'
