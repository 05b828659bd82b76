/*
 * Sends type 134 replies to the packet handler and checks whether the change is admitted, what it
 * records as the warp target and which messages and port calls it causes. Reply builds and
 * dispatches the message, so a test prepares the departure map, own player and events first.
 * Refusals show up as a box or a notice line with the target left at -1. Accepted replies fill
 * stage_.warp, run the fakes' calls in a fixed order and start the fade.
 */
#include "field/map_change_reply.h"

#include "core/chapter_machine.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/personal_shop_ids.h"
#include "platform/crt_random.h"
#include "support/field_own_player_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/map_change_port_fake.h"
#include "support/own_state_stage_port_fake.h"
#include "support/quick_slots_port_fake.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

// Connects the field link for all tests and puts the global fade values into a known state,
// restoring them afterwards so that other tests are not affected.
class MapChangeReplyTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetFieldOwnStatePort(&own_);
    SetTradePort(&trade_);
    ConnectTo(server_);
    SendSerial = 5;
    saved_phase_ = ChapterPhase.load();
    saved_fade_ = ScreenFadeAlpha.load();
    saved_overlay_ = WaitOverlayAlpha.load();
    saved_overlay_ticks_ = WaitOverlayTicks.load();
    // Phase 3 is what a refusal must leave unchanged, while an accepted change moves it to 6. The
    // 7 ticks are non-zero so that their reset to 0 can be seen.
    ChapterPhase = 3;
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    WaitOverlayTicks = 7;
  }
  void TearDown() override {
    ChapterPhase = saved_phase_;
    ScreenFadeAlpha = saved_fade_;
    WaitOverlayAlpha = saved_overlay_;
    WaitOverlayTicks = saved_overlay_ticks_;
    AccountLevel = 0;
    // The shop test lists a local dialog that no longer exists here, so the list is emptied before
    // anything can walk it.
    GUIManager.dialogList.RemoveAll();
    SetTradePort(nullptr);
    SetFieldOwnStatePort(nullptr);
    FieldTest::TearDown();
  }
  // Builds the 24-byte reply: the result at offset 12, then theme, stage, x and y as words from
  // 16. Negative positions survive the casts: -4 is sent as 0xFFFC and has to come back as -4.
  static void Reply(int32_t result, int16_t theme, int16_t stage, int16_t x = 100,
                    int16_t y = 200) {
    std::vector<uint8_t> m(24);
    WriteFieldMsgHeader(m.data(), 134, 24, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    PutLe16(m.data() + 16, static_cast<uint16_t>(theme));
    PutLe16(m.data() + 18, static_cast<uint16_t>(stage));
    PutLe16(m.data() + 20, static_cast<uint16_t>(x));
    PutLe16(m.data() + 22, static_cast<uint16_t>(y));
    GetFieldServer().OnPacket(134, m.data(), m.size());
  }
  // Also stores the messages in sent_, so it has to be called before a test looks at their bytes.
  std::vector<uint32_t> SentTypes() {
    sent_ = SentBeforeMarker(server_);
    std::vector<uint32_t> types;
    for (const auto& m : sent_) types.push_back(GetLe16(m.data() + 2));
    return types;
  }
  // Yields an empty text when there is no line, which keeps the index from becoming -1.
  std::u16string NewestLine() const {
    return MainNoticeLines.count == 0 ? u"" : MainNoticeLines.texts[MainNoticeLines.count - 1];
  }

  // The texts come out as "T" followed by the id, so a check for T1100023 identifies the string
  // that was chosen.
  StringTableFixture texts_{
      {1010199, 1100023, 1100024, 1100021, 1010021, 1100062, 1061052, 1061048, 1100098}};
  FieldOwnStatePortFake own_;
  FieldOwnPlayerPortFake player_;
  OwnStateStagePortFake stage_port_;
  MapChangePortFake change_;
  QuickSlotsPortFake slots_;
  TradePortFake trade_;
  LoopbackServer server_;
  std::vector<std::vector<uint8_t>> sent_;
  int saved_phase_ = 0;
  int saved_fade_ = 0;
  int saved_overlay_ = 0;
  int saved_overlay_ticks_ = 0;
};

// Result 0 still runs the tail with the requested theme 5, but no target is stored, no change call
// is made and the phase stays as it was.
TEST_F(MapChangeReplyTest, ARefusalShowsItsBoxAndRunsOnlyTheTail) {
  map_.theme = 106;
  Reply(0, 5, 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1010199");
  EXPECT_EQ(change_.tails, std::vector<int32_t>{5});
  EXPECT_TRUE(change_.calls.empty());
  EXPECT_EQ(stage_.warp[0], -1);
  EXPECT_EQ(ChapterPhase.load(), 3);
}

TEST_F(MapChangeReplyTest, AnAcceptedChangeRecordsTheTargetAndFadesOut) {
  Reply(1, 5, 7, 321, -4);
  EXPECT_EQ(stage_.warp, (std::array<int32_t, 4>{5, 7, 321, -4}));
  EXPECT_EQ(ChapterPhase.load(), 6);
  // The waiting notice starts to fade in; the stage's own fade-out raises the screen fade.
  EXPECT_EQ(WaitOverlayAlpha.load(), 1);
  EXPECT_EQ(WaitOverlayTicks.load(), 0);
  EXPECT_EQ(ScreenFadeAlpha.load(), 0);
  // The order of the calls is compared too: the change begins before the dialogs are closed and
  // the buffs reset.
  EXPECT_EQ(change_.calls,
            (std::vector<std::string>{"BeginMapChange", "CloseMapDialogs", "ResetMapBuffs"}));
  EXPECT_EQ(change_.tails, std::vector<int32_t>{5});
  EXPECT_EQ(change_.faction_clears, 1);
  EXPECT_TRUE(SentTypes().empty());
}

// The caps are exclusive: stage 63 admits level 39 and refuses level 40. Stage 68 admits any level
// shown but is still entered through the check in theme 10, while in theme 110 even a missing
// allowance and a capture do not matter. A non-zero account level of 2 overrides the capture.
TEST_F(MapChangeReplyTest, TheLevelCappedStagesCheckEntryCaptureAndLevel) {
  struct Case {
    const char* name;
    int16_t theme, stage;
    int32_t level, allowance;
    uint8_t capture;
    int32_t account;
    std::u16string refusal;  // empty: admitted
  };
  const Case cases[] = {
      {"stage 63 at its cap", 10, 63, 39, 1, 0, 0, u""},
      {"stage 63 above its cap", 10, 63, 40, 1, 0, 0, u"T1100023"},
      {"stage 64 above its cap", 10, 64, 60, 1, 0, 0, u"T1100024"},
      {"stage 66 above its cap", 110, 66, 110, 1, 0, 0, u"T1100021"},
      {"stage 68 has no cap", 10, 68, 250, 1, 0, 0, u""},
      {"theme 110 stage 68 is not checked", 110, 68, 250, 0, 1, 0, u""},
      {"no entry allowance", 10, 65, 1, 0, 0, 0, u"T1010021"},
      {"captured", 10, 65, 1, 1, 1, 0, u"T1100062"},
      {"captured game master", 10, 65, 1, 1, 1, 2, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainNoticeLines = CNoticeLines{};
    stage_.warp = {-1, -1, -1, -1};
    change_.tails.clear();
    own_.level = c.level;
    own_.entry_allowance = c.allowance;
    FieldOwnPlayer player;
    player.captureByte = c.capture;
    player_.player = player;
    AccountLevel = c.account;
    // Seeding twice with the same value lets the test see the number the handler will draw. An odd
    // number must give x 800 and an even one 1240, with y 370; the 5 and 6 in the reply are
    // replaced. An extra CrtRand call before that choice would break this.
    CrtSrand(7);
    const int first = CrtRand();
    CrtSrand(7);
    Reply(1, c.theme, c.stage, 5, 6);
    if (c.refusal.empty()) {
      EXPECT_EQ(MainNoticeLines.count, 0);
      EXPECT_EQ(stage_.warp,
                (std::array<int32_t, 4>{c.theme, c.stage, (first & 1) ? 800 : 1240, 370}));
      EXPECT_EQ(change_.tails.size(), 1u);
    } else {
      EXPECT_EQ(NewestLine(), c.refusal);
      EXPECT_EQ(stage_.warp[0], -1);       // nothing stored
      EXPECT_TRUE(change_.tails.empty());  // a refusal here returns at once
    }
  }
}

// Events 1 and 2 close the maps, 0 and 3 do not. Theme 3 answers with 1061052 and themes 20 and 21
// with 1061048. 21/70 is admitted during event 1, so stage 70 is not closed in that theme.
TEST_F(MapChangeReplyTest, WorldEventMapsAreRefusedOnlyWhileTheEventRuns) {
  struct Case {
    int32_t event;
    int16_t theme, stage;
    std::u16string refusal;
  };
  const Case cases[] = {
      {1, 3, 70, u"T1061052"},  {2, 3, 74, u"T1061052"}, {0, 3, 72, u""}, {1, 20, 72, u"T1061048"},
      {2, 21, 71, u"T1061048"}, {1, 21, 70, u""},        {3, 3, 70, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.event << " " << c.theme << "/" << c.stage);
    MainNoticeLines = CNoticeLines{};
    stage_.warp = {-1, -1, -1, -1};
    change_.world_event = c.event;
    Reply(1, c.theme, c.stage);
    if (c.refusal.empty()) {
      EXPECT_EQ(stage_.warp[0], c.theme);
    } else {
      EXPECT_EQ(NewestLine(), c.refusal);
      EXPECT_EQ(stage_.warp[0], -1);
    }
  }
  // The low-level notice of theme 44 stage 1 skips the event test and lets the change go on.
  change_.world_event = 1;
  own_.level = 9;
  Reply(1, 44, 1);
  EXPECT_EQ(TopNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(TopNoticeLines.texts[0]), u"T1100098");
  EXPECT_EQ(TopNoticeLines.life[0], 250);
  EXPECT_EQ(stage_.warp[0], 44);
}

// Live entry 0 is empty and gets item 8800001 back from the backup. Entry 1 was filled in the
// meantime and keeps 8800009, so restoring never overwrites a slot in use.
TEST_F(MapChangeReplyTest, LeavingTheQuickSlotStageRestoresOnlyTheEmptiedEntries) {
  slots_.banks[QuickSlotsPort::kBackup][0] = {8800001, 3, 1};
  slots_.banks[QuickSlotsPort::kBackup][1] = {8800002, 3, 2};
  slots_.banks[QuickSlotsPort::kLive][1] = {8800009, 3, 9};  // filled meanwhile
  map_.theme = 1;
  map_.stage = 90;
  Reply(1, 1, 5);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kLive][0].itemId, 8800001);
  EXPECT_EQ(slots_.banks[QuickSlotsPort::kLive][1].itemId, 8800009);
  // Going there backs the bank up first and switches the bar.
  map_.theme = 1;
  map_.stage = 5;
  change_.calls.clear();
  Reply(1, 1, 90);
  // The backup has to come before the switch of the bar, or it would be taken from the bar after
  // it had changed.
  EXPECT_EQ(change_.calls,
            (std::vector<std::string>{"BeginMapChange", "BackupQuickSlots", "ClickQuickSlotSwitch",
                                      "CloseMapDialogs", "ResetMapBuffs"}));
}

// An open shop, a running trade and a set reportFlag meet in one reply, so the order of the four
// messages is checked as well.
TEST_F(MapChangeReplyTest, AnOpenShopAndATradeAreClosedWithTheirMessages) {
  CGUIDialog shop;
  shop.id = kPersonalShopDialogId;
  shop.visible = 1;
  GUIManager.dialogList.Add(&shop);
  trade_.in_progress = true;
  trade_.partner = 4;
  FieldOwnPlayer player;
  player.reportFlag = 1;
  player_.player = player;
  Reply(1, 5, 7);
  EXPECT_EQ(SentTypes(), (std::vector<uint32_t>{314, 215, 435, 150}));
  EXPECT_EQ(GetLe32(sent_[0].data() + 12), 0u);
  // This is -1 as a 32-bit value, the same "no partner" that trade_.partner holds afterwards.
  EXPECT_EQ(GetLe32(sent_[2].data() + 12), 0xFFFFFFFFu);
  EXPECT_EQ(trade_.partner, -1);
  EXPECT_EQ(trade_.exchange_resets, 1);
  EXPECT_NE(std::find(change_.calls.begin(), change_.calls.end(), "ClosePrivateShop"),
            change_.calls.end());
}

TEST_F(MapChangeReplyTest, Theme77TakesItsStatusFlagsAndTheSecondBarSwitch) {
  FieldOwnPlayer player;
  player.countValue = 1;
  player.specialMode = 2;
  player.soulForm = 1;
  player.soulPartsHidden = 1;
  player_.player = player;
  Reply(1, 77, 1);
  EXPECT_EQ(Theme77StatusP, 1);
  EXPECT_EQ(Theme77StatusQ, 1);
  EXPECT_EQ(player_.modes, std::vector<int32_t>{6});
  ASSERT_EQ(SentTypes(), std::vector<uint32_t>{608});
  EXPECT_EQ(sent_[0].size(), 16u);
  EXPECT_EQ(sent_[0][12], 4);
  // The fake holds its own copy of the player, so the change goes through player_.player; altering
  // the local variable would have no effect. The second reply must bring both flags from 1 back to
  // 0, so they are computed anew and not just set.
  player_.player->countValue = 0;
  player_.player->specialMode = 0;
  player_.player->flagI = 0;
  Reply(1, 77, 2);
  EXPECT_EQ(Theme77StatusP, 0);
  EXPECT_EQ(Theme77StatusQ, 0);
}

TEST_F(MapChangeReplyTest, TheFactionFlagFollowsTheDestination) {
  struct Case {
    int16_t here_theme, here_stage, theme, stage;
    int32_t clears;
    int32_t word;
  };
  const Case cases[] = {
      {1, 1, 5, 22, 0, 0},   // an arena stage keeps it
      {1, 1, 5, 24, 1, 0},   // any other clears it
      {1, 1, 27, 21, 0, 1},  // theme 27's stages keep it and set their word
      {1, 1, 27, 22, 0, 2},   {64, 68, 12, 2, 1, 0},  // leaving 64/68 for 12/2 always clears
      {64, 68, 12, 22, 0, 0},                         // other stages of 12 follow the arena rule
      {1, 1, 52, 60, 1, 0},                           // the view-flag stage clears
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
    map_.theme = c.here_theme;
    map_.stage = c.here_stage;
    // Both are cleared per row, so a 0 means that this reply did not touch them. Stage 21 of theme
    // 27 sets the word to 1 and stage 22 sets it to 2.
    change_.faction_clears = 0;
    change_.theme27_word = 0;
    Reply(1, c.theme, c.stage);
    EXPECT_EQ(change_.faction_clears, c.clears);
    EXPECT_EQ(change_.theme27_word, c.word);
  }
}

}  // namespace
}  // namespace vaelmoor::test
