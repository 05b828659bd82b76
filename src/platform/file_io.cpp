#include "platform/file_io.h"
namespace vaelmoor {
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path&, std::string*) {
  return std::nullopt;
}
bool WriteFileAtomic(const std::filesystem::path&, std::span<const uint8_t>, std::string*) {
  return false;
}
bool WriteFileAtomic(const std::filesystem::path&, std::string_view, std::string*) {
  return false;
}
TextFile::~TextFile() {}
TextFile::TextFile(TextFile&&) noexcept {}
TextFile& TextFile::operator=(TextFile&&) noexcept {
  return *this;
}
bool TextFile::Open(const std::filesystem::path&, Mode, LineEnds) {
  return false;
}
void TextFile::Close() {}
bool TextFile::Write(std::string_view) {
  return false;
}
bool TextFile::WriteBytes(std::span<const uint8_t>) {
  return false;
}
bool TextFile::Flush() {
  return false;
}
bool TextFile::ReadLine(std::string&) {
  return false;
}
std::string TextFile::ReadAll() {
  return {};
}
int TextFile::NextByte() {
  return -1;
}
}  // namespace vaelmoor
