// output_file.cpp -- an output file written whole or not at all: it is written under a temporary
// name beside its target and renamed onto the target once it is complete and closed, so a full
// disk or a failed write never leaves a truncated file under the name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "gks_internal.h"

namespace gks {

namespace {

bool fail(OutputFile& f, int error) {
  if (f.error == 0) f.error = error != 0 ? error : EIO;
  return false;
}

// The file a regular target's name leads to: a symbolic link keeps pointing at the new picture.
std::string resolved(const std::string& path) {
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

}  // namespace

bool output_open(OutputFile& f, const std::string& path) {
  f = OutputFile{};
  f.name = path;
  f.target = path;
  struct stat st;
  bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or a pipe is written in place; a directory fails here with its own cause.
    f.file = std::fopen(path.c_str(), "wb");
    return f.file ? true : fail(f, errno);
  }
  if (exists) f.target = resolved(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    f.temporary =
        f.target + ".part-" + std::to_string(::getpid()) + (attempt ? "-" + std::to_string(attempt) : "");
    int fd = ::open(f.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;  // left by an earlier run of the same process id
    if (fd < 0) {
      int error = errno;
      f.temporary.clear();
      return fail(f, error);
    }
    f.file = ::fdopen(fd, "wb");
    if (f.file) return true;
    int error = errno;
    ::close(fd);
    ::unlink(f.temporary.c_str());
    f.temporary.clear();
    return fail(f, error);
  }
  f.temporary.clear();
  return fail(f, EEXIST);
}

bool output_write(OutputFile& f, const void* data, std::size_t n) {
  if (!f.file || f.error != 0) return false;
  if (n > 0 && std::fwrite(data, 1, n, f.file) != n) return fail(f, errno);
  return true;
}

bool output_finish(OutputFile& f) {
  if (!f.file) return false;
  if (f.error == 0 && std::fflush(f.file) != 0) fail(f, errno);
  if (std::fclose(f.file) != 0) fail(f, errno);
  f.file = nullptr;
  if (f.error == 0 && !f.temporary.empty() && std::rename(f.temporary.c_str(), f.target.c_str()) != 0)
    fail(f, errno);
  if (f.error != 0 && !f.temporary.empty()) ::unlink(f.temporary.c_str());
  f.temporary.clear();
  return f.error == 0;
}

void output_abandon(OutputFile& f, int error) {
  fail(f, error);
  output_finish(f);
}

}  // namespace gks
