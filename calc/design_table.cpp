#include "calc/design_table.h"
