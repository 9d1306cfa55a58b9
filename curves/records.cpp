// records.cpp -- curves' shared records, zero at start, and their default shape.
#include "records.h"

CurveParams curve_params{};
CurvePoints curve_points{};

void reset_curve_params() {
  curve_params.coarse_steps = 10;
  curve_params.steps = 40;
  curve_params.semi_axis_a = 40.0f;
  curve_params.semi_axis_b = 30.0f;
  curve_params.parameter_p = 30.0f;
  curve_params.x_limit = 90.0f;
  curve_params.y_limit = 60.0f;
}
