/*
 * Each call is appended to the list matching its kind, so order is kept within names, scores, wins
 * or ends but not between them. Construction registers the object through SetGuildWarBoardPort and
 * destruction passes null, so the object must outlive the code under test that calls the port.
 */
#pragma once

// Records what the messenger's war messages hand to the guild war board; installs itself while
// it lives.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/guild_war_board_port.h"

namespace vaelmoor::test {

class GuildWarBoardPortFake final : public GuildWarBoardPort {
 public:
  GuildWarBoardPortFake() { SetGuildWarBoardPort(this); }
  ~GuildWarBoardPortFake() override { SetGuildWarBoardPort(nullptr); }
  bool WarMessagesIgnoredHere() override { return ignored; }
  void SetNames(const std::u16string& name1, const std::u16string& name2) override {
    names.emplace_back(name1, name2);
  }
  void SetScores(int32_t score1, int32_t score2) override { scores.emplace_back(score1, score2); }
  void AnnounceWin(const std::u16string& own, const std::u16string& opponent) override {
    wins.emplace_back(own, opponent);
  }
  void AnnounceEnd(const std::u16string& name) override { ends.push_back(name); }

  // Answers WarMessagesIgnoredHere and nothing more: the recording methods still append while it
  // is true, which shows whether a caller respected the answer.
  bool ignored = false;
  std::vector<std::pair<std::u16string, std::u16string>> names;
  std::vector<std::pair<int32_t, int32_t>> scores;
  std::vector<std::pair<std::u16string, std::u16string>> wins;
  std::vector<std::u16string> ends;
};

}  // namespace vaelmoor::test
