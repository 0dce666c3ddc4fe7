// A command header must not reach the rules.
#include "listen/speicherbefehle.h"
