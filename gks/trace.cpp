// trace.cpp -- the trace: one line per drawing call, input answer, clear and error, in call order.
// It appears under its name when the run ends, whole; a failed write is reported once.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gks_internal.h"

namespace gks {

namespace {
OutputFile trace_file;

void report_trace_lost() {
  report_lost_output("cannot write the trace " + printable(trace_file.name, shown_path_chars) + ": " +
                     std::strerror(trace_file.error));
}

void close_at_exit() { trace_close(); }
}  // namespace

void trace_open(const char* path) {
  trace_close();
  static bool exit_hook = false;  // a program that ends without GCLKS still leaves its trace
  if (!exit_hook) exit_hook = std::atexit(close_at_exit) == 0;
  if (!output_open(trace_file, path)) report_trace_lost();
}

bool tracing() { return trace_file.file != nullptr || state().run.trace_capture; }

void trace_line(const std::string& line) {
  if (trace_file.file &&
      (!output_write(trace_file, line.data(), line.size()) || !output_write(trace_file, "\n", 1))) {
    output_abandon(trace_file, trace_file.error);
    report_trace_lost();
  }
  if (state().run.trace_capture) {
    state().run.captured_trace += line;
    state().run.captured_trace += '\n';
  }
}

void trace_close() {
  if (trace_file.file && !output_finish(trace_file)) report_trace_lost();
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
