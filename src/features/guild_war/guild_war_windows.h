#pragma once

#include "state/war_windows_port.h"

namespace vaelmoor {

// The own state's guild-war modes reach the guild war board: the pair of names and the start
// (kind 0) and end (kind 1) announcements. The party and messenger window closes are not
// answered here yet.
class GuildWarWindows final : public WarWindowsPort {
 public:
  void CloseWarPartyWindows() override {}
  void SetGuildWarPair(const std::u16string& own, const std::u16string& other) override;
  void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                        int32_t kind) override;
  void CloseMessengerWindow() override {}
};

}  // namespace vaelmoor
