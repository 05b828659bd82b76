#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/field_msg_header.h"
#include "net/messenger_server.h"

namespace vaelmoor {

// The field messages the own state sends (item use, ammunition load), through the field
// server's checked entry. Main thread.
int32_t SendStateMessage(const uint8_t* message, int32_t length);
// A message through the field server's plain sender (CFieldServer::Send).
int32_t SendStateRaw(const uint8_t* message, int32_t length);
// A 20-byte message through the field server's quiet sender (nothing while sends are blocked).
void SendStateFixed20(const uint8_t* message);

// The 16-byte ride message 314 with the value 0 (CFieldServer::SendMsg314).
void SendStateMsg314();

// The 16-byte item-use message through the field server's checked item use (SendItemUse).
void SendStateItemUse(const uint8_t* message16);
// The 32-byte party gauge message to the party members through the UDP relay.
void SendStateToParty(const uint8_t* message32);

// The messenger requests of the war and slash commands (3204, 3206, 3208, 3220, 3602, 3632,
// 3919) through the messenger link, which writes the id over the message's first two bytes;
// `message` holds the request's whole layout. False for a null message or when the link refuses.
template <uint16_t Id>
bool SendStateMessengerMessage(const uint8_t* message);
template <uint16_t Id, size_t N>
bool SendStateMessengerMessage(const std::array<uint8_t, N>& message) {
  static_assert(N == static_cast<size_t>(MessengerRequest(Id).length), "not the request's layout");
  return SendStateMessengerMessage<Id>(message.data());
}

// A named request (made with NewFieldMessage or NewUnnumberedFieldMessage) sent whole.
template <typename M>
int32_t SendStateRequest(const M& m) {
  return SendStateMessage(m.data(), M::kSize);
}

// While set, messages are appended here instead of being sent (tests). Null sends again.
void SetStateSendLog(std::vector<std::vector<uint8_t>>* log);

}  // namespace vaelmoor
