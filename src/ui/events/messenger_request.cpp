#include "ui/events/messenger_request.h"

#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "platform/code_page.h"
#include "stage/chat_line.h"

namespace vaelmoor {

bool PutMessengerText(uint8_t* field, size_t width, std::u16string_view text) {
  if (field == nullptr || width == 0) return false;
  std::memset(field, 0, width);
  const std::string narrow = NarrowWithin(ClientCodePage, text, width - 1);
  std::memcpy(field, narrow.data(), narrow.size());
  return WideToMultiByte(ClientCodePage, text).size() == narrow.size();
}

bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  for (size_t k = 0; k < a.size(); ++k)
    if (fold(a[k]) != fold(b[k])) return false;
  return true;
}

}  // namespace vaelmoor
