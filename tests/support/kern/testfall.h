#pragma once

#include "testheim.h"

#include <QObject>

#include <memory>

// The base of every test class: each test function, and each row of its data table, runs in a
// home of its own, made just before it. What the constructor and initTestCase() build lives in
// the home of the whole test program, which stays.
//
// QTest calls only the most derived init(): a test class with an init() of its own begins it with
// neuesHeim().
class Testfall : public QObject {
    Q_OBJECT

protected:
    void neuesHeim();

private Q_SLOTS:
    void init();

private:
    std::unique_ptr<TestHeim> m_heim;
};
