// The own guild values, the guild directory and the guild war's score and banner messages.
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <algorithm>

#include "core/launch_forms.h"
#include "messenger_link_fixture.h"
#include "net/my_guild_info.h"
#include "support/guild_war_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Sends guild state, directory and guild war messages through the link and reads the effects from
// fakes: board_ for scores, names and banners, own_ for the war state, stage_ for guild reports. A
// directory usually comes first, since scores, declarations and endings are matched against its
// names and ids. The war state moves from 1 (declared) or 2 (at war) to 3 (ended) or back to 0.
// The fakes collect their calls, so tests with several cases clear them or compare sizes before
// and after.
class MessengerGuildWarTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetGuildWarPort(&board_);  // the fixture's start put the null board back
  }
  // A directory answer (3107) naming each guild at its id.
  static std::vector<uint8_t> Directory(const std::vector<std::pair<int32_t, std::string>>& guilds,
                                        uint32_t count) {
    // The size follows the guilds given and the count is passed separately, so a message can claim
    // more records than it carries.
    auto m = Msg(3107, 8 + guilds.size() * 52);
    PutLe32(m.data() + 4, count);
    for (size_t i = 0; i < guilds.size(); ++i) {
      uint8_t* r = m.data() + 8 + i * 52;
      PutLe32(r, static_cast<uint32_t>(guilds[i].first));
      // A name of 20 bytes fills its field and has no terminator, which the banner test makes use
      // of.
      std::memcpy(r + 4, guilds[i].second.data(), std::min<size_t>(20, guilds[i].second.size()));
    }
    return m;
  }
  static std::vector<uint8_t> Score(int32_t guild_a, int32_t score_a, int32_t guild_b,
                                    int32_t score_b) {
    auto m = Msg(3410, 20);
    PutLe32(m.data() + 4, static_cast<uint32_t>(guild_a));
    PutLe32(m.data() + 8, static_cast<uint32_t>(score_a));
    PutLe32(m.data() + 12, static_cast<uint32_t>(guild_b));
    PutLe32(m.data() + 16, static_cast<uint32_t>(score_b));
    return m;
  }
  // The flag comes directly after the two bytes of the message id.
  static std::vector<uint8_t> Banner(uint8_t flag) {
    auto m = Msg(3418, 4);
    m[2] = flag;
    return m;
  }

  test::GuildWarPortFake board_;
  // The four plain ids give "N" plus their number. The formats differ in wording, so a finished
  // line shows which one was used and in which order the names went in.
  test::StringTableFixture names_{{100216, 100217, 1061083, 1061084},
                                  {{1061068, "%s against %s"},
                                   {1061069, "%s beat %s"},
                                   {1061070, "%s gave up"},
                                   {1061074, "%s outlasted %s"},
                                   {1061072, "War from %s?"}},
                                  "N"};
};

TEST_F(MessengerGuildWarTest, TheGuildStateAnswerKeepsTheOwnGuildAndAsksOn) {
  auto m = Msg(3322, 24);
  // Five different values, so two fields that were swapped would be noticed.
  for (int32_t k = 0; k < 5; ++k) PutLe32(m.data() + 4 + 4 * k, static_cast<uint32_t>(40 + k));
  On(m);
  EXPECT_EQ(MyGuildInfo.guildId, 40);
  EXPECT_EQ(MyGuildInfo.grade, 41);
  EXPECT_EQ(MyGuildInfo.allianceId, 42);
  EXPECT_EQ(MyGuildInfo.allianceCode, 43);
  EXPECT_EQ(MyGuildInfo.allianceFlag, 44);
  EXPECT_TRUE(link_.IsReady());
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  // 0x2E, 0x0E is 3630 with the low byte first.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x2E, 0x0E, 0, 0, 0, 0, 0, 0}));
  // The local player takes the guild and alliance values and reports them to the others.
  EXPECT_EQ(stage_.guildReports, (std::vector<std::array<int32_t, 2>>{{40, 43}}));

  // A short answer reads the missing values as 0; without a local player the request still goes.
  stage_.hasLocalPlayer = false;
  // Of the first value just two bytes arrive. It counts as missing and becomes 0, and no part of
  // it is used.
  On(Msg(3322, 6));
  EXPECT_EQ(Sent(2).size(), 2u);
  EXPECT_EQ(MyGuildInfo.guildId, 0);
  EXPECT_EQ(MyGuildInfo.allianceFlag, 0);
}

TEST_F(MessengerGuildWarTest, TheDirectoryIsKeptAndItsCountHeldToWhatArrived) {
  // The message claims 5000 records but has room for two, and the kept count must be 2.
  On(Directory({{7, "Ravens"}, {9, "Owls"}}, 5000));
  const MessengerRecords& r = link_.Records();
  EXPECT_EQ(r.guildDirectoryCount, 2u);
  EXPECT_EQ(GetLe32(r.guildDirectory.data() + 52), 9u);
  // The second record starts at 52 and its name 4 bytes further on.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.guildDirectory.data() + 56)), "Owls");

  // A count of 0 keeps the records and only the count changes.
  On(Directory({}, 0));
  EXPECT_EQ(r.guildDirectoryCount, 0u);
  EXPECT_EQ(GetLe32(r.guildDirectory.data()), 7u);
}

TEST_F(MessengerGuildWarTest, TheScoreGoesToTheBoardOwnGuildFirst) {
  struct Case {
    int32_t own;
    bool ignored;
    std::vector<std::pair<int32_t, int32_t>> scores;
  };
  const Case cases[] = {
      {11, false, {{3, 8}}},  // own guild is A
      {22, false, {{8, 3}}},  // own guild is B: turned round
      {33, false, {}},        // a war of two other guilds
      {11, true, {}},         // theme 103
  };
  // The same message, 11 with 3 against 22 with 8, goes out in every round. What changes is the
  // own guild and whether the board ignores war messages.
  for (const Case& c : cases) {
    board_.scores.clear();
    MyGuildInfo.guildId = c.own;
    board_.ignored = c.ignored;
    On(Score(11, 3, 22, 8));
    EXPECT_EQ(board_.scores, c.scores) << c.own;
    EXPECT_TRUE(board_.names.empty());
  }
}

TEST_F(MessengerGuildWarTest, TheBannerFlagMakesTheScoreNameBothGuilds) {
  On(Directory({{11, "Ravens"}, {22, std::string(20, 'x')}}, 2));
  MyGuildInfo.guildId = 22;
  // The flag by itself puts no names on the board; it makes the scores that follow do so.
  On(Banner(1));
  EXPECT_TRUE(board_.names.empty());
  On(Score(11, 3, 22, 8));
  ASSERT_EQ(board_.names.size(), 1u);
  EXPECT_EQ(board_.names[0].first, u"Ravens");
  // A name that fills its field ends with the field.
  EXPECT_EQ(board_.names[0].second, std::u16string(20, u'x'));
  // With the flag set the score is put twice: own guild first, {8, 3}, and then in the message's
  // order, {3, 8}, which is also the order of the two names.
  EXPECT_EQ(board_.scores, (std::vector<std::pair<int32_t, int32_t>>{{8, 3}, {3, 8}}));

  // A guild the directory does not hold is named empty.
  board_.names.clear();
  // The own guild is 22 and takes no part in this score, yet the names are put. The flag also
  // still holds after the first score.
  On(Score(11, 1, 99, 2));
  ASSERT_EQ(board_.names.size(), 1u);
  EXPECT_EQ(board_.names[0].second, u"");
}

TEST_F(MessengerGuildWarTest, ABannerFlagOfZeroPutsTheDefaultNamesAndNoScore) {
  On(Banner(1));
  On(Banner(0));
  ASSERT_EQ(board_.names.size(), 1u);
  EXPECT_EQ(board_.names[0],
            std::make_pair(std::u16string(u"N100216"), std::u16string(u"N100217")));
  EXPECT_EQ(board_.scores, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
  MyGuildInfo.guildId = 5;
  // The own guild takes part, so its score goes to the board, but the number of name calls stays
  // at 1.
  On(Score(5, 1, 6, 2));
  EXPECT_EQ(board_.names.size(), 1u);  // the names flag is clear again
}

// Both names are 20-byte fields, at bytes 2 and 22, and no ids are sent. The opponent's id has to
// come from the directory.
std::vector<uint8_t> Declared(const std::string& a, const std::string& b) {
  auto m = Msg(3404, 42);
  std::memcpy(m.data() + 2, a.data(), std::min<size_t>(a.size(), 20));
  std::memcpy(m.data() + 22, b.data(), std::min<size_t>(b.size(), 20));
  return m;
}

TEST_F(MessengerGuildWarTest, AWarDeclaredStartsTheOwnGuildsWarAndEveryoneSeesTheLine) {
  On(Directory({{30, "Bears"}, {31, "Wolves"}}, 2));
  // A declaration recognises the own guild by its name, so this test sets no guild id.
  own_.guildName = u"Bears";
  const struct {
    std::string a;
    std::string b;
    // The expected state is 2 with opponent 31, whichever side of the message the own guild stands
    // on.
    std::vector<std::array<int32_t, 3>> states;
  } cases[] = {
      {"Bears", "Wolves", {{2, 36000, 31}}},
      {"Wolves", "Bears", {{2, 36000, 31}}},
      {"Bears", "Ghosts", {}},  // an opponent the directory does not hold changes no state
      {"Owls", "Wolves", {}},   // a war between two other guilds only shows the line
  };
  for (const auto& c : cases) {
    own_.warStates.clear();
    MainNoticeLines = CNoticeLines{};
    On(Declared(c.a, c.b));
    EXPECT_EQ(own_.warStates, c.states) << c.a << " " << c.b;
    // The line keeps the message's order, even where the own guild is named second.
    EXPECT_EQ(test::Line(MainNoticeLines), std::u16string(c.a.begin(), c.a.end()) + u" against " +
                                               std::u16string(c.b.begin(), c.b.end()));
  }
}

TEST_F(MessengerGuildWarTest, AWarDeclaredWhereWarMessagesAreIgnoredShowsNothing) {
  On(Directory({{31, "Wolves"}}, 1));
  own_.guildName = u"Bears";
  // The opponent is in the directory and the own name matches, so this flag is the one thing that
  // holds back both the state and the line.
  board_.ignored = true;
  MainNoticeLines = CNoticeLines{};
  On(Declared("Bears", "Wolves"));
  EXPECT_TRUE(own_.warStates.empty());
  EXPECT_EQ(test::Lines(MainNoticeLines), 0);
}

// Every line on the notice board, in no particular order.
std::vector<std::u16string> AllLines() {
  std::vector<std::u16string> lines;
  // An unused slot may give a null pointer or an empty text, and both are left out.
  for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
    if (const char16_t* t = MainNoticeLines.GetLine(slot); t != nullptr && t[0] != 0)
      lines.emplace_back(t);
  // Sorted, so the cases below must also list their expected lines in sorted order.
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The three bytes behind the names choose the wording. won gives "a beat b", alternative gives "b
// outlasted a", and with neither set it is "a gave up".
std::vector<uint8_t> Ended(const std::string& a, const std::string& b, uint8_t won, uint8_t flag,
                           uint8_t alternative) {
  auto m = Msg(3406, 46);
  std::memcpy(m.data() + 2, a.data(), std::min<size_t>(a.size(), 20));
  std::memcpy(m.data() + 22, b.data(), std::min<size_t>(b.size(), 20));
  m[42] = won;
  m[43] = flag;
  m[44] = alternative;
  return m;
}

TEST_F(MessengerGuildWarTest, AWarEndedEndsTheOwnGuildsWarWithItsBanner) {
  On(Directory({{30, "Bears"}, {31, "Wolves"}}, 2));
  // Here the own guild is known by its id, and the directory ties id 30 to the name Bears.
  MyGuildInfo.guildId = 30;
  using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;
  const struct {
    const char* what;
    std::u16string opponent;
    int32_t state;
    std::vector<uint8_t> message;
    // From state 2 the war goes to 3 with opponent 31 kept; from state 1 it goes straight back to
    // zeros. Where the list is empty, the state must not be touched.
    std::vector<std::array<int32_t, 3>> states;
    Pairs wins;
    std::vector<std::u16string> ends;
    int clears;
    // The result line appears in every case, even when the own war does not change. The extra line
    // N1061084 comes only in the first, where the flag is set and the opponent is the second
    // guild.
    std::vector<std::u16string> lines;
  } cases[] = {
      {"won at war, flag for the opponent",
       u"Wolves",
       2,
       Ended("Bears", "Wolves", 1, 1, 0),
       {{3, 4800, 31}},
       {{u"Bears", u"Wolves"}},
       {},
       1,
       {u"Bears beat Wolves", u"N1061084"}},
      {"lost at war; the flag names the own guild, so no extra line",
       u"Wolves",
       2,
       Ended("Wolves", "Bears", 0, 1, 0),
       {{3, 4800, 31}},
       {},
       {u"Wolves"},
       1,
       {u"Wolves gave up"}},
      {"a declared war ends without a banner",
       u"Wolves",
       1,
       Ended("Bears", "Wolves", 1, 1, 0),
       {{0, 0, 0}},
       {},
       {},
       0,
       {u"Bears beat Wolves"}},
      {"a war between two other guilds only shows the line",
       u"Wolves",
       2,
       Ended("Owls", "Ghosts", 0, 0, 1),
       {},
       {},
       {},
       0,
       {u"Ghosts outlasted Owls"}},
      {"an ended war is not ended again",
       u"Wolves",
       3,
       Ended("Bears", "Wolves", 1, 0, 0),
       {},
       {},
       {},
       0,
       {u"Bears beat Wolves"}},
      {"no opponent kept",
       u"",
       2,
       Ended("Bears", "Wolves", 1, 0, 0),
       {},
       {},
       {},
       0,
       {u"Bears beat Wolves"}},
  };
  for (const auto& c : cases) {
    own_.warStates.clear();
    own_.opponentClears = 0;
    own_.opponentName = c.opponent;
    // The id is set even in the case without an opponent, so it is the empty name that keeps the
    // war from being ended there.
    own_.opponentId = 31;
    own_.warState = c.state;
    board_.wins.clear();
    board_.ends.clear();
    MainNoticeLines = CNoticeLines{};
    On(c.message);
    EXPECT_EQ(own_.warStates, c.states) << c.what;
    EXPECT_EQ(board_.wins, c.wins) << c.what;
    EXPECT_EQ(board_.ends, c.ends) << c.what;
    EXPECT_EQ(own_.opponentClears, c.clears) << c.what;
    EXPECT_EQ(AllLines(), c.lines) << c.what;
  }
}

TEST_F(MessengerGuildWarTest, AWarCancelledActsOnlyOnResultZeroByTheWarState) {
  const struct {
    uint32_t result;
    int32_t state;
    bool reset;
    std::vector<std::u16string> popups;
    std::vector<std::u16string> lines;
  } cases[] = {
      {0, 1, true, {u"N1061083"}, {}},  // declared: a plain notice
      {0, 2, true, {}, {u"N1061083"}},  // at war: the green line
      {0, 3, true, {}, {}},             // ended: back to none without a text
      {0, 0, false, {}, {}},
      {1, 2, false, {}, {}},  // another result does nothing
  };
  for (const auto& c : cases) {
    own_.warStates.clear();
    own_.warState = c.state;
    MainNoticeLines = CNoticeLines{};
    // Shown() keeps the notices of earlier rounds, so only those added after this point are
    // compared.
    const size_t shown_before = Shown().size();
    auto m = Msg(3412, 8);
    PutLe32(m.data() + 4, c.result);
    On(m);
    using States = std::vector<std::array<int32_t, 3>>;
    const States reset{{0, 0, 0}};
    // A reset must be exactly one change to zeros. State 0 and a result other than 0 must cause no
    // change at all, not even a repeated reset.
    EXPECT_EQ(own_.warStates, c.reset ? reset : States{}) << c.state;
    const std::vector<std::u16string> shown = Shown();
    EXPECT_EQ(std::vector<std::u16string>(shown.begin() + static_cast<ptrdiff_t>(shown_before),
                                          shown.end()),
              c.popups)
        << c.state;
    EXPECT_EQ(AllLines(), c.lines) << c.state;
  }
}

TEST_F(MessengerGuildWarTest, AnyWarQuestionResultEndsTheQuestion) {
  for (uint32_t result : {0u, 1u, 7u}) {
    // Set again for each result, since the answer before has cleared it. Result 7 has no notice
    // but must still end the question.
    link_.warQuestionPending = 1;
    auto m = Msg(3403, 8);
    PutLe32(m.data() + 4, result);
    On(m);
    EXPECT_EQ(link_.warQuestionPending, 0) << result;
  }
  EXPECT_EQ(Shown().size(), 2u);  // results 0 and 1 have notices, 7 none
}

TEST_F(MessengerGuildWarTest, AWarChallengeAsksTheLeaderOnlyOnTheCastleChannel) {
  auto m = Msg(3400, 22);
  // The name takes up bytes 2 to 21, the whole rest of the message, so its end is given by the
  // field and not by a terminator.
  std::memset(m.data() + 2, 'r', 20);  // a name that fills its field
  own_.channelIndex = 3;
  On(m);
  EXPECT_TRUE(Messages().empty());
  // On another channel the requester's name is not kept either.
  EXPECT_TRUE(link_.warRequesterName.empty());

  own_.channelIndex = 5;
  On(m);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].kind, 37591);
  EXPECT_EQ(Messages()[0].text, u"War from " + std::u16string(20, u'r') + u"?");
  EXPECT_EQ(link_.warRequesterName, std::u16string(20, u'r'));

  // A test launch asks on any channel.
  TestServerMode = 1;
  own_.channelIndex = 3;
  // The terminator is copied too. Fifteen 'r's remain behind it in the field and must not become
  // part of the name.
  std::memcpy(m.data() + 2, "Owls\0", 5);
  On(m);
  // Reset before the ASSERT, which leaves the test when it fails; otherwise the global mode would
  // carry over into later tests.
  TestServerMode = 0;
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(link_.warRequesterName, u"Owls");
}

}  // namespace
}  // namespace vaelmoor
