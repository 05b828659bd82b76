#pragma once

#include "net/guild_war_board_port.h"

namespace vaelmoor {

// The messenger's war score and banner messages reach the guild war board; on theme 103 they
// are ignored.
class GuildWarBoard final : public GuildWarBoardPort {
 public:
  bool WarMessagesIgnoredHere() override;
  void SetNames(const std::u16string& name1, const std::u16string& name2) override;
  void SetScores(int32_t score1, int32_t score2) override;
  void AnnounceWin(const std::u16string& own, const std::u16string& opponent) override;
  void AnnounceEnd(const std::u16string& name) override;
};

}  // namespace vaelmoor
