#pragma once

#include "testfall.h"

#include <QApplication>
#include <QTest>

#include <type_traits>

// The main of a test of commands and widgets: an application offscreen, in a home of its own, and
// a fresh home for each test function (Testfall).
#define KARTUMA_TEST_MAIN(Klasse)                                                                  \
    static_assert(std::is_base_of_v<Testfall, Klasse>, #Klasse " must derive from Testfall");      \
    int main(int argc, char* argv[]) {                                                             \
        TestHeim heim;                                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        Klasse test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
