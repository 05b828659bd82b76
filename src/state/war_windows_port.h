#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The windows the messenger war state changes: the party and party-search dialogs when a war
// starts, the guild-war window's pair of names and its entries, and the messenger window that
// the end-of-war command closes. Implemented by the stage's windows; main thread.
// Implemented by: features/
class WarWindowsPort {
 public:
  virtual ~WarWindowsPort() = default;
  // The party dialog and its recruit controls hidden, 50402 and 50403 disabled, its field 36,
  // the rows of the party-search list kMessengerPartyList removed.
  virtual void CloseWarPartyWindows() = 0;
  virtual void SetGuildWarPair(const std::u16string& own, const std::u16string& other) = 0;
  virtual void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                                int32_t kind) = 0;
  // When open: the messenger window loses the focus and is hidden, its list 71545 emptied.
  virtual void CloseMessengerWindow() = 0;
};

// No windows: nothing shown or hidden.
class NullWarWindowsPort final : public WarWindowsPort {
 public:
  void CloseWarPartyWindows() override {}
  void SetGuildWarPair(const std::u16string&, const std::u16string&) override {}
  void AddGuildWarEntry(const std::u16string&, const std::u16string&, int32_t) override {}
  void CloseMessengerWindow() override {}
};

// Null restores the null implementation; the port is not owned.
void SetWarWindowsPort(WarWindowsPort* port);
WarWindowsPort& GetWarWindowsPort();

}  // namespace vaelmoor
