#pragma once

#include <QByteArrayView>
#include <QFileDevice>

#include <initializer_list>

// Writes `stuecke` one after the other into `datei`, a QSaveFile opened with
// QIODevice::Unbuffered, and tells whether the file now holds every byte, so that only a whole
// file is committed. The write buffer of a buffered QSaveFile hides a write that a full disk cut
// short: its flush at commit reports no error, and the cut file replaces the old one.
bool ganzSchreiben(QFileDevice& datei, std::initializer_list<QByteArrayView> stuecke);
