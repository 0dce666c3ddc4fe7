// A widget of our own must not reach the rules.
#include "oberflaeche/klickfeld.h"
