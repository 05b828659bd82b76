#pragma once

#include <string>
#include <string_view>

namespace vaelmoor {

// The named mutex that keeps one client per folder: an exclusive flock on the lock file
// ".<name>.lock" in the working directory (name reduced to safe characters). The lock is the
// process's until Release or destruction, and the system drops it when the process dies.
class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another holder (process or object) has it, or the file can't be opened.
  // True again when this object already holds it.
  bool Acquire(std::string_view name);
  // After a refused Acquire: the system's error number when the lock file could not be opened,
  // 0 when another holder has the lock.
  int open_error() const { return open_error_; }
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  int open_error_ = 0;
  std::string name_;
};

}  // namespace vaelmoor
