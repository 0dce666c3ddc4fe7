#pragma once

#include "nachbar/c.h"
#include "unten/a.h"
