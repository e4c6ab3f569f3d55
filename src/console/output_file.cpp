#include "console/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>

namespace zx {

namespace {

// More links than this in a row is a loop; open then reports ELOOP.
constexpr int kMostLinks = 40;
// Tries at a temporary name not yet taken.
constexpr int kMostNameTries = 100;

[[noreturn]] void ThrowNamed(const std::string& shownName, int error) {
  throw OutputError(error == EPIPE, shownName + ": " + std::strerror(error));
}

// The folder part of a path ("." for a bare name) and its last part.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastPartOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the folder of path is /dev, /proc or below them, where names such
// as /dev/stdout and /proc/self/fd/1 stand for open descriptors: replacing
// what they point at would replace the file behind standard output.
bool InSystemFolders(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(FolderOf(path).c_str(), resolved) == nullptr) return false;
  const std::string_view folder = resolved;
  for (const std::string_view system : {std::string_view("/dev"), std::string_view("/proc")}) {
    if (folder == system || (folder.starts_with(system) && folder[system.size()] == '/')) {
      return true;
    }
  }
  return false;
}

// Where the output goes: the regular file (existing or new) to replace, or
// nothing for a path written directly.
struct Replaced {
  bool replace = false;
  std::string path;     // the file itself, its links followed
  bool exists = false;  // whether it exists; then info is its status
  struct stat info {};
};

Replaced FileToReplace(const std::string& given) {
  std::string path = given;
  for (int links = 0; links <= kMostLinks; ++links) {
    if (InSystemFolders(path)) return {};
    Replaced file;
    file.path = path;
    if (::lstat(path.c_str(), &file.info) != 0) {
      // A new file; any other trouble is reported by the direct open.
      file.replace = errno == ENOENT;
      return file;
    }
    if (S_ISREG(file.info.st_mode)) {
      file.replace = true;
      file.exists = true;
      return file;
    }
    if (!S_ISLNK(file.info.st_mode)) return {};
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) >= target.size()) return {};
    target.resize(static_cast<std::size_t>(size));
    if (target.starts_with('/')) {
      path = target;
    } else {
      std::string folder = FolderOf(path);
      folder += '/';
      folder += target;
      path = std::move(folder);
    }
  }
  return {};
}

int OpenDirectly(const std::string& path, const std::string& shownName) {
  constexpr mode_t kNewFileMode = 0666;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) ThrowNamed(shownName, errno);
  return fd;
}

// A new file beside the one it will replace, named after it and hidden
// (".chart.svg.zx-123456"), created with mode 0666 less the umask. Returns
// the descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::string& path, std::string& temporary) {
  constexpr mode_t kNewFileMode = 0666;
  std::random_device seed;
  std::mt19937 pick(seed());
  std::uniform_int_distribution<int> digits(0, 999'999);
  for (int tries = 0; tries < kMostNameTries; ++tries) {
    temporary = FolderOf(path) + "/." + LastPartOf(path) + ".zx-" + std::to_string(digits(pick));
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The sink of an output file: written directly, or (with a temporary path)
// into the temporary file that replaces the target on Close.
class FileSink final : public OutputSink {
 public:
  FileSink(int descriptor, std::string shown, std::string temporary = {}, std::string target = {})
      : OutputSink(::isatty(descriptor) == 1),
        fd(descriptor),
        shownName(std::move(shown)),
        temporaryPath(std::move(temporary)),
        targetPath(std::move(target)) {}
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  ~FileSink() override {
    if (fd >= 0) ::close(fd);
    if (!temporaryPath.empty()) ::unlink(temporaryPath.c_str());
  }

 private:
  void Deliver(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        ThrowNamed(shownName, errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Finish() override {
    // The replacement must be on the disk before it takes the old file's
    // name, or a crash could leave an empty file under it.
    if (!temporaryPath.empty() && ::fsync(fd) != 0) ThrowNamed(shownName, errno);
    // After close the descriptor is gone even when it fails: never closed twice.
    const int closed = ::close(std::exchange(fd, -1));
    if (closed != 0 && errno != EINTR) ThrowNamed(shownName, errno);
    if (temporaryPath.empty()) return;
    if (::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) ThrowNamed(shownName, errno);
    temporaryPath.clear();
  }

  int fd;
  std::string shownName;
  std::string temporaryPath;  // empty once it has replaced the target, or when written directly
  std::string targetPath;
};

}  // namespace

std::unique_ptr<OutputSink> CreateOutputFile(const std::string& path,
                                             const std::string& shownName) {
  const Replaced file = FileToReplace(path);
  if (!file.replace) return std::make_unique<FileSink>(OpenDirectly(path, shownName), shownName);
  std::string temporary;
  const int fd = CreateTemporaryBeside(file.path, temporary);
  if (fd < 0) {
    // A folder that lets no file be made in it may still let its files be
    // written: an existing one is then written in place.
    if (file.exists && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      return std::make_unique<FileSink>(OpenDirectly(path, shownName), shownName);
    }
    ThrowNamed(shownName, errno);
  }
  auto sink = std::make_unique<FileSink>(fd, shownName, temporary, file.path);
  if (file.exists) {
    // The owner is kept where the user may give it (root, or the same
    // owner), else the replacement is the user's own; the permission bits
    // are kept always.
    const int ownerKept = ::fchown(fd, file.info.st_uid, file.info.st_gid);
    static_cast<void>(ownerKept);
    if (::fchmod(fd, file.info.st_mode & 07777) != 0) ThrowNamed(shownName, errno);
  }
  return sink;
}

}  // namespace zx
