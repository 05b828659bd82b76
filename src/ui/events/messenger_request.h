#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/code_page_fonts.h"
#include "net/messenger_name_request.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

// Sends a request by its route: the sender family, or the copy that goes only while a stage
// is loaded.
template <uint16_t Id, size_t N>
void SendMessengerRequest(const std::array<uint8_t, N>& m) {
  static_assert(N == static_cast<size_t>(MessengerRequest(Id).length));
  if constexpr (MessengerRequest(Id).route == MessengerRoute::kCopy)
    GetMessengerServer().SendCopyMsg<Id>(m.data());
  else
    GetMessengerServer().SendMsg<Id>(m.data());
}

// A request whose only field is a name at offset 2 (20 bytes, whole characters, NUL-ended).
template <uint16_t Id>
void SendNameRequest(std::u16string_view name) {
  SendMessengerRequest<Id>(NewNameRequest<Id>(ClientCodePage, name));
}

// Two names as the client compares them: letters without regard to case.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace vaelmoor
