/*
 * Builds complete message buffers from typed names, returned by value so the caller owns the
 * bytes; the two messenger messages leave their layout to the shared request builders.
 */
#include "stage/stage_name_messages.h"

#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "net/messenger_letters.h"
#include "net/messenger_name_request.h"
#include "net/messenger_server.h"
#include "stage/chat_line.h"

namespace vaelmoor {
namespace {

void PutName(uint8_t* at, std::u16string_view name, size_t max_bytes) {
  // Copies just the converted bytes and adds no terminator, so the field must already be zero
  // behind them.
  const std::string narrow = NarrowWithin(ClientCodePage, name, max_bytes);
  std::memcpy(at, narrow.data(), narrow.size());
}

}  // namespace

std::array<uint8_t, 36> FollowRequestMessage(uint8_t slot, std::u16string_view name) {
  FieldMsg593 request;
  request.Init().SetSlot(slot);
  PutName(request.NameBytes().data(), name, FieldMsg593::kNameCount);
  // The return compiles only while kSize is 36.
  std::array<uint8_t, FieldMsg593::kSize> m{};
  std::memcpy(m.data(), request.data(), m.size());
  return m;
}

std::array<uint8_t, 22> MemberNameMessage(std::u16string_view name) {
  return NewNameRequest<3206>(ClientCodePage, name);
}

std::array<uint8_t, 536> FriendMemoMessage(std::u16string_view to, std::u16string_view memo) {
  return NewLetterRequest(0, to, memo);
}

}  // namespace vaelmoor
