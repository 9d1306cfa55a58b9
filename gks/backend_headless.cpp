// backend_headless.cpp -- the headless back end: input from a script of key names and picks, no
// window, a virtual clock. It is the template the desktop back end follows.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gks_internal.h"

namespace gks {

namespace {

constexpr std::size_t max_script_bytes = 16u << 20;
constexpr int max_repeat = 1000000;
constexpr int max_idle = 9999999;
constexpr std::size_t shown_word_chars = 40;

// A place in the script's text.
struct Cursor {
  std::size_t pos = 0;  // next byte to read
  int line = 1;         // line of that byte
};

// The script of the run: its text, read once whole, and the run's place in it. A repeat is kept
// as its key and the presses still to come, never press by press.
struct Script {
  std::string text;           // the whole script (at most max_script_bytes)
  Cursor at;                  // the next command
  Event repeat;               // the key of the repeat under way
  int repeat_left = 0;        // its presses still to come
  std::vector<Event> pushed;  // events given back to the stream, the last one first
};

Script script;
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

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A key token: a name, F1..F10, or one printable character.
bool parse_key(std::string_view token, Event& e) {
  e = event_of(EventKind::key);
  if (token.size() > 6) return false;  // longer than any key name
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

// A finite number: one that overflows a float, an infinity or a NaN is refused.
bool parse_number(std::string_view s, float& v) {
  if (s.empty() || s.size() > 64) return false;
  std::string digits(s);
  char* end = nullptr;
  v = std::strtof(digits.c_str(), &end);
  return *end == '\0' && std::isfinite(v);
}

bool parse_count(std::string_view s, int largest, int& n) {
  if (s.empty() || s.size() > 7) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  n = std::atoi(std::string(s).c_str());
  return n <= largest;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next word from the cursor, past blanks and comments; false at the end of the script.
bool next_word(std::string_view text, Cursor& c, std::string_view& word, int& line) {
  for (;;) {
    while (c.pos < text.size() && is_blank(text[c.pos])) c.line += text[c.pos++] == '\n';
    if (c.pos < text.size() && text[c.pos] == '#') {
      while (c.pos < text.size() && text[c.pos] != '\n') ++c.pos;
      continue;
    }
    if (c.pos >= text.size()) return false;
    std::size_t start = c.pos;
    while (c.pos < text.size() && !is_blank(text[c.pos]) && text[c.pos] != '#') ++c.pos;
    word = text.substr(start, c.pos - start);
    line = c.line;
    return true;
  }
}

std::string quoted(std::string_view word) { return "'" + printable(word, shown_word_chars) + "'"; }

// The next command of the script as one event (a key with its number of presses); false at the
// end of the script, or on a syntax error, which `error` then describes.
bool next_command(std::string_view text, Cursor& c, Event& e, int& presses, std::string& error) {
  std::string_view t;
  int line = 0;
  if (!next_word(text, c, t, line)) return false;
  auto fail = [&](int at, const std::string& why) {
    error = "line " + std::to_string(at) + ": " + why;
    return false;
  };
  presses = 1;
  std::string word = t.size() <= 7 ? lower(t) : std::string();
  if (word == "pick" || word == "pickndc") {
    e = event_of(word == "pick" ? EventKind::pick : EventKind::pick_ndc);
    float* xy[2] = {&e.at.x, &e.at.y};
    for (float* v : xy) {
      std::string_view n;
      int at = line;
      if (!next_word(text, c, n, at)) return fail(line, "'" + word + "' needs two numbers, the script ends");
      if (!parse_number(n, *v)) return fail(at, "'" + word + "' needs two finite numbers, not " + quoted(n));
    }
    return true;
  }
  if (word == "idle") {
    e = event_of(EventKind::idle);
    std::string_view n;
    int at = line;
    if (!next_word(text, c, n, at)) return fail(line, "'idle' needs a count, the script ends");
    if (!parse_count(n, max_idle, e.code))
      return fail(at, "'idle' needs a count up to 9999999, not " + quoted(n));
    return true;
  }
  if (word == "shot") {
    e = event_of(EventKind::shot);
    std::string_view file;
    if (!next_word(text, c, file, e.line)) return fail(line, "'shot' needs a file name, the script ends");
    e.file = file;
    return true;
  }
  std::string_view base = t;
  std::size_t star = t.rfind('*');
  if (t.size() > 1 && star != std::string_view::npos && star > 0) {
    base = t.substr(0, star);
    if (!parse_count(t.substr(star + 1), max_repeat, presses))
      return fail(line, "the repeat count in " + quoted(t) + " is not a whole number from 0 to 1000000");
  }
  if (!parse_key(base, e)) return fail(line, "unknown key " + quoted(t));
  return true;
}

// The whole script is read before the program starts, so that a syntax error stops it at once.
bool check_script(std::string_view text, std::string& error) {
  Cursor c;
  Event e;
  int presses = 0;
  while (next_command(text, c, e, presses, error)) {
  }
  return error.empty();
}

const char* not_regular(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

// The text of a script file, read only when it is a regular file of at most max_script_bytes.
bool read_script(const char* path, std::string& text, std::string& error) {
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a pipe must not block the open
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = false;
  if (::fstat(fd, &st) != 0)
    error = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    error = std::string("is ") + not_regular(st.st_mode) + ", not a regular file";
  else if (static_cast<unsigned long long>(st.st_size) > max_script_bytes)
    error = "is larger than 16 MB";
  else
    ok = true;
  text.clear();
  char chunk[65536];
  while (ok) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ok = false;
    }
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
    if (text.size() > max_script_bytes) {  // it grew while it was read
      error = "is larger than 16 MB";
      ok = false;
    }
  }
  ::close(fd);
  return ok;
}

bool open(int, int) { return true; }
void close() {}
void resize(int, int) {}
void present() {}

bool wait_event(Event& e, bool) {
  if (!script.pushed.empty()) {
    e = script.pushed.back();
    script.pushed.pop_back();
    return true;
  }
  if (script.repeat_left > 0) {
    --script.repeat_left;
    e = script.repeat;
    return true;
  }
  int presses = 0;
  std::string error;  // the script was checked whole: none comes
  while (next_command(script.text, script.at, e, presses, error)) {
    if (e.kind == EventKind::key && presses == 0) continue;
    if (e.kind == EventKind::idle && e.code == 0) continue;
    if (e.kind == EventKind::key) {
      script.repeat = e;
      script.repeat_left = presses - 1;
    }
    return true;
  }
  e = event_of(EventKind::exhausted);
  return true;
}

void push_back(const Event& e) {
  if (e.kind != EventKind::exhausted) script.pushed.push_back(e);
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
  script = Script{};
  clock_ticks = 0;
  error.clear();
  if (!check_script(text, error)) return false;
  script.text = text;
  return true;
}

bool headless_load_script_file(const char* path) {
  std::string error;
  std::string name = printable(path, shown_path_chars);
  script = Script{};
  clock_ticks = 0;
  if (!read_script(path, script.text, error)) {  // read straight into its place: no second copy
    std::fprintf(stderr, "gks: script %s: %s\n", name.c_str(), error.c_str());
    return false;
  }
  if (!check_script(script.text, error)) {
    std::fprintf(stderr, "gks: script %s, %s\n", name.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace gks
