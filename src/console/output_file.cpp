/*
 * Opens a path for writing and hands the descriptor to a DescriptorSink, whose Close closes it.
 */
#include "console/output_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace zx {

std::unique_ptr<OutputSink> CreateOutputFile(const std::string& path) {
  constexpr mode_t kMode = 0666;
  int fd = -1;
  // A signal can interrupt the open, so EINTR alone is retried.
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    throw OutputError(false, std::strerror(errno));
  }
  return std::make_unique<DescriptorSink>(fd);
}

}  // namespace zx
