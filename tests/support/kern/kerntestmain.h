#pragma once

#include "testheim.h"

#include <QCoreApplication>
#include <QTest>

// The main of a rule test: QtCore alone, in a home of its own. A test that uses it links the rules
// without the window (tests/CMakeLists.txt).
#define KARTUMA_KERNTEST_MAIN(Klasse)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        TestHeim heim;                                                                             \
        QCoreApplication app(argc, argv);                                                          \
        Klasse test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
