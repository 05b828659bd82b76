#pragma once

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "gui/gui_codes.h"

namespace vaelmoor {

// The toolkit's growable array of pointer-sized items. Failures are result codes and leave the
// array as it was; it never owns what its items point to. Main thread, like all toolkit data.
template <typename T>
class GrowableArray {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*),
                "items are pointer-sized plain values");

 public:
  GrowableArray() = default;
  ~GrowableArray() { std::free(data_); }
  GrowableArray(const GrowableArray&) = delete;
  GrowableArray& operator=(const GrowableArray&) = delete;

  HRESULT SetCapacity(int32_t n) {
    if (n < 0) return E_INVALIDARG;
    if (n == 0) {
      std::free(data_);
      data_ = nullptr;
      capacity_ = 0;
      count_ = 0;
      ++generation_;
      return S_OK;
    }
    if (data_ != nullptr && n <= capacity_) return S_OK;
    const int64_t grown = static_cast<int64_t>(capacity_) + (capacity_ > 0 ? capacity_ : 16);
    const int64_t wanted = n > grown ? n : grown;
    if (wanted > INT32_MAX / static_cast<int64_t>(sizeof(T))) return E_OUTOFMEMORY;
    void* bigger = std::realloc(data_, static_cast<size_t>(wanted) * sizeof(T));
    if (bigger == nullptr) return E_OUTOFMEMORY;
    data_ = static_cast<T*>(bigger);
    capacity_ = static_cast<int32_t>(wanted);
    return S_OK;
  }

  HRESULT Add(T item) {
    const HRESULT hr = SetCapacity(count_ + 1);
    if (Failed(hr)) return hr;
    data_[count_++] = item;
    ++generation_;
    return S_OK;
  }

  HRESULT Insert(int32_t index, T item) {
    if (index < 0 || index > count_) return E_INVALIDARG;
    const HRESULT hr = SetCapacity(count_ + 1);
    if (Failed(hr)) return hr;
    for (int32_t i = count_; i > index; --i) data_[i] = data_[i - 1];
    data_[index] = item;
    ++count_;
    ++generation_;
    return S_OK;
  }

  HRESULT Remove(int32_t index) {
    if (index < 0 || index >= count_) return E_INVALIDARG;
    for (int32_t i = index; i + 1 < count_; ++i) data_[i] = data_[i + 1];
    --count_;
    ++generation_;
    return S_OK;
  }

  HRESULT RemoveAll() { return SetCapacity(0); }

  // Checked read: a default value (null) outside 0..count-1.
  T GetAt(int32_t index) const { return index >= 0 && index < count_ ? data_[index] : T{}; }
  // The position of the first item equal to `item`, -1 when absent.
  int32_t IndexOf(T item) const {
    for (int32_t i = 0; i < count_; ++i)
      if (data_[i] == item) return i;
    return -1;
  }
  T* GetData() const { return data_; }
  int32_t GetSize() const { return count_; }
  int32_t GetCapacity() const { return capacity_; }
  // Moves on every change of the items (added, inserted, removed, emptied), so that what was
  // worked out from them can tell it is stale.
  uint64_t Generation() const { return generation_; }

 private:
  T* data_ = nullptr;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace vaelmoor
