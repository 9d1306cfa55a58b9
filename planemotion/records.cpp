// records.cpp -- planemotion's shared records, zero at start.
#include "records.h"

MechanismParams mechanism{};
SegmentParams segment{};
GeneratorKind generator{};
