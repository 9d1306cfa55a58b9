// cyclic_session.h -- helpers of the cyclicmotion tests: a headless session with the colour table.
// Reading the trace and its shapes is in trace_reading.h and trace_shapes.h, the exclusive-or
// balance in xor_trace.h.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "trace_shapes.h"

// Opens the graphics headless on the script with the colour table filled, as the program starts,
// and forgets what the opening traced.
inline void start_cyclic_session(std::string_view script) { start_topic_session(script, 1280); }
