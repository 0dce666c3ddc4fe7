#pragma once

#include "oben/b.h"
#include "unten/eigen.h"
