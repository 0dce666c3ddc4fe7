#pragma once

#include "testfall.h"

#include <QCoreApplication>
#include <QTest>

#include <type_traits>

// The main of a rule test: QtCore alone, in a home of its own, and a fresh home for each test
// function (Testfall). A test that uses it links the rules without the window
// (tests/CMakeLists.txt).
#define KARTUMA_KERNTEST_MAIN(Klasse)                                                              \
    static_assert(std::is_base_of_v<Testfall, Klasse>, #Klasse " must derive from Testfall");      \
    int main(int argc, char* argv[]) {                                                             \
        TestHeim heim;                                                                             \
        QCoreApplication app(argc, argv);                                                          \
        Klasse test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
