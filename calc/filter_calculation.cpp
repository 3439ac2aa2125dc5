#include "calc/filter_calculation.h"
