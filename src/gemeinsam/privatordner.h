#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QString>

// The learner's own folder for the lists and pages the program makes for itself: sample lists,
// the page and the abandoned-session copy of a list that has no file yet. It is "Kartuma" in
// the runtime folder, which the system empties at logout as it empties the temporary folder, and
// which no other user may enter: in the shared temporary folder, names that others can foresee
// would let them plant links there. Made with mode 0700 when missing; one that is there already
// is used only when it is a real folder, not a link, owned by the learner and closed to everyone
// else. With its final "/"; empty when there is no such folder, and `fehlschlag` (when given)
// says why.
QString privatordner(Fehlschlag* fehlschlag = nullptr);

// Where that folder is or would be, without the final "/", for messages; it is not made for the
// question.
QString privatordnerPfad();

// Whether `pfad` names a file right in that folder. The folder is not made for the question.
bool imPrivatordner(const QString& pfad);
