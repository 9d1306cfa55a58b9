// errors.cpp -- the error files the programs open by unit number and the error log: a faulty call
// writes one line with the GKS error number and the operation's name, and has no effect.
#include <cstdio>
#include <map>

#include "gks_internal.h"

namespace gks {

// Turns GKS error numbers into messages, makes arbitrary bytes printable, and sends each reported
// line to the stream registered for a unit. open_error_file and close_error_file fill and empty
// the unit table, and report_error looks up state().error_unit in it on each call, so opening or
// closing a file between two errors changes where the second one goes. A unit that is not in the
// table falls back to stderr. In test mode the lines also collect in captured_errors until
// error_files_reset clears them along with the table.
std::string captured_errors;

namespace {
// Owns its streams: an entry is added only after a successful fopen, and its stream is closed when
// the entry goes.
std::map<int, std::FILE*> units;
}  // namespace

std::string error_text(int number) {
  switch (number) {
    case -1: return "coordinate is not a finite number";
    case 1: return "GKS not in proper state: GKS shall be closed";
    case 2: return "GKS not in proper state: GKS shall be open";
    case 3: return "GKS not in proper state: a workstation shall be active";
    case 5: return "GKS not in proper state: an output primitive needs an active workstation";
    case 6: return "GKS not in proper state: a workstation shall be open";
    case 7: return "GKS not in proper state: a workstation shall be open";
    case 8: return "GKS not in proper state: GKS shall be open";
    case 20: return "specified workstation identifier is invalid";
    case 24: return "specified workstation is open";
    case 25: return "specified workstation is not open";
    case 29: return "specified workstation is active";
    case 30: return "specified workstation is not active";
    case 50: return "transformation number is invalid";
    case 51: return "rectangle definition is invalid";
    case 52: return "viewport is not within the normalized device coordinate unit square";
    case 53: return "workstation window is not within the normalized device coordinate unit square";
    case 62: return "linetype is equal to zero";
    case 63: return "specified linetype is not supported";
    case 66: return "marker type is equal to zero";
    case 67: return "specified marker type is not supported";
    case 70: return "text font is equal to zero";
    case 71: return "marker size scale factor is less than zero";
    case 72: return "character expansion factor is less than or equal to zero";
    case 73: return "character height is less than or equal to zero";
    case 78: return "specified fill area interior style is not supported";
    case 92: return "colour index is less than zero";
    case 93: return "colour index is invalid";
    case 96: return "colour is outside range [0,1]";
    case 100: return "number of points is invalid";
    case 101: return "text is empty or longer than 80 characters, or not valid UTF-8";
    case 140: return "specified input device is not present on workstation";
    case 141: return "input device is not in REQUEST mode";
    case 142: return "input device is not in SAMPLE mode";
    case 143: return "EVENT input mode is not available";
    case 144: return "specified prompt and echo type is not supported";
    case 152: return "initial value is invalid";
    default: return "invalid argument";
  }
}

namespace {
// Length of the printable UTF-8 character that starts at s[i], 0 when there is none.
std::size_t printable_utf8(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms, so the
  // overlong test below needs just lengths 3 and 4.
  std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  // Refuses a character cut off by the end of the string, which also keeps s[i + k] in range.
  if (len == 0 || i + len > s.size()) return 0;
  // Keeps the lead byte's payload bits: for 0xC3 0xA9 this gives 0x03, and the loop makes it 0x03
  // << 6 | 0x29 = 0xE9.
  char32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (cc & 0x3F);
  }
  bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  // Below 0xA0 lie the control characters U+0080 to U+009F, well formed but not printable.
  return cp < 0xA0 || overlong || surrogate || cp > 0x10FFFF ? 0 : len;
}
}  // namespace

std::string printable(std::string_view s, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++chars) {
    // Tested only while input remains, so text of exactly max_chars characters gets no dots. An
    // escaped byte counts as one character, though it prints as four.
    if (chars == max_chars) return out + "...";
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c >= 0x80 ? printable_utf8(s, i) : 0;
    // Doubled so that a backslash in the text cannot be mistaken for the start of an escape.
    if (c == '\\') {
      out += "\\\\";
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (len > 0) {
      out.append(s.substr(i, len));
      i += len;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
      // Steps a single byte even after a bad multi-byte sequence, so decoding resumes at the very
      // next byte: 0xE9 followed by 'a' prints as \xe9a.
      ++i;
    }
  }
  return out;
}

void report_error(int number, const char* op) {
  char line[256];
  std::snprintf(line, sizeof line, "GKS error %d in %s: %s\n", number, op, error_text(number).c_str());
  auto it = units.find(state().error_unit);
  std::FILE* out = it != units.end() ? it->second : stderr;
  std::fputs(line, out);
  // Flushed per line, so the message is out even if the program then ends abruptly.
  std::fflush(out);
  if (config().test_mode) captured_errors += line;
  if (tracing()) trace_line("ERROR n=" + std::to_string(number) + " " + op);
}

void error_files_reset() {
  // The map holds bare pointers, so clearing it alone would leak the open files.
  for (auto& [unit, file] : units) std::fclose(file);
  units.clear();
  captured_errors.clear();
}

}  // namespace gks

void open_error_file(int unit, std::string_view path) {
  // Overwriting an existing entry would lose its open stream. If fopen then fails, the unit stays
  // unregistered.
  close_error_file(unit);
  std::FILE* f = std::fopen(std::string(path).c_str(), "w");
  if (f) gks::units[unit] = f;
}

void close_error_file(int unit) {
  auto it = gks::units.find(unit);
  // An unknown unit is a no-op, which lets open_error_file call this unconditionally.
  if (it == gks::units.end()) return;
  std::fclose(it->second);
  gks::units.erase(it);
}
