#pragma once

#include <QString>

// What the clipboard holds, as the list menu's paste entry names it: the sum of text 1, a
// bitmap 2, a device-independent picture 4 and rich text 8. `rtfMitBild`: the rich text holds a
// picture or cannot be read.
QString einfuegeart(int summe, bool rtfMitBild);
// "E&infügen... (Text)" and the like.
QString einfuegeeintrag(int summe, bool rtfMitBild);
// Rows are pasted only from plain text and nothing else.
inline bool einfuegenMoeglich(int summe) {
    return summe == 1;
}
