/*
 * Both leeren and zurueck store through behalten, so the buffer only ever changes to a list that
 * holds some text.
 */
#include "bearbeiten/leerpuffer.h"

#include <algorithm>

namespace {

bool alleLeer(const QStringList& felder) {
    return std::all_of(felder.begin(), felder.end(), [](const QString& t) { return t.isEmpty(); });
}

} // namespace

void Leerpuffer::behalten(const QStringList& felder) {
    if (!alleLeer(felder))
        m_puffer = felder;
}

QStringList Leerpuffer::leeren(const QStringList& felder) {
    behalten(felder);
    // For three fields "a", "", "b" it keeps that list and returns three empty texts.
    return QStringList(felder.size(), QString());
}

QStringList Leerpuffer::zurueck(const QStringList& felder) {
    QStringList alt = m_puffer;
    behalten(felder);
    // Short kept lists are padded: with nothing kept and three fields, three empty texts come
    // back; a longer kept list comes back whole.
    while (alt.size() < felder.size())
        alt.append(QString());
    return alt;
}
