#pragma once

#include <atomic>

namespace vaelmoor {

// A std::atomic that a state struct can hold and still be put back with `state = {}`: copying
// stores the other's value (one atomic store per member), so each value keeps one initial value,
// its member initialiser. The names the client uses stay `std::atomic<T>&`. Copying is only for
// the resets: its load and store are not one atomic step.
template <typename T>
class ResettableAtomic : public std::atomic<T> {
 public:
  constexpr ResettableAtomic() noexcept = default;
  constexpr ResettableAtomic(T value) noexcept : std::atomic<T>(value) {}
  ResettableAtomic(const ResettableAtomic& other) noexcept : std::atomic<T>(other.load()) {}
  ResettableAtomic& operator=(const ResettableAtomic& other) noexcept {
    this->store(other.load());
    return *this;
  }
  using std::atomic<T>::operator=;
};

}  // namespace vaelmoor
