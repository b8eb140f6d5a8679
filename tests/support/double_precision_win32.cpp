// The Windows test program computes doubles as the programs do: their
// start-up code sets the x87 unit to double precision, the C runtime's
// start-up, which this program has, leaves it at extended precision.
#include "platform/win32/double_precision.h"

static const bool asTheProgramsCompute = (computeInDoublePrecision(), true);
