#pragma once

#include <QString>

class Listendokument;

// The main window's title for the open list: "Kartuma - Leer" before the first list,
// "Kartuma - Neu" for a new list, else "Kartuma - " and the name of the list's file.
QString fenstertitel(const Listendokument& dokument);
