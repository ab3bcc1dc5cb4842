#include "data/tables/Definition.h"
