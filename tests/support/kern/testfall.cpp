#include "testfall.h"

void Testfall::neuesHeim() {
    // The last home goes first, so the new one remembers the program's home to give back.
    m_heim.reset();
    m_heim = std::make_unique<TestHeim>();
}

void Testfall::init() {
    neuesHeim();
}
