#include "platform/single_instance.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/paths.h"

namespace vaelmoor {

SingleInstanceLock::~SingleInstanceLock() {
  Release();
}

bool SingleInstanceLock::Acquire(std::string_view name) {
  std::string safe = SafePathElement(name);
  if (safe.empty()) safe = "vaelmoor";
  open_error_ = 0;
  if (fd_ >= 0) {
    if (safe == name_) return true;
    Release();
  }
  const std::string file = "." + safe + ".lock";
  // A link planted at the name is not followed (and so no file elsewhere is created or locked).
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    open_error_ = errno;
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  name_ = safe;
  return true;
}

void SingleInstanceLock::Release() {
  if (fd_ < 0) return;
  // The file stays: removing it would let a third process lock a new file while a second
  // still holds the old one.
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  name_.clear();
}

}  // namespace vaelmoor
