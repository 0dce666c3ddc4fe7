// A command header must not reach the rules.
#include "lists/speicherbefehle.h"
