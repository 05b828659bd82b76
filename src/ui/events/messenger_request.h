#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "net/messenger_server.h"
#include "net/wire_bytes.h"

namespace vaelmoor {

// A messenger request as the dialog handlers build it: zero-filled to its size, its id first,
// then the defaults its initialiser writes.
template <uint16_t Id>
std::array<uint8_t, MessengerRequest(Id).length> NewMessengerRequest() {
  std::array<uint8_t, MessengerRequest(Id).length> m{};
  PutLe16(m.data(), Id);
  if constexpr (Id == 3120 || Id == 3309 || Id == 3800) PutLe32(m.data() + 4, 0xFFFFFFFFu);
  if constexpr (Id == 3216) PutLe32(m.data() + 4, 4);
  if constexpr (Id == 3512) PutLe32(m.data() + 24, 0xFFFFFFFFu);
  if constexpr (Id == 3906) m[8] = 255;
  if constexpr (Id == 3908) m[2] = 255;
  if constexpr (Id == 3910) PutLe16(m.data() + 8, 0xFF00);
  return m;
}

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

// Two names as the client compares them: letters without regard to case.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace vaelmoor
