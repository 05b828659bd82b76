#include "platform/wide_text.h"
namespace vaelmoor {
std::u16string Utf8ToUtf16(std::string_view) {
  return {};
}
std::string Utf16ToUtf8(std::u16string_view) {
  return {};
}
int32_t WToI(std::u16string_view) {
  return 0;
}
int32_t AToI(std::string_view) {
  return 0;
}
double WToF(std::u16string_view) {
  return 0;
}
double AToF(std::string_view) {
  return 0;
}
int WcsICmp(std::u16string_view, std::u16string_view) {
  return 0;
}
int StrICmp(std::string_view, std::string_view) {
  return 0;
}
size_t WcsLen(const char16_t*) {
  return 0;
}
std::vector<std::u16string> ScanWords(std::u16string_view, size_t, size_t) {
  return {};
}
std::vector<std::string> ScanWords(std::string_view, size_t, size_t) {
  return {};
}
}  // namespace vaelmoor
