// trace.cpp -- the trace: one line per drawing call, input answer, clear and error, in call order.
#include <cstdio>

#include "gks_internal.h"

namespace gks {

namespace {
std::FILE* trace_file = nullptr;
}  // namespace

void trace_open(const char* path) {
  trace_close();
  trace_file = std::fopen(path, "w");
  if (!trace_file) std::fprintf(stderr, "gks: cannot write the trace file %s\n", path);
}

bool tracing() { return trace_file != nullptr || state().run.trace_capture; }

void trace_line(const std::string& line) {
  if (trace_file) {
    std::fputs(line.c_str(), trace_file);
    std::fputc('\n', trace_file);
  }
  if (state().run.trace_capture) {
    state().run.captured_trace += line;
    state().run.captured_trace += '\n';
  }
}

void trace_close() {
  if (trace_file) std::fclose(trace_file);
  trace_file = nullptr;
}

std::string trace_number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
  return buf;
}

std::string trace_points(int n, const float* px, const float* py) {
  std::string out;
  for (int i = 0; i < n; ++i) out += " " + trace_number(px[i]) + "," + trace_number(py[i]);
  return out;
}

std::string trace_quote_utf8(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"')
      out += "\"\"";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\a')
      out += "\\a";
    else
      out += c;
  }
  return out + "\"";
}

std::string trace_quote(const std::u32string& text) { return trace_quote_utf8(encode_utf8(text)); }

std::string trace_key(int stat, int choice) {
  if (stat == 0 || choice == -1) return "-1";
  if (choice == -2) return "-2";
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", static_cast<unsigned>(choice));
  return buf;
}

}  // namespace gks
