#include "htmlbaum.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

QJsonObject htmlBaum(const QString& html) {
    QProcess parser;
    // The system's Python, which the package script gives html5lib; a Python of the user's own
    // may come first on PATH.
    parser.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KARTUMA_TESTSTUETZE "/htmlbaum.py")});
    if (!parser.waitForStarted(10000)) {
        QTest::qFail("python3 startet nicht", __FILE__, __LINE__);
        return {};
    }
    parser.write(html.toUtf8());
    parser.closeWriteChannel();
    if (!parser.waitForFinished(30000) || parser.exitCode() != 0) {
        QTest::qFail(parser.readAllStandardError().constData(), __FILE__, __LINE__);
        return {};
    }
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
}
