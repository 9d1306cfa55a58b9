// test_cyclic_motion_session.h -- helpers of the rolling-motion tests: the pieces of the trace
// that the cycloidal, involute and cyclic motions draw, read back as points.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "cyclic_session.h"

// Exclusive-or colours over the background 7: green moving parts, magenta pole, yellow normal,
// blue tangent and contact joints; normal-mode trajectory and family 4, contact points 9.
constexpr int green = 13;
constexpr int magenta = 2;
constexpr int yellow = 9;
constexpr int blue = 14;

// The points of every line that begins with the prefix, one vector per line.
inline std::vector<std::vector<TracePoint>> points_with(const std::string& prefix) {
  std::vector<std::vector<TracePoint>> out;
  for (const std::string& l : lines_with(prefix)) out.push_back(points_of(l));
  return out;
}

// The trajectory: the end of each normal-mode piece (only a point figure draws plain segments
// in colour 4 during the motion).
inline std::vector<TracePoint> trajectory_ends() {
  std::vector<TracePoint> out;
  for (const auto& pts : points_with("GPL t=1 m=s c=4 lt=1 n=2 ")) out.push_back(pts.at(1));
  return out;
}

// The centre of a joint: the mean of its twelve vertices.
inline TracePoint joint_centre(const std::vector<TracePoint>& v) {
  float x = 0.0f;
  float y = 0.0f;
  for (const TracePoint& p : v) x += p.x, y += p.y;
  return {x / static_cast<float>(v.size()), y / static_cast<float>(v.size())};
}

inline std::vector<TracePoint> joints(int colour) {
  std::vector<TracePoint> out;
  for (const auto& v : points_with("GFA t=1 m=x c=" + std::to_string(colour) + " is=0 n=12 "))
    out.push_back(joint_centre(v));
  return out;
}

inline float dist(TracePoint a, TracePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The exclusive-or lines left on screen in one of the construction colours: none ever should be.
inline int construction_left_behind() {
  int n = 0;
  for (const std::string& l : xor_left_behind(all_lines())) {
    std::string c = field(l, "c");
    if (c == std::to_string(magenta) || c == std::to_string(yellow) || c == std::to_string(blue)) ++n;
  }
  return n;
}

// The exclusive-or lines left on screen that a family's normal-mode copy does not cover.
inline std::vector<std::string> uncovered_left_behind() {
  std::vector<std::string> lines = all_lines();
  std::vector<std::string> out;
  for (const std::string& l : xor_left_behind(lines)) {
    std::string family = l;
    std::size_t at = family.find(" m=x c=13 ");
    if (at != std::string::npos) family.replace(at, 10, " m=s c=4 ");
    bool covered = false;
    for (const std::string& k : lines) covered = covered || without_dot_scale(k) == family;
    if (!covered) out.push_back(l);
  }
  return out;
}

// The prompts written in the band, in order.
inline std::vector<std::string> prompts() {
  std::vector<std::string> out;
  for (const std::string& l : lines_with("GTX t=2")) out.push_back(text_of(l));
  return out;
}

// A rolling motion's routines, to run its set-up and then its motion on one script.
struct RollingTopic {
  const char* name;
  void (*load_defaults)();
  void (*define)();
  void (*animate)();
};

// Set-up keys (ending in Enter), then the motion's keys; the trace holds the motion alone.
inline void run_rolling(const RollingTopic& topic, const std::string& setup, const std::string& motion) {
  start_cyclic_session(setup + " " + motion);
  topic.load_defaults();
  topic.define();
  gks_test_clear_trace();
  topic.animate();
}
