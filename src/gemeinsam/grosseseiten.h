#pragma once

#include <QtGlobal>

// Asks the system to back a large buffer that was just allocated and not yet written with huge
// pages. Opening a list of a million rows first writes some 200 MB of fresh memory; with pages of
// 4 KB that is 50 000 page faults and most of the time, with pages of 2 MB it is a hundred. Only
// the whole huge pages inside the buffer are asked for; a smaller buffer, or a system that does
// not know the request, is left as it is.
void grosseSeitenErbitten(const void* anfang, qsizetype bytes);
