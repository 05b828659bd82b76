#include "platform/ini_file.h"
namespace vaelmoor {
bool IniFile::Load(const std::filesystem::path&) {
  return false;
}
void IniFile::Parse(std::string_view) {}
std::string IniFile::Serialize() const {
  return {};
}
bool IniFile::Save(const std::filesystem::path&) const {
  return false;
}
std::optional<std::string> IniFile::Get(std::string_view, std::string_view) const {
  return std::nullopt;
}
void IniFile::Set(std::string_view, std::string_view, std::string_view) {}
void IniFile::AddSection(std::string_view) {}
bool IniFile::RemoveKey(std::string_view, std::string_view) {
  return false;
}
bool IniFile::RemoveSection(std::string_view) {
  return false;
}
bool IniFile::HasSection(std::string_view) const {
  return false;
}
std::vector<std::string> IniFile::SectionNames() const {
  return {};
}
std::vector<std::string> IniFile::KeyNames(std::string_view) const {
  return {};
}
std::string GetProfileString(std::string_view, std::string_view, std::string_view d,
                             const std::filesystem::path&, size_t) {
  return std::string(d);
}
std::u16string GetProfileStringW(std::u16string_view, std::u16string_view, std::u16string_view d,
                                 const std::filesystem::path&, size_t) {
  return std::u16string(d);
}
int32_t GetProfileInt(std::string_view, std::string_view, int32_t d, const std::filesystem::path&) {
  return d;
}
bool WriteProfileString(std::string_view, std::string_view, std::optional<std::string_view>,
                        const std::filesystem::path&) {
  return false;
}
bool WriteProfileStringW(std::u16string_view, std::u16string_view,
                         std::optional<std::u16string_view>, const std::filesystem::path&) {
  return false;
}
}  // namespace vaelmoor
