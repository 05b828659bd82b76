/*
 * Drives the shared minigame HUD through its waiting, play and result phases and checks its
 * fields, the messages it sends and how it ends. The server's part is played by handing ready-made
 * 320 and 326 messages straight to their handlers, and time passes through calls of Update. The
 * HUD, party list, stage state and quit flag are global, so the fixture puts them in a known state
 * around each test. Sent() hands over what the client sent since the last call, so SetUp calls it
 * last to start each test with nothing pending.
 */
#include "features/minigame/minigame_timer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../../stage/stage_link_fixture.h"
#include "core/app_globals.h"
#include "features/field_handlers/stage_event_rewards.h"
#include "field/timed_event_messages.h"
#include "field/timed_events_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "stage/my_stage_overlays_data.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOwn = 700;

class MinigameTimerTest : public test::StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetStateState();
    MyCharacterId = kOwn;
    GetPartyState().PartyMemberList = {};
    minigame::TheMinigameHud().Reset();
    // The port keeps a pointer to a fixture member, so TearDown has to take it back before the
    // fixture is destroyed.
    SetTimedEventsPort(&events_);
    OnGameMap();
    Sent();
  }
  void TearDown() override {
    SetTimedEventsPort(nullptr);
    minigame::TheMinigameHud().Reset();
    GetPartyState().PartyMemberList = {};
    // One test drives the client into a quit request; left set, this global flag would spoil a
    // later check that no quit was requested.
    SetQuitFlag(false);
    StageLinkTest::TearDown();
  }
  // Sets both the current and the warp location, since the HUD can end over either: one test
  // changes only WarpStage, another only CurrentStage. Tests call it again after a 320 message so
  // that the location is known before the next Update.
  static void OnGameMap() {
    StageState& s = GetStageState();
    s.CurrentTheme = s.WarpTheme = 100;
    s.CurrentStage = s.WarpStage = 12;
  }
  // The party list: the first id leads.
  static void Party(std::initializer_list<int32_t> ids) {
    // Fills the list from the front and leaves later entries untouched, so it relies on the list
    // SetUp cleared. An id of -1 makes a hole: {700, 701, -1, 703} leaves slot 2 empty.
    size_t i = 0;
    for (int32_t id : ids) GetPartyState().PartyMemberList[i++].characterId = id;
  }
  // Builds the 20-byte message: a 12-byte header, then the state at 12 and the value at 16, both
  // little-endian. The casts let -1 travel as 0xFFFFFFFF, which leaves the phase or the counter as
  // it is.
  static void Receive320(int32_t a, int32_t b) {
    std::array<uint8_t, 20> m{};
    WriteFieldMsgHeader(m.data(), 320, 20, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(a));
    PutLe32(m.data() + 16, static_cast<uint32_t>(b));
    OnMinigameState(m.data(), m.size());
  }
  static void Receive326(int32_t slot) {
    std::array<uint8_t, 16> m{};
    WriteFieldMsgHeader(m.data(), 326, 16, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(slot));
    OnMinigamePlayerLeft(m.data(), m.size());
  }

  // The keeper's body look, a skin id, from a pack of its own.
  static void LoadKeeperSkinPack() {
    const std::string stem = "data/Avatar/Avatar_skin";
    // The id must match the last entry of the equipment the keeper test expects, 9000006.
    std::vector<test::PackRecord> sprites = {{0, 0, {9000006}, test::PlainSpriteRecord("skin", 1)}};
    std::vector<test::PackRecord> motions = {{0, 0, {9000006}, test::PlainMotionRecord("skin", 1)}};
    test::WriteFileBytes(stem + ".csp", test::SpritePackBytes(sprites));
    test::WriteFileBytes(stem + ".cmo", test::MotionPackBytes(motions));
    // Copies each char into one char16_t, which is enough because the path is plain ASCII.
    const std::u16string wide(stem.begin(), stem.end());
    ASSERT_TRUE(LoadSpriteIntoEx(65, u"./" + wide + u".csp", u"./" + wide + u".cmo", false));
  }

  StageEventRewards events_;
};

TEST_F(MinigameTimerTest, TheServersRemainingTimeCountsTheDigitsSevenToOneThenTheStart) {
  Party({kOwn, 701});
  Receive320(1, 0);
  OnGameMap();
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  ASSERT_EQ(hud.Active, 1);
  EXPECT_EQ(hud.Phase, 1);
  EXPECT_EQ(hud.TimeLimit, 7200);
  EXPECT_EQ(hud.PetId, 9210031);
  EXPECT_EQ(GetUiState().Minigame.PartyMatchValue(1), 1);
  EXPECT_EQ(g_pMyStage->OverlaysData().MiniGameCountdown[0], 1);

  Receive320(-1, 100);
  EXPECT_EQ(hud.Counter, 300);
  std::vector<int32_t> digits;
  // Each digit lasts 40 counts: 300 / 40 gives 7, and 79 down to 41 still give 1. Stopping at 40
  // leaves the final second out of the list.
  while (hud.Counter > 40) {
    const int32_t d = hud.Counter / 40;
    if (digits.empty() || digits.back() != d) digits.push_back(d);
    hud.Update();
  }
  EXPECT_EQ(digits, (std::vector<int32_t>{7, 6, 5, 4, 3, 2, 1}));
  // Only 40 counts remain, so 100 updates also prove that Counter stops at 0 instead of going
  // negative.
  for (int i = 0; i < 100; ++i) hud.Update();
  EXPECT_EQ(hud.Counter, 0);
  EXPECT_EQ(hud.Phase, 1) << "the countdown waits for the server's start";
  EXPECT_FALSE(IsQuitRequested());
}

TEST_F(MinigameTimerTest, OffTheGameMapsAtTheLastSecondTheClientLeavesAndEnds) {
  Receive320(1, 0);
  // The first update takes 41 to 40 and the game goes on; the second one starts from 40, finds the
  // warp stage off the game's maps and ends the game.
  minigame::TheMinigameHud().Counter = 41;
  GetStageState().WarpStage = 30;
  minigame::TheMinigameHud().Update();
  EXPECT_EQ(minigame::TheMinigameHud().Counter, 40) << "not yet the last second";
  minigame::TheMinigameHud().Update();
  EXPECT_EQ(minigame::TheMinigameHud().Active, -1);
  EXPECT_TRUE(IsQuitRequested());
  EXPECT_EQ(Types(Sent()), (std::vector<uint32_t>{325, 159}));
}

TEST_F(MinigameTimerTest, PlayStartsAtThreeMinutesSendsTheKeeperAndResetsOneFrameAfterZero) {
  Party({kOwn, 701});
  Receive320(1, 0);
  Receive320(2, 0);
  OnGameMap();
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  // The digits are tens of minutes, minutes, tens of seconds, seconds and tenths, at 40 frames a
  // second. 7199 is 2 minutes (4800), 59 seconds (2360) and 39 frames, and 39 / 4 gives the last
  // 9.
  EXPECT_EQ(minigame::MinigameHud::ClockDigits(hud.TimeLimit - hud.Elapsed),
            (std::array<int32_t, 5>{0, 3, 0, 0, 0}));
  EXPECT_EQ(minigame::MinigameHud::ClockDigits(7199), (std::array<int32_t, 5>{0, 2, 5, 9, 9}));
  EXPECT_EQ(minigame::MinigameHud::ClockDigits(24000 + 2400 * 3 + 40 * 25 + 20),
            (std::array<int32_t, 5>{1, 3, 2, 5, 5}));

  LoadKeeperSkinPack();
  hud.Update();
  EXPECT_EQ(hud.Counter, 400);
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{321}));
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 99999999u);
  // The keeper appears on the map as a character of its own, named and dressed by its
  // appearance: E0..E10 in the look's order, then its body look.
  const jObject_Player* keeper = nullptr;
  for (const jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == 99999999) keeper = &p;
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(std::u16string(keeper->name.c_str()), StringText(1160140));
  EXPECT_EQ(keeper->m_equipIds,
            (std::array<int32_t, 12>{0, 8110011, 9510011, 8493011, 9010011, 8610011, 9110011,
                                     8710013, 9410011, 0, 0, 9000006}));

  // Starts at 1 because one update has already run above. The limit of 8000 keeps a game that
  // never ends from hanging the test.
  int32_t frames = 1;
  while (hud.Active == 1 && frames < 8000) {
    hud.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 7201) << "the clock shows 0 after 7200 frames; the next one ends it";
}

// The start reports itself as message 108 only while the own state's count is above 0, with
// the state's byte at 15.
TEST_F(MinigameTimerTest, TheStartSendsItsReportOnlyWhileTheStatesCountIsAboveZero) {
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  // 37 differs from the other expected bytes, so finding it at 15 shows that it was copied from
  // the state.
  g_pMyInfoState->MiniGameReportByte = 37;
  for (const int32_t count : {0, -1}) {
    g_pMyInfoState->MiniGameReportCount = count;
    hud.Start(1, 0, -1);
    EXPECT_TRUE(Sent().empty()) << count;
  }
  g_pMyInfoState->MiniGameReportCount = 2;
  hud.Start(1, 0, -1);
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{108}));
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[0][13], 10);
  EXPECT_EQ(sent[0][14], 5);
  EXPECT_EQ(sent[0][15], 37);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 1u);
  EXPECT_EQ(hud.TimeLimit, 7200);
}

TEST_F(MinigameTimerTest, OnlyTheLeaderSendsTheKeeperAndLeavingTheMapEndsPlay) {
  Party({701, kOwn});
  Receive320(1, 0);
  Receive320(2, 0);
  OnGameMap();
  // The local player is second in the list here, so the update that makes a leader send message
  // 321 sends nothing.
  minigame::TheMinigameHud().Update();
  EXPECT_TRUE(Sent().empty());
  GetStageState().CurrentStage = 9;
  minigame::TheMinigameHud().Update();
  EXPECT_EQ(minigame::TheMinigameHud().Active, -1);
}

TEST_F(MinigameTimerTest, RanksFavourTheEarlierSlotOnATieAndSkipEmptySlots) {
  struct Case {
    std::array<int32_t, 6> ids;
    std::array<int32_t, 6> scores;
    std::array<int32_t, 6> ranks;  // of the occupied slots; empty ones keep theirs
  };
  // Rank 1 is the highest score. In the last case the two 7s take ranks 1 and 2 in slot order, the
  // 1 takes 3, and the two zeros take 4 and 5.
  const Case cases[] = {
      {{1, 2, 3, -1, -1, -1}, {10, 30, 20, 0, 0, 0}, {3, 1, 2, 1, 1, 1}},
      {{1, 2, -1, 4, -1, -1}, {50, 50, 0, 50, 0, 0}, {1, 2, 1, 3, 1, 1}},
      {{-1, 2, 3, 4, 5, 6}, {0, 0, 7, 0, 7, 1}, {1, 4, 1, 5, 2, 3}},
  };
  for (const Case& c : cases) {
    minigame::MinigameHud& hud = minigame::TheMinigameHud();
    // Reset leaves the ranks at 1, which is what the empty slots are expected to keep.
    hud.Reset();
    for (size_t i = 0; i < 6; ++i) {
      hud.Slots[i].Id = c.ids[i];
      hud.Slots[i].Score = c.scores[i];
    }
    hud.ComputeRanks();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(hud.Slots[i].Rank, c.ranks[i]) << "slot " << i;
  }
}

TEST_F(MinigameTimerTest, TheLeadersResultListsRanksAndScoresWithMinusOneForEmptySlots) {
  Party({kOwn, 701, -1, 703});
  Receive320(1, 0);
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  hud.Slots[0].Score = 100;
  hud.Slots[1].Score = 300;
  hud.Slots[3].Score = 200;
  Receive320(3, 0);
  // Skips ahead in the result phase to the point where the next update sends the leader's result.
  hud.Counter = 280;
  hud.Update();
  const auto sent = Sent();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{327}));
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 64u);
  EXPECT_EQ(GetLe32(m.data() + 12), 3u);
  // Ranks fill bytes 16 to 39 and scores 40 to 63. An empty slot sends rank 1 but score -1, so the
  // score is what tells it from a player with no points.
  const std::array<int32_t, 6> ranks{3, 1, 1, 2, 1, 1};
  const std::array<int32_t, 6> scores{100, 300, -1, 200, -1, -1};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 16 + 4 * i)), ranks[i]) << i;
    EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 40 + 4 * i)), scores[i]) << i;
  }
  EXPECT_EQ(hud.TimeLimit, -1);
  EXPECT_EQ(hud.Elapsed, -1);
  while (hud.Active == 1) hud.Update();
  EXPECT_TRUE(Sent().empty()) << "the result goes once";
}

TEST_F(MinigameTimerTest, LeavingMembersEmptyTheirSlotAndTheLastOneLeftEndsTheGame) {
  Party({kOwn, 701, 702});
  Receive320(1, 0);
  minigame::MinigameHud& hud = minigame::TheMinigameHud();
  // A negative slot is ignored: the game still runs after this and the next message together.
  Receive326(-1);
  Receive326(2);
  EXPECT_EQ(hud.Active, 1);
  EXPECT_EQ(hud.Slots[2].Id, -1);
  EXPECT_EQ(hud.Slots[2].Rank, -1);
  // Slot 0 would now be alone, so the game ends and its slot is emptied as well.
  Receive326(1);
  EXPECT_EQ(hud.Active, -1);
  EXPECT_EQ(hud.Slots[0].Id, -1);

  Receive320(1, 0);
  ASSERT_EQ(hud.Active, 1);
  // Slot 0 holds both the leader and the local player, and its leaving ends the game at once,
  // without the others going first.
  Receive326(0);
  EXPECT_EQ(hud.Active, -1);
}

TEST_F(MinigameTimerTest, NegativeStateAndValueLeaveTheGameAlone) {
  Receive320(1, 0);
  // Unlike the value 100, which set the counter to 300, a value of -1 starts no count.
  Receive320(-1, -1);
  EXPECT_EQ(minigame::TheMinigameHud().Phase, 1);
  EXPECT_EQ(minigame::TheMinigameHud().Counter, -1);
}

}  // namespace
}  // namespace vaelmoor
