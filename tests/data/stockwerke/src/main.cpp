/*
 * Does nothing; only the includes matter, as test data.
 */
#include "nachbar/c.h"
#include "oben/b.h"

int main() {
    return 0;
}
