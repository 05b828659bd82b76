#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/char_select_messages.h"
#include "platform/socket_tcp.h"
#include "world/login_server.h"
#include "world/message_record.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The sample world's character-select server on 127.0.0.1, on every channel port the login
// server hands out. It cuts field-header messages (marker, type, size) strictly, records each
// one (in memory and, with a record path, one line per message as LoginTestServer writes them;
// the payload is the whole message), and answers: the list request (8) with the account's
// list (9), the creation mode (11, mode 1) and the create request (10) with the create answer
// (11), the name check (12) with its answer (13), the delete request (14) with the delete
// answer (15) and the page request (1030) with the page (1031). The characters live as long as
// the server runs.
//
// Threading: one worker accepts on every port and serves one connection at a time per
// connection thread; the public calls are safe from any thread. Bounded by Stop() and
// `lifetime_ms`.
class CharSelectTestServer {
 public:
  CharSelectTestServer(std::vector<uint16_t> ports, std::filesystem::path record_path,
                       uint32_t lifetime_ms, const WorldSettings& settings = GetWorldSettings());
  ~CharSelectTestServer();
  CharSelectTestServer(const CharSelectTestServer&) = delete;
  CharSelectTestServer& operator=(const CharSelectTestServer&) = delete;

  // True when every port listens.
  bool ok() const { return ok_; }
  std::vector<uint16_t> ports() const;
  void Stop();
  bool finished() const { return finished_.load(); }

  std::vector<ReceivedMessage> Messages() const { return record_.Messages(); }
  // The message types received so far, in order.
  std::vector<uint16_t> Types() const { return record_.Types(); }
  bool WaitForType(uint16_t type, uint32_t timeout_ms) const {
    return record_.WaitForType(type, timeout_ms);
  }
  // The account's twelve slots as they stand.
  std::array<CharListEntry, 12> Slots() const;
  // The character of that name in the slots as they stand, as FindCharacter finds it.
  std::optional<CharListEntry> Character(const std::string& name) const;

  // The answer to `request` (a whole message) for the slots, which a create or delete changes;
  // empty when the request gets none. Exposed for the tests.
  static std::vector<uint8_t> AnswerTo(const std::vector<uint8_t>& request,
                                       std::array<CharListEntry, 12>& slots,
                                       const WorldSettings& settings);
  static std::array<CharListEntry, 12> EmptySlots(const WorldSettings& settings);
  // Where a list entry's worn items keep the creation's choices.
  static constexpr size_t kWeaponItem = 0;
  static constexpr size_t kCostumeItem = 1;
  static constexpr size_t kEyesItem = 5;
  static constexpr size_t kHairItem = 8;
  // The held slot whose name is `name` (compared as the create request stores it, cut to 19
  // bytes); nothing for an empty name or when no held slot carries it.
  static std::optional<CharListEntry> FindCharacter(const std::array<CharListEntry, 12>& slots,
                                                    const std::string& name);

 private:
  void Serve();
  void ServeConnection(SocketHandle peer, int32_t connection);

  std::vector<SocketHandle> listeners_;
  bool ok_ = true;
  uint32_t lifetime_ms_;
  WorldSettings settings_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  mutable std::mutex mutex_;
  std::array<CharListEntry, 12> slots_;
  MessageRecord record_;
  std::thread worker_;
};

}  // namespace vaelmoor::world
