#pragma once

#include "plattform/rueckfrage.h"

// The box that says what the program is and which version runs.
Frage ueberKartuma();
