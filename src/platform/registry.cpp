#include "platform/registry.h"
namespace vaelmoor {
void SetRegistryFile(const std::filesystem::path&) {}
std::filesystem::path RegistryFile() {
  return "UserData/registry.ini";
}
bool RegistryCreateKey(RegistryRoot, std::u16string_view) {
  return false;
}
bool RegistryKeyExists(RegistryRoot, std::u16string_view) {
  return false;
}
bool RegistryDeleteKey(RegistryRoot, std::u16string_view) {
  return false;
}
bool RegistrySetValue(RegistryRoot, std::u16string_view, std::u16string_view, RegistryValueType,
                      std::span<const uint8_t>) {
  return false;
}
std::optional<RegistryValue> RegistryQueryValue(RegistryRoot, std::u16string_view,
                                                std::u16string_view) {
  return std::nullopt;
}
bool RegistryDeleteValue(RegistryRoot, std::u16string_view, std::u16string_view) {
  return false;
}
bool RegistrySetString(RegistryRoot, std::u16string_view, std::u16string_view,
                       std::u16string_view) {
  return false;
}
std::optional<std::u16string> RegistryGetString(RegistryRoot, std::u16string_view,
                                                std::u16string_view) {
  return std::nullopt;
}
bool RegistrySetDword(RegistryRoot, std::u16string_view, std::u16string_view, uint32_t) {
  return false;
}
std::optional<uint32_t> RegistryGetDword(RegistryRoot, std::u16string_view, std::u16string_view) {
  return std::nullopt;
}
bool AddFirewallException(std::u16string_view, std::u16string_view) {
  return true;
}
}  // namespace vaelmoor
