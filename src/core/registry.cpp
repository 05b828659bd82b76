/*
 * Implements a registry key object that remembers a root and a path instead of a system handle.
 * Open and CreateKey store the two and set the open flag, the value methods pass them to the
 * platform's registry functions on each call, and Close drops the path. Without a successful Open
 * or CreateKey first, the value methods return 0.
 */
#include "core/registry.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace vaelmoor {

int32_t CRegistry::Open(RegistryRoot root, const char16_t* subKey) {
  // A second Open without a Close between fails and leaves the first key in place.
  if (open_ != 0 || subKey == nullptr || !RegistryKeyExists(root, subKey)) return 0;
  root_ = root;
  key_ = subKey;
  open_ = 1;
  return 1;
}

int32_t CRegistry::CreateKey(RegistryRoot root, const char16_t* subKey) {
  if (open_ != 0 || subKey == nullptr || !RegistryCreateKey(root, subKey)) return 0;
  root_ = root;
  key_ = subKey;
  open_ = 1;
  return 1;
}

int32_t CRegistry::Close() {
  if (open_ == 0) return 0;
  open_ = 0;
  key_.clear();
  return 1;
}

int32_t CRegistry::DeleteKey(RegistryRoot root, const char16_t* subKey) {
  return subKey != nullptr && RegistryDeleteKey(root, subKey) ? 1 : 0;
}

int32_t CRegistry::SetString(const char16_t* name, const char16_t* text) {
  if (open_ == 0 || name == nullptr || text == nullptr) return 0;
  const std::u16string_view t(text);
  const auto* bytes = reinterpret_cast<const uint8_t*>(t.data());
  // The size is in bytes, two for each UTF-16 unit: "abc" is stored as 6 bytes.
  return RegistrySetValue(root_, key_, name, RegistryValueType::String,
                          std::span<const uint8_t>(bytes, t.size() * sizeof(char16_t)))
             ? 1
             : 0;
}

int32_t CRegistry::SetMultiString(const char16_t* name, const uint8_t* data, uint32_t bytes) {
  if (open_ == 0 || name == nullptr || data == nullptr) return 0;
  // The bytes go on as given, so the caller lays out the strings and their terminators.
  return RegistrySetValue(root_, key_, name, RegistryValueType::MultiString,
                          std::span<const uint8_t>(data, bytes))
             ? 1
             : 0;
}

int32_t CRegistry::SetNumber(const char16_t* name, uint32_t value) {
  if (open_ == 0 || name == nullptr) return 0;
  return RegistrySetDword(root_, key_, name, value) ? 1 : 0;
}

int32_t CRegistry::QueryValue(const char16_t* name, uint8_t* buffer, uint32_t* bytes) {
  if (open_ == 0 || name == nullptr || bytes == nullptr) return 0;
  const std::optional<RegistryValue> value = RegistryQueryValue(root_, key_, name);
  if (!value) return 0;
  const auto size = static_cast<uint32_t>(value->data.size());
  // A null buffer is the way to ask for the size. The answer is still 0, but `*bytes` has been
  // set, whereas a value that was not found leaves it untouched.
  if (buffer == nullptr || size > *bytes) {
    *bytes = size;
    return 0;
  }
  std::copy(value->data.begin(), value->data.end(), buffer);
  *bytes = size;
  return 1;
}

int32_t CRegistry::QueryNumber(const char16_t* name, uint32_t* value) {
  if (open_ == 0 || name == nullptr || value == nullptr) return 0;
  const std::optional<RegistryValue> found = RegistryQueryValue(root_, key_, name);
  // Longer values pass too, and the stored type is not looked at.
  if (!found || found->data.size() < sizeof(uint32_t)) return 0;
  // The lowest byte comes first, whatever the machine's own order: 10 27 00 00 in hex reads as
  // 0x2710, which is 10000.
  const std::vector<uint8_t>& d = found->data;
  *value = static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 |
           static_cast<uint32_t>(d[2]) << 16 | static_cast<uint32_t>(d[3]) << 24;
  return 1;
}

int32_t CRegistry::DeleteValue(const char16_t* name) {
  if (open_ == 0 || name == nullptr) return 0;
  return RegistryDeleteValue(root_, key_, name) ? 1 : 0;
}

}  // namespace vaelmoor
