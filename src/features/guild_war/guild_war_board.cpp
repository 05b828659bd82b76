/*
 * Hands the war's names, scores and closing banners to the shared GuildWarUI and keeps no state of
 * its own. The forwarding methods do not test the theme themselves, so a caller has to ask
 * WarMessagesIgnoredHere first.
 */
#include "features/guild_war/guild_war_board.h"

#include "features/guild_war/guild_war_ui.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool GuildWarBoard::WarMessagesIgnoredHere() {
  return GetStageState().CurrentTheme == 103;
}

void GuildWarBoard::SetNames(const std::u16string& name1, const std::u16string& name2) {
  GetGuildWarUI().SetNames(name1, name2);
}

void GuildWarBoard::SetScores(int32_t score1, int32_t score2) {
  GetGuildWarUI().SetScores(score1, score2);
}

void GuildWarBoard::AnnounceWin(const std::u16string& own, const std::u16string& opponent) {
  GetGuildWarUI().QueueKind2(own, opponent);
}

void GuildWarBoard::AnnounceEnd(const std::u16string& name) {
  GetGuildWarUI().QueueKind3(name);
}

}  // namespace vaelmoor
