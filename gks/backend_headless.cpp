// backend_headless.cpp -- the headless back end: input from a script of key names and picks, no
// window, a virtual clock. It is the template the desktop back end follows.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "gks_internal.h"

namespace gks {

namespace {

std::vector<Event> events;
std::size_t next_event = 0;
long clock_ticks = 0;

struct KeyName {
  const char* name;
  int stat, code;
};
const KeyName key_names[] = {
    {"up", 1, key::up},      {"down", 1, key::down},     {"left", 1, key::left},   {"right", 1, key::right},
    {"home", 1, key::home},  {"end", 1, key::end},       {"pgup", 1, key::pgup},   {"pgdn", 1, key::pgdn},
    {"ins", 1, key::insert}, {"insert", 1, key::insert}, {"del", 1, key::del},     {"delete", 1, key::del},
    {"tab", 1, key::tab},    {"space", 1, key::space},   {"enter", 1, key::enter}, {"esc", 0, -1},
};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A key token: a name, F1..F10, or one printable character.
bool parse_key(const std::string& token, Event& e) {
  e = event_of(EventKind::key);
  std::string name = lower(token);
  for (const KeyName& k : key_names)
    if (name == k.name) {
      e.stat = k.stat;
      e.code = k.code;
      return true;
    }
  if (name.size() >= 2 && name[0] == 'f' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 10 && name == "f" + std::to_string(n)) {
      e.code = (0x3A + n) << 8;
      return true;
    }
  }
  std::u32string text = decode_text(token);
  if (text.size() == 1 && text[0] > U' ' && text[0] != 0x7F) {
    int code = czech_code(text[0]);
    if (code < 0) return false;
    e.code = key::character(code);
    return true;
  }
  return false;
}

bool parse_number(const std::string& s, float& v) {
  char* end = nullptr;
  v = std::strtof(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}

bool parse_count(const std::string& s, int& n) {
  if (s.empty() || s.size() > 7) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  n = std::atoi(s.c_str());
  return true;
}

bool parse_script(std::string_view text, std::vector<Event>& out, std::string& error) {
  std::istringstream lines{std::string(text)};
  std::string line;
  int line_no = 0;
  std::vector<std::string> tokens;
  std::vector<int> token_lines;
  while (std::getline(lines, line)) {
    ++line_no;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string w;
    while (words >> w) {
      tokens.push_back(w);
      token_lines.push_back(line_no);
    }
  }
  auto fail = [&](std::size_t i, const std::string& why) {
    error = "line " + std::to_string(token_lines[i]) + ": " + why;
    return false;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    std::string word = lower(t);
    if (word == "pick" || word == "pickndc") {
      Event e = event_of(word == "pick" ? EventKind::pick : EventKind::pick_ndc);
      if (i + 2 >= tokens.size() || !parse_number(tokens[i + 1], e.at.x) ||
          !parse_number(tokens[i + 2], e.at.y))
        return fail(i, "'" + t + "' needs two numbers");
      out.push_back(e);
      i += 2;
      continue;
    }
    if (word == "idle") {
      Event e = event_of(EventKind::idle);
      if (i + 1 >= tokens.size() || !parse_count(tokens[i + 1], e.code))
        return fail(i, "'idle' needs a count");
      if (e.code > 0) out.push_back(e);
      i += 1;
      continue;
    }
    if (word == "shot") {
      if (i + 1 >= tokens.size()) return fail(i, "'shot' needs a file name");
      Event e = event_of(EventKind::shot);
      e.file = tokens[++i];
      out.push_back(e);
      continue;
    }
    Event e;
    int repeat = 1;
    std::string base = t;
    std::size_t star = t.rfind('*');
    if (t.size() > 1 && star != std::string::npos && star > 0) {
      base = t.substr(0, star);
      if (!parse_count(t.substr(star + 1), repeat)) return fail(i, "bad repeat count in '" + t + "'");
    }
    if (!parse_key(base, e)) return fail(i, "unknown key '" + t + "'");
    for (int k = 0; k < repeat; ++k) out.push_back(e);
  }
  return true;
}

bool open(int, int) { return true; }
void close() {}
void resize(int, int) {}
void present() {}

bool wait_event(Event& e, bool) {
  if (next_event < events.size()) {
    e = events[next_event++];
    return true;
  }
  e = event_of(EventKind::exhausted);
  return true;
}

void push_back(const Event& e) {
  if (e.kind == EventKind::exhausted || next_event == 0) return;
  events[--next_event] = e;
}

bool pointer(Point&) { return false; }
void set_overlay(bool, int, Point, Point) {}
void beep() {}

void clock(int& h, int& m, int& s, int& hs) {
  long t = clock_ticks++;
  hs = static_cast<int>(t % 100);
  s = static_cast<int>(t / 100 % 60);
  m = static_cast<int>(t / 6000 % 60);
  h = static_cast<int>(t / 360000 % 24);
}

Backend the_backend{"headless", open,    close,       resize, present, wait_event,
                    push_back,  pointer, set_overlay, beep,   clock};

}  // namespace

Backend& headless_backend() { return the_backend; }

bool headless_load_script_text(std::string_view text, std::string& error) {
  events.clear();
  next_event = 0;
  clock_ticks = 0;
  return parse_script(text, events, error);
}

bool headless_load_script_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string error;
  if (!in) {
    std::fprintf(stderr, "gks: cannot read the script %s\n", path);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!headless_load_script_text(buffer.str(), error)) {
    std::fprintf(stderr, "gks: script %s, %s\n", path, error.c_str());
    return false;
  }
  return true;
}

}  // namespace gks
