/*
 * Checks privatordner, which returns the path of a "Kartuma" folder under XDG_RUNTIME_DIR with a
 * trailing "/" once that folder exists with mode 0700. When the place is taken by a link, a file,
 * a folder open to others or a folder of another owner, it instead returns an empty string and
 * fills the Fehlschlag. init gives each test a fresh home and removes what is left at both test
 * paths, so every test starts with neither present. imPrivatordner accepts only paths lying
 * directly inside the folder.
 */
#include "kerntestmain.h"
#include "testdaten.h"

#include "gemeinsam/privatordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the permission bits of the path itself; lstat does not follow a link, so a link's own
// mode is read, and a failed lstat leaves the zeroed struct and gives 0.
mode_t modusVon(const QString& pfad) {
    struct stat stand {};
    ::lstat(QFile::encodeName(pfad).constData(), &stand);
    return stand.st_mode & 07777;
}

// An owner that is not the test's own: Debian's "daemon".
constexpr uid_t kFremderBesitzer = 1;

} // namespace

class TestPrivatordner : public Testfall {
    Q_OBJECT

    QString m_ordner;
    QString m_anderswo;

private Q_SLOTS:
    void init() {
        neuesHeim();
        m_ordner = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/Kartuma");
        m_anderswo =
            QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/anderswo");
        QDir(m_ordner).removeRecursively();
        // The "datei" row leaves a plain file at the folder path, which this removes.
        QFile::remove(m_ordner);
        QDir(m_anderswo).removeRecursively();
    }

    // Made on first use, closed to everyone but the learner whatever the umask says, and used
    // again as it is.
    void wirdPrivatAngelegt_data() {
        QTest::addColumn<int>("umask");
        QTest::newRow("022") << 022;
        QTest::newRow("offen") << 0;
        QTest::newRow("streng") << 0777;
    }
    void wirdPrivatAngelegt() {
        QFETCH(int, umask);
        // umask returns the former mask, which is restored right after the call. With mask 0777 a
        // plain mkdir would give mode 0000, so the 0700 check shows the mode does not depend on
        // the mask.
        const mode_t vorher = ::umask(mode_t(umask));
        Fehlschlag fehlschlag;
        const QString ordner = privatordner(&fehlschlag);
        ::umask(vorher);
        QCOMPARE(ordner, m_ordner + u'/');
        QCOMPARE(fehlschlag.nummer, 0);
        QCOMPARE(modusVon(m_ordner), mode_t(0700));
        // A second call without a Fehlschlag pointer finds the existing folder and returns the
        // same path; privatordnerPfad gives that path without the trailing slash.
        QCOMPARE(privatordner(), ordner);
        QCOMPARE(privatordnerPfad(), m_ordner);
    }

    // Something another user could have put in its place, or that others may enter, is not
    // used: nothing is written into it, and the failure says why.
    void fremdesWirdNichtBenutzt_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("Verknuepfung auf einen Ordner") << QStringLiteral("verknuepfung");
        QTest::newRow("Verknuepfung ins Leere") << QStringLiteral("leer");
        QTest::newRow("offener Ordner") << QStringLiteral("offen");
        QTest::newRow("Datei") << QStringLiteral("datei");
        QTest::newRow("fremder Besitzer") << QStringLiteral("fremd");
    }
    void fremdesWirdNichtBenutzt() {
        QFETCH(QString, was);
        if (was == QLatin1String("verknuepfung")) {
            QVERIFY(QDir().mkdir(m_anderswo));
            QVERIFY(::chmod(QFile::encodeName(m_anderswo).constData(), 0700) == 0);
            // Even a link to a 0700 folder owned by the test's own user is refused.
            QVERIFY(QFile::link(m_anderswo, m_ordner));
        } else if (was == QLatin1String("leer")) {
            // m_anderswo was removed in init, so this link points at nothing; the last check shows
            // nothing was created through it.
            QVERIFY(QFile::link(m_anderswo, m_ordner));
        } else if (was == QLatin1String("offen")) {
            QVERIFY(QDir().mkdir(m_ordner));
            QVERIFY(::chmod(QFile::encodeName(m_ordner).constData(), 0777) == 0);
        } else if (was == QLatin1String("datei")) {
            dateiSchreiben(m_ordner, "x");
        } else {
            // Giving a folder to another owner needs root, so without it this row is skipped.
            if (::geteuid() != 0)
                QSKIP("Nur root kann einen Ordner einem anderen Besitzer geben.");
            QVERIFY(QDir().mkdir(m_ordner));
            QVERIFY(::chmod(QFile::encodeName(m_ordner).constData(), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(m_ordner).constData(), kFremderBesitzer, gid_t(-1)) ==
                    0);
        }
        // Mode before the call, compared afterwards to show that a refused folder or link keeps
        // its permissions.
        const mode_t modusVorher = modusVon(m_ordner);

        Fehlschlag fehlschlag;
        QCOMPARE(privatordner(&fehlschlag), QString());
        QCOMPARE(fehlschlag.nummer, 77);
        QCOMPARE(fehlschlag.beschreibung,
                 QStringLiteral("Ordner ist nicht privat (symbolische Verknüpfung, fremder "
                                "Besitzer oder offen für andere)"));
        QCOMPARE(modusVon(m_ordner), modusVorher);
        // m_anderswo either still does not exist or stays empty, so nothing was written through a
        // link.
        QVERIFY(!QFileInfo::exists(m_anderswo) || QDir(m_anderswo).isEmpty());
    }

    void imPrivatordner() {
        QVERIFY(!privatordner().isEmpty());
        // privatordner above makes sure the folder exists. A direct child counts even with a blank
        // in its name; a file one level deeper, a file elsewhere and an empty path do not.
        QVERIFY(::imPrivatordner(m_ordner + QStringLiteral("/Kartuma_Beispieldatei x.tmp")));
        QVERIFY(!::imPrivatordner(m_ordner + QStringLiteral("/unter/liste.txt")));
        QVERIFY(!::imPrivatordner(QDir::tempPath() + QStringLiteral("/liste.txt")));
        QVERIFY(!::imPrivatordner(QString()));
    }
};

KARTUMA_KERNTEST_MAIN(TestPrivatordner)
#include "tst_privatordner.moc"
