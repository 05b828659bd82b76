#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"

namespace vaelmoor {

// A request whose only field is a name at 2 (a 20-byte field): the name in `code_page`, cut on a
// whole character to 19 bytes and its terminator. The one builder of every name request, whatever
// its sender.
template <uint16_t Id>
std::array<uint8_t, 22> NewNameRequest(uint32_t code_page, std::u16string_view name) {
  auto m = NewMessengerRequest<Id>();
  static_assert(std::tuple_size_v<decltype(m)> == 22, "not a name request");
  PutCodePageField(m.data() + 2, 20, code_page, name);
  return m;
}

// An answer naming the one who asked (3207, 3604): the u32 answer at 4 and the name's bytes at 8,
// as the sender narrowed them, at most 19 and a terminator.
template <uint16_t Id>
std::array<uint8_t, 28> NewNamedAnswer(uint32_t answer, std::string_view name) {
  auto m = NewMessengerRequest<Id>();
  static_assert(std::tuple_size_v<decltype(m)> == 28, "not a named answer");
  PutLe32(m.data() + 4, answer);
  name = name.substr(0, 19);
  std::copy(name.begin(), name.end(), m.begin() + 8);
  return m;
}

}  // namespace vaelmoor
