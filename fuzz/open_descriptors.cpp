/*
 * Probes with dup, which takes the lowest free number or gives -1.
 */
#include "open_descriptors.h"

#include <unistd.h>

namespace wardrift::fuzz {

int lowestFreeDescriptor() {
  int fd = dup(STDERR_FILENO);
  if (fd >= 0) close(fd);
  return fd;
}

}  // namespace wardrift::fuzz
