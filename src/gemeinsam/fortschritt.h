#pragma once

// The status bar's progress bar runs from 0 to 100 and wraps, so that long work of unknown
// length still shows movement. Callers pass 10 to step and 30 or 50 to jump.
int fortschrittNach(int aktuell, int wert);
