/*
 * Captures guild war window requests so that a test can compare them with what it expected. Close
 * requests are counted, the war pair is overwritten by the latest call, and entries pile up in
 * call order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/war_windows_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records what the war state asks of the windows.
class WarWindowsPortFake final : public WarWindowsPort {
 public:
  // Filled by position in AddGuildWarEntry, so the member order must stay own, other, kind.
  struct Entry {
    std::u16string own;
    std::u16string other;
    int32_t kind;
  };
  WarWindowsPortFake() { SetWarWindowsPort(this); }
  // Clears the port instead of restoring an earlier one, so lifetimes of two fakes must not
  // overlap.
  ~WarWindowsPortFake() override { SetWarWindowsPort(nullptr); }
  WarWindowsPortFake(const WarWindowsPortFake&) = delete;
  WarWindowsPortFake& operator=(const WarWindowsPortFake&) = delete;

  void CloseWarPartyWindows() override { ++party_closed; }
  void SetGuildWarPair(const std::u16string& own, const std::u16string& other) override {
    pair_own = own;
    pair_other = other;
  }
  void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                        int32_t kind) override {
    entries.push_back({own, other, kind});
  }
  void CloseMessengerWindow() override { ++messenger_closed; }

  int32_t party_closed = 0;
  int32_t messenger_closed = 0;
  std::u16string pair_own;
  std::u16string pair_other;
  std::vector<Entry> entries;
};

}  // namespace vaelmoor::test
