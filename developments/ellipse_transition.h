// ellipse_transition.h -- the transition surface between a half circle in the ground plane and a
// half ellipse in an inclined plane: its rulings join points with a common tangent plane, and its
// development strip by strip. Arrays are indexed from 1 as the points are numbered.
#pragma once

constexpr float circle_ox = -80.0f, circle_oy = -20.0f;  // the half circle's centre in plan
constexpr float circle_radius = 25.0f;
constexpr float ellipse_cx = -85.0f, ellipse_cy = -20.0f;           // the half ellipse's centre in plan
constexpr float ellipse_a = 45.0f, ellipse_b = 40.0f;               // semi-axes along x and y
constexpr float ellipse_right_x = -40.0f, ellipse_right_z = 30.0f;  // its right end in the elevation
constexpr float ellipse_left_x = -130.0f;
constexpr float highest_left_end = 90.0f;
constexpr float tangent_half_length = 20.0f;
constexpr int transition_points = 21;
constexpr int kept_strips = 40;  // constructed strips drawn again after a construction is erased

struct SpacePoint {
  float x, y, z;  // plan x and y, height
};
struct FlatPoint {
  float x, y;  // in the development
};

// A ruling: its ellipse point and its circle point.
struct Ruling {
  SpacePoint e;  // on the ellipse, at the height of its plane
  SpacePoint c;  // on the circle, in the ground plane
};

struct TransitionFigure {
  float h;                                                     // height of the ellipse's left end
  int level;                                                   // 1: the ellipse's plane is horizontal
  float xi;                                                    // the planes' meeting line x = xi (not level)
  float cx[transition_points + 1], cy[transition_points + 1];  // circle points in plan
  float ex[transition_points + 1], ey[transition_points + 1];  // ellipse points in plan
  Ruling ruling[transition_points + 1];                        // the displayed surface's rulings
  FlatPoint de[transition_points + 1];                         // developed ellipse-side points
  FlatPoint dc[transition_points + 1];                         // developed circle-side points
  Ruling built[kept_strips][2];                                // the last constructed strips' rulings
  int strips_built;                                            // strips constructed since the start
};
extern TransitionFigure transition;

void compute_transition_tables(TransitionFigure& f);
float ellipse_plane_height(const TransitionFigure& f, float x);
bool ellipse_plane_pick_accepted(int tnr, float x);  // in the picture, left of the right end
// The plane through the right end and the pick (x, z); level when z is less than 2 above the end.
void place_ellipse_plane(TransitionFigure& f, float x, float z);
// The point of the ellipse a pick chooses; end is -1 or 1 at the ends of the major axis, else 0.
void ellipse_point_from_pick(float px, float py, float& ex, float& ey, int& end);
// Where the ellipse's tangent at E meets the planes' meeting line; false when it does not (level
// plane, a tangent parallel to the line, or a meeting point too far to construct with).
bool ellipse_tangent_meets_line(const TransitionFigure& f, float ex, float ey, float& qy);
// The ruling through an ellipse point: its circle point by the tangents from the meeting point, or
// by the circle's tangent parallel to the ellipse's; end gives the axis' ends directly.
Ruling ruling_through(const TransitionFigure& f, float ex, float ey, int end);
float ruling_length(const Ruling& r);
float space_distance(const SpacePoint& p, const SpacePoint& q);
// The next ruling laid in the development beside the previous one (de0 on the ellipse side, dc0 on
// the circle side), through the two triangles split by the diagonal from the previous circle point.
void develop_strip(const Ruling& r0, const Ruling& r1, FlatPoint de0, FlatPoint dc0, FlatPoint& de1,
                   FlatPoint& dc1);
