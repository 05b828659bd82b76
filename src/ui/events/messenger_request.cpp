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

}  // namespace vaelmoor
