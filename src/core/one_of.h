#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>

namespace vaelmoor {

// Whether `value` is one of `values` (the lists of ids the rules name one by one).
template <typename T>
constexpr bool IsOneOf(T value, std::initializer_list<std::type_identity_t<T>> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace vaelmoor
