/*
 * Matches a file's device and inode numbers against the program's terminals.
 */
#include "console/own_terminal.h"

#include <unistd.h>

#include <initializer_list>

namespace zx {
namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  // Two nodes for one device differ in inode but share st_rdev.
  return S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode) && a.st_rdev == b.st_rdev;
}

}  // namespace

bool IsOwnTerminal(const struct stat& file) {
  if (!S_ISCHR(file.st_mode)) return false;  // a terminal is a character device
  struct stat terminal {};
  if (::stat("/dev/tty", &terminal) == 0 && SameFile(file, terminal)) return true;
  // The stat of /dev/tty describes that node, not the pty behind it, so the pty's own path is
  // matched here.
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::isatty(fd) == 1 && ::fstat(fd, &terminal) == 0 && SameFile(file, terminal)) return true;
  }
  return false;
}

}  // namespace zx
