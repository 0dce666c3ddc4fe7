#pragma once

#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/textkodierung.h"

#include <QByteArrayView>
#include <QString>

// Writes `text` and one more CR LF as the whole new content of `pfad`, encoded as `textKodieren`
// decides for a file that was read as `gelesenAls`. The bytes go to a temporary file beside the
// target, reach the disk and then replace the target in one rename: at every instant the path
// holds the complete old or the complete new content, and a failed write leaves the old file as
// it was. The new file keeps the old one's owner, group and permissions as far as the system
// allows. A missing folder is created, one level only, as lists are saved next to each other
// and a deeper missing path is more likely a typing error than a wish.
// A symbolic link at `pfad` is refused unless `verknuepfung` says that the learner chose the
// file (dateiersetzen.h).
// Returns `pfad` when the file was written; else an empty text, and `fehlschlag`, when given,
// says why.
QString textdateiSchreiben(const QString& pfad, const QString& text, Textkodierung gelesenAls,
                           Fehlschlag* fehlschlag = nullptr,
                           Verknuepfung verknuepfung = Verknuepfung::Ablehnen);

// The same safe write for content that is encoded already: `bytes` become the whole file.
QString kodierteDateiSchreiben(const QString& pfad, QByteArrayView bytes,
                               Fehlschlag* fehlschlag = nullptr,
                               Verknuepfung verknuepfung = Verknuepfung::Ablehnen);

// The same content written into the existing file `pfad` itself, for a file that several names
// share (hard links): a new file renamed over one name would leave the others with the old list.
// Only for a file whose old content is kept elsewhere (a backup copy, not a link): a crash while
// writing leaves the file half new. Owner, group, permissions and links stay as they are; a
// symbolic link at `pfad` is followed only when `verknuepfung` says so.
QString kodierteDateiAnOrtSchreiben(const QString& pfad, QByteArrayView bytes,
                                    Fehlschlag* fehlschlag = nullptr,
                                    Verknuepfung verknuepfung = Verknuepfung::Ablehnen);

// The last change of the file as "dd.mm.yyyy hh:nn:ss" in local time; empty when `pfad` names no
// regular file or the file tells no time.
QString dateidatum(const QString& pfad);
