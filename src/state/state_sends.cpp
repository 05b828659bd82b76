#include "state/state_sends.h"

#include "field/field_server.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

std::vector<std::vector<uint8_t>>*& SendLog() {
  static std::vector<std::vector<uint8_t>>* log = nullptr;
  return log;
}

}  // namespace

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

void SendStateFixed20(const uint8_t* message) {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    if (message != nullptr) log->emplace_back(message, message + 20);
    return;
  }
  GetFieldServer().SendFixed20(message);
}

void SendStateMsg314() {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    std::vector<uint8_t> m(16, 0);
    WriteFieldMsgHeader(m.data(), 314, 16, 0);
    log->push_back(std::move(m));
    return;
  }
  GetFieldServer().SendMsg314(0);
}

void SendStateItemUse(const uint8_t* message16) {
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

bool SendStateMessengerMessage(const uint8_t* message, int32_t length) {
  if (message == nullptr || length < 2) return false;
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    log->emplace_back(message, message + length);
    return true;
  }
  CMessengerServer& messenger = GetMessengerServer();
  switch (GetLe16(message)) {
    case 3206:
      return length >= 22 && messenger.SendMsg<3206>(message);
    case 3208:
      return messenger.SendMsg<3208>(message);
    case 3220:
      if (length < 22) return false;
      messenger.SendCopyMsg<3220>(message);
      return true;
    case 3602:
      return length >= 22 && messenger.SendMsg<3602>(message);
    case 3919:
      return length >= 22 && messenger.SendMsg<3919>(message);
    case 3632:
      return length >= 222 && messenger.SendMsg<3632>(message);
    case 3204:
      if (length < 80) return false;
      messenger.SendCopyMsg<3204>(message);
      return true;
    default:
      return false;
  }
}

void SetStateSendLog(std::vector<std::vector<uint8_t>>* log) {
  SendLog() = log;
}

}  // namespace vaelmoor
