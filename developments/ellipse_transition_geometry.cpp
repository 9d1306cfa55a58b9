// ellipse_transition_geometry.cpp -- the transition surface's points, plane, rulings and development.
#include <cmath>

#include "ellipse_transition.h"
#include "plane_geometry.h"

// Builds a surface of straight rulings between an ellipse in an adjustable plane and a circle at
// height 0, and lays it out flat. Placing the plane sets h, level and xi in the figure.
// ruling_through then joins an ellipse point to the circle point whose tangent lies in one plane
// with the ellipse's tangent, and develop_strip flattens the strip between two such rulings. The
// plane has to be placed first, because heights and tangent meeting points are read from those
// three fields.
TransitionFigure transition{};

static const float pi = 4.0f * std::atan(1.0f);
static constexpr float farthest_meeting_point = 1e4f;  // beyond it the tangents are taken as parallel

void compute_transition_tables(TransitionFigure& f) {
  for (int i = 1; i <= transition_points; ++i) {
    // Steps of 9 degrees from the left end through the lower half: i = 1 gives pi, i = 11 gives 3
    // pi / 2, the lowest point.
    float angle = static_cast<float>(i - 1) * pi / 20.0f + pi;
    float c = std::cos(angle), s = std::sin(angle);
    f.cx[i] = circle_ox + circle_radius * c;
    f.cy[i] = circle_oy + circle_radius * s;
    f.ex[i] = ellipse_cx + ellipse_a * c;
    f.ey[i] = ellipse_cy + ellipse_b * s;
  }
}

float ellipse_plane_height(const TransitionFigure& f, float x) {
  return ellipse_right_z +
         (f.h - ellipse_right_z) * (x - ellipse_right_x) / (ellipse_left_x - ellipse_right_x);
}

bool ellipse_plane_pick_accepted(int tnr, float x) { return tnr != 0 && x < ellipse_right_x; }

void place_ellipse_plane(TransitionFigure& f, float x, float z) {
  if (z - ellipse_right_z < 2.0f) {
    // A level plane never reaches height 0, so xi keeps its old value here and must not be read
    // while level is set.
    f.h = ellipse_right_z;
    f.level = 1;
    return;
  }
  f.level = 0;
  // The line from the right end through the pick, extended to the left end: a pick halfway between
  // them and 10 higher gives h = ellipse_right_z + 20, before the cap.
  f.h = (z - ellipse_right_z) * (ellipse_left_x - ellipse_right_x) / (x - ellipse_right_x) + ellipse_right_z;
  if (f.h > highest_left_end) f.h = highest_left_end;
  // Where the plane comes down to height 0. It uses the capped h, so it has to follow the cap.
  f.xi = (ellipse_left_x - ellipse_right_x) * (0.0f - ellipse_right_z) / (f.h - ellipse_right_z) +
         ellipse_right_x;
}

void ellipse_point_from_pick(float px, float py, float& ex, float& ey, int& end) {
  float dx = px - ellipse_cx, dy = py - ellipse_cy;
  if (std::fabs(dy) < 2.0f || dy > 0.0f) {
    end = dx < 0.0f ? -1 : 1;
    ex = ellipse_cx + static_cast<float>(end) * ellipse_a;
    ey = ellipse_cy;
    return;
  }
  end = 0;
  float theta = std::atan2(dy, dx);
  // Near straight down theta serves as the ellipse's parameter, which keeps tan away from its
  // pole.
  if (std::fabs(theta + pi / 2.0f) < 0.5f) {
    ex = ellipse_cx + ellipse_a * std::cos(theta);
    ey = ellipse_cy + ellipse_b * std::sin(theta);
    return;
  }
  // On the ray from the centre through the pick.
  float t = std::tan(theta);
  const float a2 = ellipse_a * ellipse_a, b2 = ellipse_b * ellipse_b;
  // k is the cosine of the ellipse parameter whose point has slope t. With a = 2b and t = 1, k =
  // 0.447 and both offsets are 0.894b. tan loses the quadrant, so copysign restores it from the
  // pick.
  float k = std::sqrt(b2 / (a2 * t * t + b2));
  ex = ellipse_cx + std::copysign(ellipse_a * k, dx);
  ey = ellipse_cy + std::copysign(ellipse_b * std::sin(std::acos(k)), dy);
}

bool ellipse_tangent_meets_line(const TransitionFigure& f, float ex, float ey, float& qy) {
  if (f.level) return false;
  float tx = -(ey - ellipse_cy) * ellipse_a / ellipse_b;
  float ty = (ex - ellipse_cx) * ellipse_b / ellipse_a;
  // A tangent running straight up the plan is parallel to the line x = xi.
  if (tx == 0.0f) return false;
  qy = ey + (f.xi - ex) * ty / tx;
  return std::hypot(f.xi - circle_ox, qy - circle_oy) <= farthest_meeting_point;
}

Ruling ruling_through(const TransitionFigure& f, float ex, float ey, int end) {
  Ruling r{{ex, ey, ellipse_plane_height(f, ex)}, {0.0f, 0.0f, 0.0f}};
  // At the ellipse's ends both tangents run along y, so the ruling simply joins the ends on the
  // same side.
  if (end != 0) {
    r.c.x = circle_ox + static_cast<float>(end) * circle_radius;
    r.c.y = circle_oy;
    return r;
  }
  float qy = 0.0f;
  if (ellipse_tangent_meets_line(f, ex, ey, qy)) {
    // The tangents from the meeting point touch the circle on Thales' circle over O and Q.
    float mx = (circle_ox + f.xi) / 2.0f, my = (circle_oy + qy) / 2.0f;
    float half = std::hypot(f.xi - circle_ox, qy - circle_oy) / 2.0f;
    float lx = 0.0f, ly = 0.0f;
    // Only the second point is kept, the one right of O->Q; for a Q to the right of O that is the
    // lower touching point. The first goes into lx, ly and is dropped.
    intersect_circles_both(lx, ly, r.c.x, r.c.y, circle_ox, circle_oy, circle_radius, mx, my, half);
    return r;
  }
  // The circle's tangent parallel to the ellipse's: the circle point along the ellipse's normal.
  float nx = (ex - ellipse_cx) / (ellipse_a * ellipse_a), ny = (ey - ellipse_cy) / (ellipse_b * ellipse_b);
  float n = std::hypot(nx, ny);
  r.c.x = circle_ox + circle_radius * nx / n;
  r.c.y = circle_oy + circle_radius * ny / n;
  return r;
}

float space_distance(const SpacePoint& p, const SpacePoint& q) {
  float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float ruling_length(const Ruling& r) { return space_distance(r.e, r.c); }

void develop_strip(const Ruling& r0, const Ruling& r1, FlatPoint de0, FlatPoint dc0, FlatPoint& de1,
                   FlatPoint& dc1) {
  float diagonal = space_distance(r0.c, r1.e);
  // A triangle that cannot close leaves the new ruling on the previous one.
  de1 = de0;
  dc1 = dc0;
  // The flat ruling de0-dc0 must already be as long as r0, since its length is passed on, not
  // measured. The new point falls left of de0->dc0, so a ruling drawn downwards unrolls to the
  // right.
  construct_triangle_vertex(de1.x, de1.y, space_distance(r0.e, r1.e), de0.x, de0.y, ruling_length(r0), dc0.x,
                            dc0.y, diagonal);
  construct_triangle_vertex(dc1.x, dc1.y, ruling_length(r1), de1.x, de1.y, diagonal, dc0.x, dc0.y,
                            space_distance(r0.c, r1.c));
}
