#include "oben/b.h"

#include "nirgends/g.h"
