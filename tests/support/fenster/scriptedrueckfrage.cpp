/*
 * Answers each question the code under test asks with the next scripted expectation, taken from
 * the front of the queue. A question when none is left, or one that differs, fails the test and is
 * answered Abbrechen so the caller can unwind.
 */
#include "scriptedrueckfrage.h"

#include <QTest>

Antwort ScriptedRueckfrage::fragen(const Frage& frage) {
    if (m_erwartet.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("Unerwartete Frage: ") + beschreibung(frage)),
                     __FILE__, __LINE__);
        return Antwort::Abbrechen;
    }
    // The expectation is taken before the comparison, so a wrong question still uses it up and
    // pruefenAllesGefragt does not report it again.
    const Erwartung erwartung = m_erwartet.takeFirst();
    if (!(erwartung.frage == frage)) {
        QTest::qFail(qPrintable(QStringLiteral("Falsche Frage:\n   gefragt: ") +
                                beschreibung(frage) + QStringLiteral("\n  erwartet: ") +
                                beschreibung(erwartung.frage)),
                     __FILE__, __LINE__);
        return Antwort::Abbrechen;
    }
    // Runs after the match and before the answer is returned, while the caller still waits on its
    // question.
    if (erwartung.waehrenddessen)
        erwartung.waehrenddessen();
    return erwartung.antwort;
}

void ScriptedRueckfrage::pruefenAllesGefragt() const {
    if (!m_erwartet.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Nicht gestellte Frage: ") +
                                beschreibung(m_erwartet.constFirst().frage)),
                     __FILE__, __LINE__);
}
