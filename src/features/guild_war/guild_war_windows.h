#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The own state's guild-war modes reach the guild war board: the pair of names and the start
// (kind 0) and end (kind 1) announcements; the war closes the party window (50400, its buttons
// 50402 and 50403 hidden, 36 high, the party-search rows of 71338 removed, the recruit menu
// closed) and the open chat window (hidden without the focus, its lines emptied).
class GuildWarWindows final {
 public:
  void CloseWarPartyWindows();
  void SetGuildWarPair(const std::u16string& own, const std::u16string& other);
  void AddGuildWarEntry(const std::u16string& own, const std::u16string& other, int32_t kind);
  void CloseMessengerWindow();
};

}  // namespace vaelmoor
