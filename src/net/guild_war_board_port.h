#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the messenger's war score and banner messages hand to the guild war score board, and
// the one map test they make first. Main thread.
// Implemented by: features/
class GuildWarBoardPort {
 public:
  virtual ~GuildWarBoardPort() = default;
  // The war messages leave the board alone on this map (theme 103).
  virtual bool WarMessagesIgnoredHere() = 0;
  virtual void SetNames(const std::u16string& name1, const std::u16string& name2) = 0;
  virtual void SetScores(int32_t score1, int32_t score2) = 0;
  // The banners of a war's end: won by the own guild over the other, or lost by `name`'s guild.
  virtual void AnnounceWin(const std::u16string& own, const std::u16string& opponent) = 0;
  virtual void AnnounceEnd(const std::u16string& name) = 0;
};

// Installed until the owner installs its own: no map ignores them, and the board is not there.
class NullGuildWarBoardPort final : public GuildWarBoardPort {
 public:
  bool WarMessagesIgnoredHere() override { return false; }
  void SetNames(const std::u16string&, const std::u16string&) override {}
  void SetScores(int32_t, int32_t) override {}
  void AnnounceWin(const std::u16string&, const std::u16string&) override {}
  void AnnounceEnd(const std::u16string&) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGuildWarBoardPort(GuildWarBoardPort* port);
GuildWarBoardPort& GetGuildWarBoardPort();

}  // namespace vaelmoor
