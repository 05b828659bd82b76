#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The messenger's war score and banner messages reach the guild war board; on theme 103 they
// are ignored.
class GuildWarBoard final {
 public:
  bool WarMessagesIgnoredHere();
  void SetNames(const std::u16string& name1, const std::u16string& name2);
  void SetScores(int32_t score1, int32_t score2);
  void AnnounceWin(const std::u16string& own, const std::u16string& opponent);
  void AnnounceEnd(const std::u16string& name);
};

}  // namespace vaelmoor
