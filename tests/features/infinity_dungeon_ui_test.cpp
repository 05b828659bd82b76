// The infinity dungeon's run state: the states of message 818, the values of 819, the party
// rankings of 821 and 822, the stage intro's slide and the regeneration countdown.
#include "features/infinity_dungeon/infinity_dungeon_ui.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "core/screen_size.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/features_state.h"
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"
#include "features/minigame/stage_frame_feature_adapter.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/object_pool_port.h"

namespace vaelmoor {
namespace {

// The scene's pools with only the own player.
class OwnPlayerPool final : public ObjectPoolPort {
 public:
  explicit OwnPlayerPool(jObject_MyPlayer* own) : own_(own) {}
  bool SceneExists() override { return true; }
  jObject_MyPlayer* GetMyPlayer() override { return own_; }
  jObject_Player* GetPlayer(int32_t) override { return nullptr; }
  jObject_Monster* GetMonster(int32_t) override { return nullptr; }
  jObject_PET* FindPetByOwnerId(int32_t) override { return nullptr; }
  jObject_Seance* FindSeanceByOwnerId(int32_t) override { return nullptr; }
  jObject_Item* GetItem(int32_t) override { return nullptr; }

 private:
  jObject_MyPlayer* own_;
};

class InfinityDungeonUITest : public test::StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    SetEventWindowsPort(&windows_);
    SetObjectPoolPort(&pool_);
    Sent();
  }
  void TearDown() override {
    SetObjectPoolPort(nullptr);
    SetEventWindowsPort(nullptr);
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  static InfinityDungeon1PUI& Run() { return InfDunDisplay(); }
  static void State(int32_t s, std::array<int32_t, 5> results = {}) {
    std::array<uint8_t, 36> m{};
    WriteFieldMsgHeader(m.data(), 818, 36, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(s));
    for (size_t i = 0; i < 5; ++i)
      PutLe32(m.data() + 16 + 4 * i, static_cast<uint32_t>(results[i]));
    OnInfinityDungeonState(m.data(), m.size());
  }
  static void Values(uint32_t stage, int32_t points, int32_t total, int32_t stageSeconds,
                     uint8_t cash) {
    std::array<uint8_t, 32> m{};
    WriteFieldMsgHeader(m.data(), 819, 32, 0);
    PutLe32(m.data() + 12, stage);
    PutLe32(m.data() + 16, static_cast<uint32_t>(points));
    PutLe32(m.data() + 20, static_cast<uint32_t>(total));
    PutLe32(m.data() + 24, static_cast<uint32_t>(stageSeconds));
    m[28] = cash;
    OnInfinityDungeonValues(m.data(), m.size());
  }
  std::vector<std::vector<uint8_t>> MapMoves() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == 133) out.push_back(m);
    return out;
  }
  EventWindowsAdapter windows_;
  OwnPlayerPool pool_{&player_};
  StageFrameFeatureAdapter frames_;
};

// 819's five values each reach their own field; 818 with 4 adds a stage and keeps the results.
TEST_F(InfinityDungeonUITest, TheServersValuesAndResultsAreKept) {
  Values(12, 900, 345, 67, 1);
  EXPECT_EQ(Run().stageNumber, 12);
  EXPECT_EQ(Run().points, 900);
  EXPECT_EQ(Run().totalSeconds, 345);
  EXPECT_EQ(Run().stageSeconds, 67);
  EXPECT_EQ(Run().IsCashUsed(), 1);
  State(4, {31, 2, 3, 4, 5});
  EXPECT_EQ(Run().GetState(), 4);
  EXPECT_EQ(Run().stageNumber, 13);
  EXPECT_EQ(Run().stageResult, (std::array<int32_t, 5>{31, 2, 3, 4, 5}));
  // Another state leaves the results as they are.
  State(3, {9, 9, 9, 9, 9});
  EXPECT_EQ(Run().stageResult[0], 31);
}

// The states' rows: 0 clears the stage, 1 and 2 make stage 0 into 1, 7 clears everything and
// ends at 0, a state above 7 is only stored.
TEST_F(InfinityDungeonUITest, StatesApplyTheirRows) {
  struct Case {
    int32_t stageBefore;
    int32_t state;
    int32_t stateAfter;
    int32_t stageAfter;
    int32_t pointsAfter;
  };
  const Case cases[] = {{0, 1, 1, 1, 50}, {5, 1, 1, 5, 50}, {0, 2, 2, 1, 50},
                        {5, 2, 2, 5, 50}, {5, 3, 3, 5, 50}, {5, 4, 4, 6, 50},
                        {5, 0, 0, 0, 50}, {5, 7, 0, 0, 0},  {5, 9, 9, 5, 50}};
  for (const Case& c : cases) {
    Run().Reset();
    Values(static_cast<uint32_t>(c.stageBefore), 50, 10, 20, 0);
    Run().regenDone = 1;
    Run().regenTicks = 3;
    State(c.state, {1, 1, 1, 1, 1});
    EXPECT_EQ(Run().GetState(), c.stateAfter) << c.state;
    EXPECT_EQ(Run().stageNumber, c.stageAfter) << c.state;
    EXPECT_EQ(Run().points, c.pointsAfter) << c.state;
    const bool cleared = c.state == 0 || c.state == 7;
    EXPECT_EQ(Run().regenDone, cleared ? 0 : 1) << c.state;
    EXPECT_EQ(Run().regenTicks, cleared ? 400 : 3) << c.state;
    if (c.state == 7) {
      EXPECT_EQ(Run().totalSeconds, 0);
      EXPECT_EQ(Run().stageSeconds, 0);
    }
  }
  // The digits the display shows.
  Values(407, 0, 0, 0, 0);
  EXPECT_EQ(Run().GetStageDigit(10), 4);
  EXPECT_EQ(Run().GetStageDigit(1), 0);
  EXPECT_EQ(Run().GetStageDigit(0), 7);
}

// On a 1024-pixel screen the intro starts at 1074 and stops at 474, the first position at or
// left of the centre; any other state puts it back.
TEST_F(InfinityDungeonUITest, TheStageIntroSlidesToTheCentre) {
  ASSERT_EQ(GetScreenWidth(), 1024);
  State(2);
  EXPECT_EQ(Run().introX, 1074);
  std::vector<int32_t> xs;
  for (int i = 0; i < 14; ++i) {
    frames_.UpdateInfinityDungeon();
    xs.push_back(Run().introX);
  }
  EXPECT_EQ(xs[0], 1014);
  EXPECT_EQ(xs[9], 474);
  EXPECT_EQ(xs[13], 474);
  EXPECT_EQ(Run().introHold, 40);
  State(3);
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().introX, 1074);
  // Landing on the centre exactly: it waits its 40 frames there, then moves on.
  State(2);
  Run().introX = 512 + 60;
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().introX, 512);
  EXPECT_EQ(Run().introHold, 39);
  for (int i = 0; i < 39; ++i) frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().introX, 512);
  EXPECT_EQ(Run().introHold, 0);
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().introX, 452);
}

// While the own character is down the countdown runs 400 frames; from then on every frame asks
// to move back to the dungeon's first map, until the run is cleared.
TEST_F(InfinityDungeonUITest, TheRegenerationCountdownSendsTheMoveBack) {
  State(3);
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().regenTicks, 400);  // the character is up
  player_.m_dead = 1;
  for (int i = 0; i < 399; ++i) frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().regenDone, 0);
  EXPECT_TRUE(MapMoves().empty());
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().regenDone, 1);
  frames_.UpdateInfinityDungeon();
  const auto moves = MapMoves();
  ASSERT_EQ(moves.size(), 2u);
  const auto& m = moves[0];
  ASSERT_EQ(m.size(), 28u);
  EXPECT_EQ(GetLe16(m.data() + 12), 2001);
  EXPECT_EQ(GetLe16(m.data() + 14), 1);
  EXPECT_EQ(GetLe16(m.data() + 16), 1);
  EXPECT_EQ(GetLe16(m.data() + 18), 1);
  EXPECT_EQ(GetLe32(m.data() + 20), 0u);
  EXPECT_EQ(GetLe32(m.data() + 24), 1u);
  player_.m_dead = 0;
  frames_.UpdateInfinityDungeon();
  EXPECT_TRUE(MapMoves().empty());
  // Idle: the stage's update does nothing; the stage's reset clears the countdown.
  frames_.ResetInfinityDungeon();
  EXPECT_EQ(Run().regenDone, 0);
  EXPECT_EQ(Run().regenTicks, 400);
  player_.m_dead = 1;
  frames_.UpdateInfinityDungeon();
  EXPECT_EQ(Run().regenTicks, 400);
}

// 821 fills the first seven entry rows and leaves the rest; 822 the end rows and the own row;
// both go to the party display, and shorter copies are refused.
TEST_F(InfinityDungeonUITest, PartyRankingsFillTheirTables) {
  InfinityDungeonUI& party = InfDunPartyDisplay();
  party.enterRankTable[7].rank = 77;
  std::vector<uint8_t> m(968);
  WriteFieldMsgHeader(m.data(), 821, 964, 0);
  for (size_t i = 0; i < 7; ++i) {
    PutLe32(m.data() + 12 + 136 * i, static_cast<uint32_t>(i + 1));
    m[12 + 136 * i + 4] = static_cast<uint8_t>('a' + i);
    PutLe32(m.data() + 12 + 136 * i + 132, 1000 + static_cast<uint32_t>(i));
  }
  PutLe32(m.data() + 964, 3);
  OnInfinityDungeonRank821(m.data(), 964);
  EXPECT_EQ(uint32_t{party.enterRankTable[0].rank}, 1u);  // packed records: compared as copies
  EXPECT_EQ(party.enterRankTable[6].names[0][0], 'g');
  EXPECT_EQ(uint32_t{party.enterRankTable[6].values[2]}, 1006u);
  EXPECT_EQ(uint32_t{party.enterRankTable[7].rank}, 77u);
  EXPECT_EQ(uint32_t{Run().enterRankTable[0].rank}, 0u);
  WriteFieldMsgHeader(m.data(), 822, 968, 0);
  OnInfinityDungeonRank822(m.data(), m.size());
  EXPECT_EQ(uint32_t{party.endRankTable[3].rank}, 4u);
  EXPECT_EQ(party.ownEndRow, 3);
  InfinityDungeonUI fresh;
  fresh.OnPartyEndRank(m.data(), 967);
  fresh.OnPartyEnterRank(m.data(), 963);
  EXPECT_EQ(fresh.ownEndRow, -1);
  EXPECT_EQ(uint32_t{fresh.endRankTable[0].rank}, 0u);
  EXPECT_EQ(uint32_t{fresh.enterRankTable[0].rank}, 0u);
}

}  // namespace
}  // namespace vaelmoor
