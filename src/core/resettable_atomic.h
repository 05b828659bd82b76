#pragma once

#include <atomic>

namespace vaelmoor {

// An atomic member of a folder's state struct: callers see the std::atomic<T> it derives from,
// and the struct's reset (`state = {}`) copies the fresh value over with one store. The copy is
// two separate atomic operations, which is all a reset on the main thread needs.
template <typename T>
class ResettableAtomic : public std::atomic<T> {
 public:
  constexpr ResettableAtomic(T value = T{}) noexcept : std::atomic<T>(value) {}
  ResettableAtomic(const ResettableAtomic& other) noexcept : std::atomic<T>(other.load()) {}
  ResettableAtomic& operator=(const ResettableAtomic& other) noexcept {
    this->store(other.load());
    return *this;
  }
  using std::atomic<T>::operator=;
};

}  // namespace vaelmoor
