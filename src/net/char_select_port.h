#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vaelmoor {

struct GroupInfo;

// What the login and character-select links hand to the character selection chapter. Main
// thread (receive steps), except the selected address and port, which the connection thread
// reads while the chapter waits for it.
// Implemented by: charselect/
class CharSelectPort {
 public:
  virtual ~CharSelectPort() = default;
  // Builds the chapter (after the launcher answer).
  virtual void Create() = 0;
  virtual void TakeServerList(const std::map<int, std::unique_ptr<GroupInfo>>& groups,
                              const std::array<uint8_t, 13>& order) = 0;
  // The selection answer: the channel's address, port and second word.
  virtual void SetSelectedChannel(const std::string& address, uint32_t port,
                                  uint32_t second_word) = 0;
  virtual void ClearPendingSelection() = 0;
  // The raw channel table message (header and 216 records), as received.
  virtual void CopyChannelTable(const uint8_t* message, int32_t length) = 0;
  virtual void SecondPasswordState(uint8_t state) = 0;
  virtual void SecondPasswordAccepted() = 0;
  // Address text and port of the selected server and channel record.
  virtual std::string SelectedChannelAddress() = 0;
  virtual uint16_t SelectedChannelPort() = 0;
  // Character-select messages, each given the whole message as received.
  virtual void OnCharList(const uint8_t* message) = 0;
  virtual void OnCharCreated(const uint8_t* message) = 0;
  virtual void OnCreateRefused() = 0;
  virtual void OnNameCheck(bool accepted) = 0;
  virtual void OnCharDeleted(const uint8_t* message, int32_t page) = 0;
  virtual void OnCharPage(const uint8_t* message) = 0;
};

// Installed until the chapter installs its own: nothing is shown or kept, no address (empty)
// and port 0.
class NullCharSelectPort final : public CharSelectPort {
 public:
  void Create() override {}
  void TakeServerList(const std::map<int, std::unique_ptr<GroupInfo>>&,
                      const std::array<uint8_t, 13>&) override {}
  void SetSelectedChannel(const std::string&, uint32_t, uint32_t) override {}
  void ClearPendingSelection() override {}
  void CopyChannelTable(const uint8_t*, int32_t) override {}
  void SecondPasswordState(uint8_t) override {}
  void SecondPasswordAccepted() override {}
  std::string SelectedChannelAddress() override { return {}; }
  uint16_t SelectedChannelPort() override { return 0; }
  void OnCharList(const uint8_t*) override {}
  void OnCharCreated(const uint8_t*) override {}
  void OnCreateRefused() override {}
  void OnNameCheck(bool) override {}
  void OnCharDeleted(const uint8_t*, int32_t) override {}
  void OnCharPage(const uint8_t*) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetCharSelectPort(CharSelectPort* port);
CharSelectPort& GetCharSelectPort();

}  // namespace vaelmoor
