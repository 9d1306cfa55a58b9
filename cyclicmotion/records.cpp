// records.cpp -- cyclicmotion's shared records, zero at start.
#include "records.h"

MechanismParams mechanism{};
GeneratorKind generator{};
PolePoints pole_points{};
GeneratorPoints generator_points{};
