#include "platform/paths.h"
namespace vaelmoor {
std::optional<std::filesystem::path> ResolveDataPath(std::string_view) {
  return std::nullopt;
}
std::optional<std::filesystem::path> ResolveDataPath(std::u16string_view) {
  return std::nullopt;
}
void ClearPathCache() {}
std::string SafePathElement(std::string_view) {
  return {};
}
std::string SafePathElement(std::u16string_view) {
  return {};
}
bool IsPathInside(const std::filesystem::path&, const std::filesystem::path&) {
  return false;
}
}  // namespace vaelmoor
