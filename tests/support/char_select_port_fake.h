/*
 * Records what is passed to the character selection, as counters where only the call matters and
 * as lists where the value does. The class does not register itself, so the test has to connect
 * it. Nothing recorded feeds back into the answers: SelectedChannelAddress and SelectedChannelPort
 * read address and port, which no call here changes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/char_select_port.h"

namespace vaelmoor::test {

// Records what the links hand to the character selection; answers the selected address and
// port set.
class CharSelectPortFake : public CharSelectPort {
 public:
  void Create() override { ++creates; }
  void TakeServerList(const std::map<int, std::unique_ptr<GroupInfo>>& groups,
                      const std::array<uint8_t, 13>& order) override {
    // The groups stay with the caller and their unique_ptr values cannot be copied, so only their
    // number is kept.
    server_list_sizes.push_back(groups.size());
    orders.push_back(order);
  }
  void SetSelectedChannel(const std::string& address, uint32_t port, uint32_t) override {
    // The parameters hide the members of the same name, so address and port keep the test's
    // values. Host alpha with port 7000 is logged as "alpha:7000".
    selections.push_back(address + ":" + std::to_string(port));
  }
  void ClearPendingSelection() override { ++clears; }
  void CopyChannelTable(const uint8_t* message, int32_t length) override {
    // length must not be negative and message must hold that many bytes; a length of 0 stores an
    // empty table.
    tables.emplace_back(message, message + length);
  }
  void SecondPasswordState(uint8_t state) override { second_password_states.push_back(state); }
  void SecondPasswordAccepted() override { ++second_password_accepts; }
  std::string SelectedChannelAddress() override { return address; }
  uint16_t SelectedChannelPort() override { return port; }
  void OnCharList(const uint8_t*) override { ++lists; }
  void OnCharCreated(const uint8_t*) override { ++created; }
  void OnCreateRefused() override { ++refused; }
  void OnNameCheck(bool accepted) override { name_checks.push_back(accepted); }
  void OnCharDeleted(const uint8_t*, int32_t page) override { deleted_pages.push_back(page); }
  void OnCharPage(const uint8_t*) override { ++page_answers; }

  int creates = 0;
  std::vector<size_t> server_list_sizes;
  std::vector<std::array<uint8_t, 13>> orders;
  std::vector<std::string> selections;
  int clears = 0;
  std::vector<std::vector<uint8_t>> tables;
  std::vector<uint8_t> second_password_states;
  int second_password_accepts = 0;
  std::string address;
  uint16_t port = 0;
  int lists = 0;
  int created = 0;
  int refused = 0;
  std::vector<bool> name_checks;
  std::vector<int32_t> deleted_pages;
  int page_answers = 0;
};

}  // namespace vaelmoor::test
