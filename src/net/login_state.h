#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/resettable_atomic.h"

namespace vaelmoor {

// Process-wide login values that the login, character-select and messenger links and the
// connection thread share with the shell and the chapters. Written by the main thread (answers)
// and the connection thread without a common lock: single values are atomics; texts are only
// written while the other thread does not read them (the chapters hand over by phases). They
// live in NetState (net/net_state.h); the names below refer to its members.
struct LoginState {
  ResettableAtomic<uint8_t> launchLineRefresh{1};
  ResettableAtomic<uint16_t> loginNumber{0};
  ResettableAtomic<uint8_t> loginRequestSent{0};
  ResettableAtomic<uint8_t> secondPasswordState{0};
  ResettableAtomic<uint8_t> secondPasswordConfirmed{0};
  ResettableAtomic<uint8_t> accountState{0};
  ResettableAtomic<int32_t> loginFailureCount{0};
  std::string charSelServerAddress;
  std::string charSelServerPort;
  std::string messengerServerAddress;
  std::string messengerServerPort;
  std::string accountIdText;
  std::string launchText1;
  std::string launchText2;
  std::string launchText4;
  std::string webCookieText;
  std::string keptPasswordProof;
  // The digest of the password for the login answer's launch line, kept once the password that
  // it was made from is wiped (PasswordDigestHex).
  std::string keptPasswordDigest;
  ResettableAtomic<uint32_t> keptProofMask{0};
  ResettableAtomic<uint8_t> messengerEnabled{1};
  ResettableAtomic<uint32_t> messengerRetryTime{0};
  ResettableAtomic<int32_t> disconnectReason{0};
};

// Non-zero: the launch line must be parsed again before the character-list request.
extern std::atomic<uint8_t>& LaunchLineRefresh;
extern std::atomic<uint16_t>& LoginNumber;
extern std::atomic<uint8_t>& LoginRequestSent;
extern std::atomic<uint8_t>& SecondPasswordState;
extern std::atomic<uint8_t>& SecondPasswordConfirmed;
extern std::atomic<uint8_t>& AccountState;
extern std::atomic<int32_t>& LoginFailureCount;

// Addresses from the agent server list answer, each at most 19 bytes.
extern std::string& CharSelServerAddress;
extern std::string& CharSelServerPort;
extern std::string& MessengerServerAddress;
extern std::string& MessengerServerPort;

// The account id in the client code page, sent in the character-list request.
extern std::string& AccountIdText;
// Launch texts 1, 2 and 4 and the web cookie of the login answer.
extern std::string& LaunchText1;
extern std::string& LaunchText2;
extern std::string& LaunchText4;
extern std::string& WebCookieText;

// What the re-login sends again: the password proof and its mask from the first login.
extern std::string& KeptPasswordProof;
extern std::atomic<uint32_t>& KeptProofMask;

// Stage re-entry through a fresh login is core's server move (`ServerMoveRequested`,
// `ServerMoveStep`, `ServerMoveSelectSent` in core/chapter_machine.h): the stage, the login
// answers and the chapter machine read one move.

extern std::atomic<uint8_t>& MessengerEnabled;
extern std::atomic<uint32_t>& MessengerRetryTime;
// Close code recorded when a server closed a link; 0 none.
extern std::atomic<int32_t>& DisconnectReason;

// Puts every value above and the account level back to their process-start state (tests, a
// fresh start-up).
void ResetLoginState();

// Copies `text` into a fixed place of `capacity` bytes: at most capacity - 1 bytes are kept.
std::string CutToPlace(std::string_view text, size_t capacity);

}  // namespace vaelmoor
