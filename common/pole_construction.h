// pole_construction.h -- the construction through the instantaneous pole P that the motions show:
// the tangent of a point's trajectory, the contact points of a circle's envelope and the contact
// point of a segment's envelope. The construction is drawn in the write mode in force (exclusive-or
// in a pause: drawn again it disappears); the contact points can also be marked alone.
#pragma once

struct PoleConstructionColours {
  int line;     // construction lines through the pole, linetype 3
  int tangent;  // the tangent and the joints at the contact points
};

// How far from the segment the foot of the perpendicular from P may fall (foot_of_perpendicular's
// iok): within the segment, or anywhere on its line.
constexpr int foot_on_segment = 2;
constexpr int foot_on_line = 1;

// The normal from P to G and the tangent through G; nothing when G lies at the pole, where the
// tangent is undetermined.
void construct_point_tangent(float px, float py, float gx, float gy, const PoleConstructionColours& c);
// The two contact points of the circle (G, r) on the normal through P with their joints, and the
// normal: from P when P lies outside the circle, else across the circle. Nothing when G lies at P.
void construct_circle_contact(float px, float py, float gx, float gy, float r,
                              const PoleConstructionColours& c);
// The foot of the perpendicular from P on the segment's line with its joint, and the line from P
// to it; nothing when the foot falls farther out than least_iok allows or the segment is a point.
void construct_segment_contact(float px, float py, float x1, float y1, float x2, float y2, int least_iok,
                               const PoleConstructionColours& c);

// The same contact points as small markers in colour icol.
void mark_circle_contact(float px, float py, float gx, float gy, float r, int icol);
void mark_segment_contact(float px, float py, float x1, float y1, float x2, float y2, int least_iok,
                          int icol);
