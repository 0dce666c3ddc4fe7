#pragma once

#include "nachbar/d.h"
#include "unten/a.h"
