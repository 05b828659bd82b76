/*
 * Lets code that knows only GuildWarPort reach the guild war features. Each call goes unchanged to
 * one of four members: names, scores and announcements to the board, the reset to the display,
 * guild, alliance and castle war values to the script adapter, and window changes to the windows
 * object. No call is checked, combined or remembered here, so any rule about order or arguments
 * belongs to the member that receives it.
 */
#pragma once

#include "features/guild_war/guild_war_board.h"
#include "features/guild_war/guild_war_display.h"
#include "features/guild_war/guild_war_windows.h"
#include "features/guild_war/script_guild_adapter.h"
#include "net/guild_war_port.h"

namespace vaelmoor {

// The guild war's answers to the folders before it: the score board, the display's reset, the
// own guild for the NPC scripts and the windows the war modes change.
class GuildWarAdapter final : public GuildWarPort {
 public:
  bool WarMessagesIgnoredHere() override { return board_.WarMessagesIgnoredHere(); }
  void SetNames(const std::u16string& name1, const std::u16string& name2) override {
    board_.SetNames(name1, name2);
  }
  void SetScores(int32_t score1, int32_t score2) override { board_.SetScores(score1, score2); }
  void AnnounceWin(const std::u16string& own, const std::u16string& opponent) override {
    board_.AnnounceWin(own, opponent);
  }
  void AnnounceEnd(const std::u16string& name) override { board_.AnnounceEnd(name); }
  void ResetGuildWarDisplay() override { display_.ResetGuildWarDisplay(); }
  int32_t GuildIndex() override { return guild_.GuildIndex(); }
  int32_t GuildGrade() override { return guild_.GuildGrade(); }
  int32_t AllianceIndex() override { return guild_.AllianceIndex(); }
  int32_t AllianceLeader() override { return guild_.AllianceLeader(); }
  uint8_t CastleWarPhase() override { return guild_.CastleWarPhase(); }
  int16_t CastleWarCount() override { return guild_.CastleWarCount(); }
  void CloseWarPartyWindows() override { windows_.CloseWarPartyWindows(); }
  // The two strings have the same type, so exchanging them would still compile and would swap the
  // sides.
  void SetGuildWarPair(const std::u16string& own, const std::u16string& other) override {
    windows_.SetGuildWarPair(own, other);
  }
  void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                        int32_t kind) override {
    windows_.AddGuildWarEntry(own, other, kind);
  }
  void CloseMessengerWindow() override { windows_.CloseMessengerWindow(); }

 private:
  // Held by value, the four live as long as the adapter; they are built in this order and
  // destroyed in reverse.
  GuildWarBoard board_;
  GuildWarDisplay display_;
  ScriptGuildAdapter guild_;
  GuildWarWindows windows_;
};

}  // namespace vaelmoor
