// output_file_test.cpp -- the trace and the pictures appear under their names only when whole; a
// file that cannot be written is reported with its cause.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "kit_session.h"

namespace {

using namespace kit;
namespace fs = std::filesystem;

// Reads in binary mode, so the bytes come back as stored. A path that cannot be opened gives an
// empty string instead of an error, so a missing file shows up as a failed comparison in the
// caller.
std::string file_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh directory of this test process, so that tests running side by side do not meet.
fs::path work_dir(const char* name) {
  fs::path d = fs::temp_directory_path() / ("gks-" + std::string(name) + "-" + std::to_string(getpid()));
  // Leftovers of an earlier process that had the same process id would spoil the directory
  // listings the tests compare.
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::vector<std::string> names_in(const fs::path& d) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before they are compared with
  // a fixed list.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(OutputFile, PictureFailuresNameTheirCause) {
  fs::path d = work_dir("png");
  fs::create_directory(d / "adir");
  open_kit("");
  box(-50, -50, 50, 50, 4);
  struct Case {
    std::string path, cause;
  } cases[] = {
      {"/dev/full", "No space left on device"},
      {(d / "missing" / "p.png").string(), "No such file or directory"},
      {(d / "adir").string(), "Is a directory"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(gks::write_png(c.path, gks::picture().surface, gks::picture().palette, error)) << c.path;
    EXPECT_EQ(error, c.cause) << c.path;
  }
  // None of the failures may leave a partial or helper file in d; the directory made above is its
  // only entry.
  EXPECT_EQ(names_in(d), std::vector<std::string>{"adir"});
  close_kit();
  fs::remove_all(d);
}

TEST(OutputFile, APictureReplacesTheOldFileWhole) {
  fs::path d = work_dir("replace");
  std::ofstream(d / "p.png") << "old";
  open_kit("");
  std::string error;
  EXPECT_TRUE(gks::write_png((d / "p.png").string(), gks::picture().surface, gks::picture().palette, error));
  // The PNG signature starts with a byte that is not a letter, so the name is read from offset 1.
  // The old content would give "ld" here.
  EXPECT_EQ(file_text(d / "p.png").substr(1, 3), "PNG");
  EXPECT_EQ(names_in(d), std::vector<std::string>{"p.png"});
  close_kit();
  fs::remove_all(d);
}

TEST(OutputFile, ALostShotIsReportedWithItsLine) {
  fs::path d = work_dir("shot");
  std::string good = (d / "good.png").string();
  open_kit("Up\nshot /dev/full shot " + good + " Enter");
  EXPECT_EQ(gks_test_lost_outputs(), "");
  int stat = -9, choice = -9;
  GRQCH(wk, 1, stat, choice);
  GRQCH(wk, 1, stat, choice);
  EXPECT_EQ(choice, key::enter);
  EXPECT_EQ(gks_test_lost_outputs(),
            "script line 2: cannot write the shot /dev/full: No space left on device\n");
  EXPECT_EQ(names_in(d), std::vector<std::string>{"good.png"});
  close_kit();
  fs::remove_all(d);
}

TEST(OutputFile, TheTraceAppearsWhenItIsClosed) {
  fs::path d = work_dir("trace");
  std::string path = (d / "trace.txt").string();
  open_kit("");
  gks::trace_open(path.c_str());
  GCLRWK(wk, 1);
  // The clear has already been traced, yet nothing stands under the final name until the trace is
  // closed.
  EXPECT_FALSE(fs::exists(path));
  gks::trace_close();
  EXPECT_EQ(file_text(path), "GCLRWK\n");
  EXPECT_EQ(names_in(d), std::vector<std::string>{"trace.txt"});
  EXPECT_EQ(gks_test_lost_outputs(), "");
  close_kit();
  fs::remove_all(d);
}

TEST(OutputFile, ATraceOnAFullDiskIsReportedOnce) {
  open_kit("");
  gks::trace_open("/dev/full");
  // Each call traces the 7 bytes of "GCLRWK\n", 14000 in all, so writing can fail well before the
  // close; the report must still hold a single message.
  for (int i = 0; i < 2000; ++i) GCLRWK(wk, 1);  // more than a buffer
  gks::trace_close();
  EXPECT_EQ(gks_test_lost_outputs(), "cannot write the trace /dev/full: No space left on device\n");
  // The session also captures its trace in memory, so tracing may still be on after the close, but
  // then only because of that capture.
  EXPECT_FALSE(gks::tracing() && !gks::state().run.trace_capture);
  close_kit();
}

}  // namespace
