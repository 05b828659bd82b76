/*
 * Sends the own state's messages through the field server, the UDP client or the messenger link.
 * Each sender first looks at the shared log pointer: while it is set, the bytes are copied there
 * and nothing reaches a connection. SetStateSendLog switches between the two for all senders at
 * once.
 */
#include "state/state_sends.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// Returns the pointer by reference so that SetStateSendLog can assign through it; it starts as
// null, which means real sending.
std::vector<std::vector<uint8_t>>*& SendLog() {
  static std::vector<std::vector<uint8_t>>* log = nullptr;
  return log;
}

}  // namespace

// While logging, a null message or negative length gives -3 and appends nothing; a length of 0
// appends an empty entry and returns 0.
int32_t SendStateMessage(const uint8_t* message, int32_t length) {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    if (message == nullptr || length < 0) return -3;
    log->emplace_back(message, message + length);
    return length;
  }
  return GetFieldServer().SendPacket(message, length);
}

int32_t SendStateRaw(const uint8_t* message, int32_t length) {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    if (message == nullptr || length < 0) return -3;
    log->emplace_back(message, message + length);
    return length;
  }
  return GetFieldServer().Send(message, length);
}

// Exactly 20 bytes are read from the message, so the buffer must hold at least that many.
void SendStateFixed20(const uint8_t* message) {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    if (message != nullptr) log->emplace_back(message, message + 20);
    return;
  }
  GetFieldServer().SendFixed20(message);
}

void SendStateMsg314() {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    // Builds the message here because the caller passes no bytes to copy into the log.
    const FieldMsg314 m = BuildFieldMsg314(0);
    log->emplace_back(m.data(), m.data() + FieldMsg314::kSize);
    return;
  }
  GetFieldServer().SendMsg314(0);
}

void SendStateItemUse(const uint8_t* message16) {
  // Tested ahead of the log branch, so null is ignored in both modes.
  if (message16 == nullptr) return;
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    log->emplace_back(message16, message16 + 16);
    return;
  }
  GetFieldServer().SendItemUse(message16);
}

void SendStateToParty(const uint8_t* message32) {
  if (message32 == nullptr) return;
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    log->emplace_back(message32, message32 + 32);
    return;
  }
  GetUdpClient().SendToParty(message32);
}

// The route and length are looked up at compile time, so an id that is not a messenger request
// fails to build.
template <uint16_t Id>
bool SendStateMessengerMessage(const uint8_t* message) {
  constexpr MessengerRequestShape kShape = MessengerRequest(Id);
  static_assert(kShape.route != MessengerRoute::kNone, "not a messenger request");
  if (message == nullptr) return false;
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    // Logged as the link sends it: the id over the caller's first two bytes.
    std::vector<uint8_t> sent(message, message + kShape.length);
    // Changes only the copy; the caller's buffer keeps its first two bytes.
    PutLe16(sent.data(), Id);
    log->push_back(std::move(sent));
    return true;
  }
  CMessengerServer& messenger = GetMessengerServer();
  // The copy route yields no result to pass on, so it reports true; the other route returns what
  // SendMsg answers.
  if constexpr (kShape.route == MessengerRoute::kCopy) {
    messenger.SendCopyMsg<Id>(message);
    return true;
  } else {
    return messenger.SendMsg<Id>(message);
  }
}

// The template body lives in this source file, so each id used elsewhere needs a line here or the
// program will not link.
template bool SendStateMessengerMessage<3204>(const uint8_t*);
template bool SendStateMessengerMessage<3206>(const uint8_t*);
template bool SendStateMessengerMessage<3208>(const uint8_t*);
template bool SendStateMessengerMessage<3220>(const uint8_t*);
template bool SendStateMessengerMessage<3602>(const uint8_t*);
template bool SendStateMessengerMessage<3632>(const uint8_t*);
template bool SendStateMessengerMessage<3919>(const uint8_t*);

// The log is borrowed, not owned: it must outlive its use here, and null has to be set before it
// is destroyed.
void SetStateSendLog(std::vector<std::vector<uint8_t>>* log) {
  SendLog() = log;
}

}  // namespace vaelmoor
