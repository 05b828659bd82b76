#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace vaelmoor {

// The exception of the lock and thread bases: a UTF-16 message of at most 999 characters.
class NetError {
 public:
  NetError() = default;
  // A null text gives "Unspecified.".
  explicit NetError(const char16_t* text);
  virtual ~NetError() = default;

  const char16_t* GetMessage() const { return message_.data(); }

 private:
  std::array<char16_t, 1000> message_{};
};

// A lockable object that lends its one mutex to whoever derives from it. The mutex is
// recursive: the owning thread may lock again and must unlock as often as it locked.
class Monitor {
 public:
  Monitor() = default;
  virtual ~Monitor() = default;
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  // Waits without a time limit.
  void Lock() { mutex_.lock(); }
  void Unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// Scoped lock over a critical section; the UDP peer lists hold one while they walk.
class CriticalSectionLock {
 public:
  explicit CriticalSectionLock(std::recursive_mutex& section) : section_(&section) {
    section_->lock();
  }
  ~CriticalSectionLock() {
    section_->unlock();
    section_ = nullptr;
  }
  CriticalSectionLock(const CriticalSectionLock&) = delete;
  CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

 private:
  std::recursive_mutex* section_;
};

}  // namespace vaelmoor
