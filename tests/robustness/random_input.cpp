// random_input.cpp -- the random-input driver: runs programs headless on seeded random scripts,
// several at once, and fails on a crash, a hang, a sanitizer report, a kit error or a program
// that cannot be left with Esc. Usage:
//   random_input [--seed S] [--count N] [--jobs J] [--timeout SEC] [--work DIR] [--keep]
//                --program PATH [--entries E] [--program PATH [--entries E] ...]
//                [--program PATH --picks ...]
//   random_input --print --seed S [--entries E | --picks]   the script of seed S, to replay or trim
// E is the number of entries of the program's main menu (default 6), so that most walks into the
// menu reach a topic; --picks marks a program driven by picks, which gets scripts of picks instead;
// S is the first seed, each further script taking the next one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "random_script.h"
#include "run_check.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::vector<std::string> programs;
  std::vector<int> entries;  // of each program's main menu
  std::vector<bool> picks;   // the program is driven by picks, not keys
  std::uint32_t seed = 1;
  long count = 100;
  int jobs = 0;
  double timeout = 60;
  std::string work;
  bool keep = false;
  bool print = false;
};

struct Tally {
  long scripts = 0, keys = 0, picks = 0, inputs = 0, failures = 0;
};

struct Slot {
  RunJob job;
  std::uint32_t seed = 0;
  int program = 0;
};

int usage() {
  std::fprintf(stderr,
               "usage: random_input [--seed S] [--count N] [--jobs J] [--timeout SEC] [--work DIR] [--keep]"
               " --program PATH [--entries E | --picks] ...\n       random_input --print --seed S [--entries "
               "E | --picks]\n");
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool has_value = i + 1 < argc;
    if (a == "--keep")
      o.keep = true;
    else if (a == "--picks" && !o.picks.empty())
      o.picks.back() = true;
    else if (a == "--picks")
      o.picks.push_back(true);
    else if (a == "--print")
      o.print = true;
    else if (!has_value)
      return false;
    else if (a == "--program") {
      o.programs.push_back(fs::absolute(argv[++i]).string());
      o.entries.push_back(6);
      o.picks.push_back(false);
    } else if (a == "--entries" && !o.entries.empty())
      o.entries.back() = std::atoi(argv[++i]);
    else if (a == "--entries")
      o.entries.push_back(std::atoi(argv[++i]));
    else if (a == "--seed")
      o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--count")
      o.count = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--jobs")
      o.jobs = std::atoi(argv[++i]);
    else if (a == "--timeout")
      o.timeout = std::atof(argv[++i]);
    else if (a == "--work")
      o.work = fs::absolute(argv[++i]).string();
    else
      return false;
  }
  if (o.jobs <= 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return o.print || !o.programs.empty();
}

std::string program_name(const std::string& path) { return fs::path(path).filename().string(); }

// The picture's width of a seed's run: 320 to 1280 pixels, and for every fourth seed anything up to
// 3840 (a maximised window on a 4K screen), spread over the range by a multiplicative hash so that
// neighbouring seeds differ. The wide runs are the slow ones, hence one in four.
int picture_width(std::uint32_t seed) {
  std::uint32_t spread = (seed * 2654435761u) >> 8;
  std::uint32_t widest = seed % 4 == 0 ? 3840 : 1280;
  return 320 + static_cast<int>(spread % (widest - 320 + 1));
}

// Writes the seed's script into a fresh directory and starts the program on it.
bool launch(const Options& o, int program, std::uint32_t seed, Slot& slot, Tally& tally) {
  ScriptFigures figures;
  std::string script =
      o.picks[program] ? random_pick_script(seed, figures) : random_script(seed, o.entries[program], figures);
  slot.seed = seed;
  slot.program = program;
  slot.job = RunJob{};
  slot.job.program = o.programs[program];
  slot.job.dir = o.work + "/" + program_name(o.programs[program]) + "-" + std::to_string(seed);
  slot.job.width = picture_width(seed);
  fs::remove_all(slot.job.dir);
  fs::create_directories(slot.job.dir);
  std::ofstream(slot.job.dir + "/script.txt") << script;
  tally.scripts += 1;
  tally.keys += figures.keys;
  tally.picks += figures.picks;
  return start_run(slot.job);
}

void report_failure(const Options& o, const Slot& s, const std::string& why) {
  std::string input = o.picks[s.program] ? "--picks" : "--entries " + std::to_string(o.entries[s.program]);
  std::printf(
      "FAIL %s seed %u: %s\n  kept in %s\n  replay: random_input --program %s %s --seed %u --count 1\n",
      program_name(s.job.program).c_str(), s.seed, why.c_str(), s.job.dir.c_str(),
      o.programs[s.program].c_str(), input.c_str(), s.seed);
  std::fflush(stdout);
}

void finish(const Options& o, const Slot& s, const std::string& why, Tally& tally) {
  if (!why.empty()) {
    ++tally.failures;
    report_failure(o, s, why);
  } else if (!o.keep) {
    fs::remove_all(s.job.dir);
  }
}

// Ends runs past their time; the run is killed by its own process id.
void kill_overdue(const Options& o, std::vector<Slot>& running, Tally& tally) {
  for (std::size_t i = 0; i < running.size();) {
    if (seconds_now() - running[i].job.started <= o.timeout) {
      ++i;
      continue;
    }
    kill(running[i].job.pid, SIGKILL);
    waitpid(running[i].job.pid, nullptr, 0);
    finish(o, running[i], "hang: no end within " + std::to_string(static_cast<int>(o.timeout)) + " s", tally);
    running.erase(running.begin() + static_cast<long>(i));
  }
}

bool reap_one(const Options& o, std::vector<Slot>& running, Tally& tally) {
  int status = 0;
  pid_t pid = waitpid(-1, &status, WNOHANG);
  if (pid <= 0) return false;
  for (std::size_t i = 0; i < running.size(); ++i) {
    if (running[i].job.pid != pid) continue;
    finish(o, running[i], judge_run(running[i].job, status, tally.inputs), tally);
    running.erase(running.begin() + static_cast<long>(i));
    break;
  }
  return true;
}

// Every (program, seed) pair, at most o.jobs at a time.
void run_all(const Options& o, Tally& tally) {
  std::vector<Slot> running;
  long total = o.count * static_cast<long>(o.programs.size());
  long next = 0;
  while (next < total || !running.empty()) {
    while (next < total && static_cast<int>(running.size()) < o.jobs) {
      Slot s;
      int program = static_cast<int>(next % static_cast<long>(o.programs.size()));
      std::uint32_t seed = o.seed + static_cast<std::uint32_t>(next / static_cast<long>(o.programs.size()));
      ++next;
      if (!launch(o, program, seed, s, tally)) {
        finish(o, s, "cannot start the program", tally);
        continue;
      }
      running.push_back(s);
    }
    if (!reap_one(o, running, tally)) usleep(2000);
    kill_overdue(o, running, tally);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return usage();
  if (o.print) {
    ScriptFigures figures;
    bool picks = !o.picks.empty() && o.picks[0];
    std::fputs(picks ? random_pick_script(o.seed, figures).c_str()
                     : random_script(o.seed, o.entries.empty() ? 6 : o.entries[0], figures).c_str(),
               stdout);
    return 0;
  }
  if (o.work.empty()) {
    std::string pattern = (fs::temp_directory_path() / "random_input.XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    o.work = pattern;
  }
  fs::create_directories(o.work);
  Tally tally;
  run_all(o, tally);
  std::printf(
      "%ld scripts, %ld keys and %ld picks sent, %ld inputs read, %ld failures (seeds %u to %u, %zu"
      " programs)\n",
      tally.scripts, tally.keys, tally.picks, tally.inputs, tally.failures, o.seed,
      o.seed + static_cast<std::uint32_t>(o.count - 1), o.programs.size());
  std::error_code ignored;  // a directory left from an earlier failing run stays
  if (tally.failures == 0 && !o.keep) fs::remove(o.work, ignored);
  return tally.failures == 0 ? 0 : 1;
}
