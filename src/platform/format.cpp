#include "platform/format.h"
namespace vaelmoor {
std::string FormatAV(std::string_view, std::span<const FormatArg>) {
  return {};
}
std::u16string FormatWV(std::u16string_view, std::span<const FormatArg>) {
  return {};
}
int FormatToBufferAV(char*, size_t, std::string_view, std::span<const FormatArg>) {
  return -1;
}
int FormatToBufferWV(char16_t*, size_t, std::u16string_view, std::span<const FormatArg>) {
  return -1;
}
}  // namespace vaelmoor
