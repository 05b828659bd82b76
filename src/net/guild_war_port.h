#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The guild war as the folders before it ask: the messenger's war score and banner messages
// and the one map test they make first, the link's close, the own guild and castle war as the
// NPC scripts' buttons test them, and the windows the own state's war modes change. Main thread.
// Implemented by: features/
class GuildWarPort {
 public:
  virtual ~GuildWarPort() = default;
  // The war messages leave the board alone on this map (theme 103).
  virtual bool WarMessagesIgnoredHere() = 0;
  virtual void SetNames(const std::u16string& name1, const std::u16string& name2) = 0;
  virtual void SetScores(int32_t score1, int32_t score2) = 0;
  // The banners of a war's end: won by the own guild over the other, or lost by `name`'s guild.
  virtual void AnnounceWin(const std::u16string& own, const std::u16string& opponent) = 0;
  virtual void AnnounceEnd(const std::u16string& name) = 0;
  // The messenger link closed: the board and its banner queue start over.
  virtual void ResetGuildWarDisplay() = 0;
  // Guild index (negative: none), grade (10: master), alliance index (-1: none), the
  // alliance-leader flag, and the castle war's phase (0..5) and count.
  virtual int32_t GuildIndex() = 0;
  virtual int32_t GuildGrade() = 0;
  virtual int32_t AllianceIndex() = 0;
  virtual int32_t AllianceLeader() = 0;
  virtual uint8_t CastleWarPhase() = 0;
  virtual int16_t CastleWarCount() = 0;
  // The party dialog and its recruit controls hidden, 50402 and 50403 disabled, its field 36,
  // the rows of the party-search list kMessengerPartyList removed.
  virtual void CloseWarPartyWindows() = 0;
  virtual void SetGuildWarPair(const std::u16string& own, const std::u16string& other) = 0;
  virtual void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                                int32_t kind) = 0;
  // When open: the messenger window loses the focus and is hidden, its list 71545 emptied.
  virtual void CloseMessengerWindow() = 0;
};

// Installed until the owner installs its own: no map ignores the war messages, no board or
// windows are there, no guild, no alliance, no castle war.
class NullGuildWarPort final : public GuildWarPort {
 public:
  bool WarMessagesIgnoredHere() override { return false; }
  void SetNames(const std::u16string&, const std::u16string&) override {}
  void SetScores(int32_t, int32_t) override {}
  void AnnounceWin(const std::u16string&, const std::u16string&) override {}
  void AnnounceEnd(const std::u16string&) override {}
  void ResetGuildWarDisplay() override {}
  int32_t GuildIndex() override { return -1; }
  int32_t GuildGrade() override { return 0; }
  int32_t AllianceIndex() override { return -1; }
  int32_t AllianceLeader() override { return 0; }
  uint8_t CastleWarPhase() override { return 0; }
  int16_t CastleWarCount() override { return 0; }
  void CloseWarPartyWindows() override {}
  void SetGuildWarPair(const std::u16string&, const std::u16string&) override {}
  void AddGuildWarEntry(const std::u16string&, const std::u16string&, int32_t) override {}
  void CloseMessengerWindow() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGuildWarPort(GuildWarPort* port);
GuildWarPort& GetGuildWarPort();

}  // namespace vaelmoor
