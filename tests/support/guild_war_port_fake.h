/*
 * Commands from the code under test end up in lists, counters or the last stored pair, while
 * questions are answered straight from fields the test sets beforehand. The two sides are not
 * linked: no recorded command changes an answer. Construction puts the object in place through
 * SetGuildWarPort and destruction passes null, so a test creates it before running the code that
 * uses the port.
 */
#pragma once

// Records what the messenger's war messages, the link's close and the own state's war modes
// hand to the guild war, and answers the scripts' guild questions; installs itself while it
// lives.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/guild_war_port.h"

namespace vaelmoor::test {

class GuildWarPortFake final : public GuildWarPort {
 public:
  struct Entry {
    std::u16string own;
    std::u16string other;
    int32_t kind;
  };
  GuildWarPortFake() { SetGuildWarPort(this); }
  ~GuildWarPortFake() override { SetGuildWarPort(nullptr); }
  GuildWarPortFake(const GuildWarPortFake&) = delete;
  GuildWarPortFake& operator=(const GuildWarPortFake&) = delete;

  // The setters and announcements do not look at this answer, so a message recorded while ignored
  // is true means the caller went on regardless.
  bool WarMessagesIgnoredHere() override { return ignored; }
  void SetNames(const std::u16string& name1, const std::u16string& name2) override {
    names.emplace_back(name1, name2);
  }
  void SetScores(int32_t score1, int32_t score2) override { scores.emplace_back(score1, score2); }
  void AnnounceWin(const std::u16string& own, const std::u16string& opponent) override {
    wins.emplace_back(own, opponent);
  }
  void AnnounceEnd(const std::u16string& name) override { ends.push_back(name); }
  void ResetGuildWarDisplay() override { ++display_resets; }
  int32_t GuildIndex() override { return guild_index; }
  int32_t GuildGrade() override { return guild_grade; }
  int32_t AllianceIndex() override { return alliance_index; }
  int32_t AllianceLeader() override { return alliance_leader; }
  uint8_t CastleWarPhase() override { return castle_war_phase; }
  int16_t CastleWarCount() override { return castle_war_count; }
  void CloseWarPartyWindows() override { ++party_closed; }
  // Keeps the latest pair only, since each call overwrites both strings; two calls with different
  // names leave just the second. Entries added through AddGuildWarEntry accumulate instead.
  void SetGuildWarPair(const std::u16string& own, const std::u16string& other) override {
    pair_own = own;
    pair_other = other;
  }
  void AddGuildWarEntry(const std::u16string& own, const std::u16string& other,
                        int32_t kind) override {
    entries.push_back({own, other, kind});
  }
  void CloseMessengerWindow() override { ++messenger_closed; }

  bool ignored = false;
  std::vector<std::pair<std::u16string, std::u16string>> names;
  std::vector<std::pair<int32_t, int32_t>> scores;
  std::vector<std::pair<std::u16string, std::u16string>> wins;
  std::vector<std::u16string> ends;
  int32_t display_resets = 0;
  // Both indexes start at -1 while grade and leader start at 0, so a test that needs an index of
  // zero or above must set it before the question is asked.
  int32_t guild_index = -1;
  int32_t guild_grade = 0;
  int32_t alliance_index = -1;
  int32_t alliance_leader = 0;
  uint8_t castle_war_phase = 0;
  int16_t castle_war_count = 0;
  int32_t party_closed = 0;
  int32_t messenger_closed = 0;
  std::u16string pair_own;
  std::u16string pair_other;
  std::vector<Entry> entries;
};

}  // namespace vaelmoor::test
