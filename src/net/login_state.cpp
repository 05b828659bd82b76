#include "net/login_state.h"

namespace vaelmoor {

std::atomic<uint8_t> LaunchLineRefresh{1};
std::atomic<uint16_t> LoginNumber{0};
std::atomic<uint8_t> LoginRequestSent{0};
std::atomic<uint8_t> SecondPasswordState{0};
std::atomic<uint8_t> SecondPasswordConfirmed{0};
std::atomic<uint8_t> AccountState{0};
std::atomic<int32_t> LoginFailureCount{0};

std::string CharSelServerAddress;
std::string CharSelServerPort;
std::string MessengerServerAddress;
std::string MessengerServerPort;
std::string AccountIdText;
std::string LaunchText1;
std::string LaunchText2;
std::string LaunchText4;
std::string WebCookieText;
std::string KeptPasswordProof;
std::atomic<uint32_t> KeptProofMask{0};

std::atomic<uint8_t> StageReentryPending{0};
std::atomic<uint8_t> StageReentryStep{0};
std::atomic<uint8_t> StageReentryByte{0};
std::atomic<uint8_t> MessengerEnabled{1};
std::atomic<uint32_t> MessengerRetryTime{0};
std::atomic<int32_t> DisconnectReason{0};

void ResetLoginState() {
  AccountLevel = 0;
  LaunchLineRefresh = 1;
  LoginNumber = 0;
  LoginRequestSent = 0;
  SecondPasswordState = 0;
  SecondPasswordConfirmed = 0;
  AccountState = 0;
  LoginFailureCount = 0;
  CharSelServerAddress.clear();
  CharSelServerPort.clear();
  MessengerServerAddress.clear();
  MessengerServerPort.clear();
  AccountIdText.clear();
  LaunchText1.clear();
  LaunchText2.clear();
  LaunchText4.clear();
  WebCookieText.clear();
  KeptPasswordProof.clear();
  KeptProofMask = 0;
  StageReentryPending = 0;
  StageReentryStep = 0;
  StageReentryByte = 0;
  MessengerEnabled = 1;
  MessengerRetryTime = 0;
  DisconnectReason = 0;
}

std::string CutToPlace(std::string_view text, size_t capacity) {
  if (capacity == 0) return std::string();
  const size_t keep = text.find('\0');
  text = text.substr(0, keep);
  return std::string(text.substr(0, capacity - 1));
}

}  // namespace vaelmoor
