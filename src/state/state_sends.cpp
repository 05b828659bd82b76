#include "state/state_sends.h"

#include "field/field_server.h"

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

void SendStateFixed20(const uint8_t* message) {
  if (std::vector<std::vector<uint8_t>>* log = SendLog()) {
    if (message != nullptr) log->emplace_back(message, message + 20);
    return;
  }
  GetFieldServer().SendFixed20(message);
}

void SetStateSendLog(std::vector<std::vector<uint8_t>>* log) {
  SendLog() = log;
}

}  // namespace vaelmoor
