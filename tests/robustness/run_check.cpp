// run_check.cpp -- starts a program headless in its own directory and judges what it left behind:
// its exit, its trace (any ERROR line, which includes non-finite points), the kit's error file and
// the sanitizers' reports on standard error.
#include "run_check.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "random_script.h"

namespace {

void open_as(const std::string& path, int fd, int flags) {
  int f = open(path.c_str(), flags, 0644);
  if (f >= 0 && f != fd) {
    dup2(f, fd);
    close(f);
  }
}

void child(const RunJob& job) {
  if (chdir(job.dir.c_str()) != 0) _exit(126);
  open_as("/dev/null", 0, O_RDONLY);
  open_as("stdout.txt", 1, O_WRONLY | O_CREAT | O_TRUNC);
  open_as("stderr.txt", 2, O_WRONLY | O_CREAT | O_TRUNC);
  setenv("GKS_SCRIPT", "script.txt", 1);
  setenv("GKS_TRACE", "trace.txt", 1);
  setenv("GKS_WIDTH", std::to_string(job.width).c_str(), 1);
  unsetenv("GKS_PNG");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Keep the programs' own settings if the caller chose some; otherwise stop at the first report.
  setenv("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1", 0);
  setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
  execl(job.program.c_str(), job.program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// The first line of the file holding the text, or empty.
std::string first_line_with(const std::string& path, const std::string& text) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    if (line.find(text) != std::string::npos) return line;
  return {};
}

std::string sanitizer_report(const std::string& path) {
  for (const char* mark :
       {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"}) {
    std::string l = first_line_with(path, mark);
    if (!l.empty()) return l;
  }
  return {};
}

}  // namespace

double seconds_now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

bool start_run(RunJob& job) {
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) child(job);
  job.pid = pid;
  job.started = seconds_now();
  return true;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number printed from a NaN or an infinity ("nan", "-inf") in a text or readout on the screen.
bool shows_non_finite(const std::string& line) {
  std::string::size_type quote = line.find('"');
  if (quote == std::string::npos) return false;
  std::string t = line.substr(quote);
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const char* word : {"nan", "inf"})
    for (std::string::size_type at = t.find(word); at != std::string::npos; at = t.find(word, at + 1))
      if ((at == 0 || !is_letter(t[at - 1])) && (at + 3 >= t.size() || !is_letter(t[at + 3]))) return true;
  return false;
}

bool is_text_line(const std::string& line) {
  return line.rfind("GTX", 0) == 0 || line.rfind("GMSG", 0) == 0 || line.rfind("CON", 0) == 0;
}

// The first ERROR line of the trace, or a text showing a non-finite number, or empty; counts the
// input answers on the way.
std::string trace_error(const std::string& path, long& inputs) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("ERROR", 0) == 0) return line;
    if (is_text_line(line) && shows_non_finite(line)) return "non-finite number shown: " + line;
    if (line.rfind("GRQ", 0) == 0 || line.rfind("GSMCH", 0) == 0) ++inputs;
  }
  return {};
}

std::string judge_run(const RunJob& job, int wait_status, long& inputs) {
  std::string report = sanitizer_report(job.dir + "/stderr.txt");
  if (!report.empty()) return "sanitizer: " + report;
  if (WIFSIGNALED(wait_status)) return "killed by signal " + std::to_string(WTERMSIG(wait_status));
  int rc = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  if (rc == 3) return "the script ran out before the program ended (exit status 3)";
  if (rc != 0) return "exit status " + std::to_string(rc);
  if (std::ifstream(job.dir + "/" + still_reading_picture))
    return "the closing Esc of the script did not leave the program";
  std::string error = trace_error(job.dir + "/trace.txt", inputs);
  if (!error.empty()) return "trace: " + error;
  std::ifstream log(job.dir + "/gkserr.dat");
  std::string line;
  if (std::getline(log, line)) return "gkserr.dat: " + line;
  return {};
}
