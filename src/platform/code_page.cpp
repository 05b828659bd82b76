#include "platform/code_page.h"
namespace vaelmoor {
bool IsSupportedCodePage(uint32_t) {
  return false;
}
std::u16string MultiByteToWide(uint32_t, std::string_view, bool*) {
  return {};
}
std::string WideToMultiByte(uint32_t, std::u16string_view, bool*) {
  return {};
}
bool IsDbcsLeadByte(uint32_t, uint8_t) {
  return false;
}
std::string_view CutToByteLimit(uint32_t, std::string_view t, size_t) {
  return t;
}
void SetServiceCodePage(uint32_t) {}
uint32_t ServiceCodePage() {
  return 949;
}
}  // namespace vaelmoor
