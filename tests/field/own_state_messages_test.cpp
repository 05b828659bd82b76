/*
 * Feeds hand-built field messages to the client's packet handler and checks what each one does to
 * the player's own state, the stage, the notice lines and message boxes, and a set of global
 * values. A test fills a byte vector at fixed offsets, passes it through Receive to the field
 * server's OnPacket, and reads the result back from recording fakes that stand in for the game's
 * ports. Much of the checked state is global or kept by the fakes for the whole test, so looped
 * cases reset what they count before each message. Several tests pin the order of effects as well
 * as their presence, because the fakes append their calls to lists.
 */
#include "field/own_state_messages.h"

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_player_port.h"
#include "field_test_support.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message_ids.h"
#include "support/field_own_player_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/keeper_game_port_fake.h"
#include "support/map_objects_port_fake.h"
#include "support/own_state_stage_port_fake.h"
#include "support/quick_slots_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// Fixture shared by these tests. It puts the own-state fake behind the global port and gives the
// client a loopback server, so that messages the client sends can be read back.
class OwnStateMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The port has to be in place before the first message arrives, since the handlers reach the
    // own state through it.
    SetFieldOwnStatePort(&own_);
    ConnectTo(server_);
    SendSerial = 5;
    // Messages that name character 7 are about the own player. The tests use 3 and 9 for somebody
    // else.
    MyCharacterId = 7;
  }
  void TearDown() override {
    // Tests add the addresses of dialogs that live on their own stack. Those are gone once the
    // test body ends, so the list is emptied before later code can walk it.
    GUIManager.dialogList.RemoveAll();
    // This reference and the code page below are globals that tests change. Putting them back here
    // also covers a test that stopped early at a failed ASSERT.
    HeldItemRef = {-1, 0xFF, 0xFF};
    ClientCodePage = 0;
    // own_ is destroyed with the fixture, so the global port must stop pointing at it first.
    SetFieldOwnStatePort(nullptr);
    FieldTest::TearDown();
  }
  // Takes the message id from bytes 2 and 3, as the header stores it, and announces the whole
  // vector as received. Tests of cut messages call OnPacket themselves with a smaller length.
  static void Receive(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }
  // Builds message 72: the character at byte 12, then theme, stage, x and y as 16-bit values at
  // 16, 18, 20 and 22, which fills the 24 bytes exactly.
  static std::vector<uint8_t> Death(uint32_t character, int16_t theme, int16_t stage, int16_t x,
                                    int16_t y) {
    std::vector<uint8_t> m(24);
    WriteFieldMsgHeader(m.data(), 72, 24, 0);
    PutLe32(m.data() + 12, character);
    PutLe16(m.data() + 16, static_cast<uint16_t>(theme));
    PutLe16(m.data() + 18, static_cast<uint16_t>(stage));
    PutLe16(m.data() + 20, static_cast<uint16_t>(x));
    PutLe16(m.data() + 22, static_cast<uint16_t>(y));
    return m;
  }
  // Writes two 64-bit values from byte `at` on, low word first. It touches 16 bytes, so `at` + 16
  // must not pass `size`: with the default 12 a 28-byte message is just long enough. With `at` 16
  // the second value covers bytes 24 to 31, which the callers for message 91 then fill with two
  // separate 32-bit words.
  static std::vector<uint8_t> WithI64(uint16_t type, uint16_t size, int64_t a, int64_t b = 0,
                                      size_t at = 12) {
    std::vector<uint8_t> m(size);
    WriteFieldMsgHeader(m.data(), type, size, 0);
    PutLe32(m.data() + at, static_cast<uint32_t>(a));
    // Going through uint64_t keeps the bit pattern of a negative amount: -1 gives 0xFFFFFFFF in
    // both halves.
    PutLe32(m.data() + at + 4, static_cast<uint32_t>(static_cast<uint64_t>(a) >> 32));
    PutLe32(m.data() + at + 8, static_cast<uint32_t>(b));
    PutLe32(m.data() + at + 12, static_cast<uint32_t>(static_cast<uint64_t>(b) >> 32));
    return m;
  }
  struct Line {
    std::u16string text;
    int32_t r, g, b, life;
  };
  // Joins the parallel arrays of the notice log into one record per line, up to its count, so a
  // test can compare texts and colours by index.
  static std::vector<Line> Lines() {
    std::vector<Line> lines;
    for (int32_t i = 0; i < MainNoticeLines.count; ++i)
      lines.push_back({MainNoticeLines.texts[i], MainNoticeLines.red[i], MainNoticeLines.green[i],
                       MainNoticeLines.blue[i], MainNoticeLines.life[i]});
    return lines;
  }

  // The ids in the first list show up in the expectations as "T" and the id, for example T1065051.
  // The second list gives each id a short format of its own, so an expected line tells which
  // string the handler chose: "exp +50" can come from 1074009 but not from 1074012.
  StringTableFixture texts_{{1065051, 1010043},
                            {{1074009, "exp +%I64d"},    {1074011, "bonus theme exp +%I64d"},
                             {1074012, "exp %I64d"},     {1074010, "event %I64d x%d"},
                             {1113023, "pet +%I64d"},    {1113024, "pet %I64d"},
                             {1113128, "pet2 +%I64d"},   {1113129, "pet2 %I64d"},
                             {1065025, "up %d"},         {1065026, "down %d"},
                             {1071003, "lost %I64d"},    {1071006, "now %s"},
                             {1071004, "got %I64d"},     {1050976, " (+%I64d)"},
                             {1073138, "timer refused"}, {1021024, "job changed"},
                             {1022027, "job grown"},     {1015084, "more %I64d"},
                             {1015083, "less %I64d"},    {1072033, "arrived"}}};
  FieldOwnStatePortFake own_;
  FieldOwnPlayerPortFake player_;
  OwnStateStagePortFake stage_port_;
  MapObjectsPortFake objects_;
  LoopbackServer server_;
};

// The death message names stage 5 both times. On stage 61 the warp target stays 61, while on stage
// 60 it is the 5 from the message. Both show the move-back box and start no countdown.
TEST_F(OwnStateMessagesTest, DeathOnTheLevelCappedStagesShowsTheBoxWithoutACountdown) {
  player_.player = FieldOwnPlayer{};
  for (const auto& [here, warp_stage] : {std::pair{61, 61}, std::pair{60, 5}}) {
    SCOPED_TRACE(here);
    map_.theme = 10;
    map_.stage = here;
    // Clears the box of the previous pass, so that the count of one below belongs to this death.
    ResetSystemMessageState();
    Receive(Death(7, 10, 5, 300, 400));
    EXPECT_EQ(stage_.warp, (std::array<int32_t, 4>{10, warp_stage, 300, 400}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"T1065051");
    EXPECT_EQ(Boxes()[0].kind, kMoveBackNoticeKind);
  }
  EXPECT_TRUE(player_.countdowns.empty());
  EXPECT_EQ(player_.death_states, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(own_.hp, 0);
  EXPECT_EQ(own_.sp, 1);
}

// Each row sets up one revive rule and expects a countdown, the revive window, or neither of them.
// Rows with two rules in force show which one is asked first.
TEST_F(OwnStateMessagesTest, TheFirstReviveRuleThatHoldsSetsTheCountdown) {
  struct Case {
    const char* name;
    int32_t theme, stage;
    bool player;
    int32_t match, second_match;
    ReviveRules rules;
    int32_t countdown;  // -1: none
    bool window;        // the revive window opened
  };
  ReviveRules faction;
  faction.factionZoneSide0 = true;
  ReviveRules fate;
  fate.fateWarState = 1;
  fate.channelIndex = 15;
  ReviveRules gt;
  gt.gtEventOnMap = true;
  // Copying gt leaves both flags set. The league row expects 120 while the gt row expects no
  // countdown, so the league has to be tested before the gt event.
  ReviveRules league = gt;
  league.pvpLeagueOnMap = true;
  ReviveRules dungeon;
  dungeon.infinityDungeonEnd = true;
  ReviveRules war;
  war.crossServerWarOnStage = true;
  const Case cases[] = {
      {"a match", 1, 1, true, 2, 0, {}, 120, false},
      {"a match without the player", 1, 1, false, 2, 0, {}, -1, true},
      {"faction zone", 1, 1, true, 0, 0, faction, 120, false},
      {"cross-server war", 1, 1, true, 0, 0, war, 120, false},
      {"second match", 1, 1, true, 0, 3, {}, 120, false},
      {"theme 100 stage 40", 100, 40, true, 0, 0, {}, -1, false},
      {"theme 102 stage 32", 102, 32, true, 0, 0, {}, -1, false},
      {"theme 15 arena", 15, 22, true, 0, 0, {}, 120, false},
      {"theme 15 outside the arena", 15, 30, true, 0, 0, {}, -1, true},
      {"fate war channel 15", 10, 28, true, 0, 0, fate, 120, false},
      {"theme 10 without the fate war", 10, 28, true, 0, 0, {}, -1, true},
      {"pvp league", 1, 1, true, 0, 0, league, 120, false},
      {"gt event", 1, 1, true, 0, 0, gt, -1, false},
      {"infinity dungeon", 1, 1, true, 0, 0, dungeon, 400, false},
      {"an ordinary map", 1, 1, true, 0, 0, {}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map_.theme = c.theme;
    map_.stage = c.stage;
    // The match state 2 counts only with an own player. Without one the same state falls through
    // to the ordinary ending, the revive window.
    if (c.player)
      player_.player = FieldOwnPlayer{};
    else
      player_.player.reset();
    own_.match_state = c.match;
    own_.second_match_state = c.second_match;
    stage_port_.rules = c.rules;
    // Both recordings grow with each death, so they are emptied to leave the results of this row
    // alone.
    player_.countdowns.clear();
    stage_port_.calls.clear();
    // The message carries theme 1 and stage 1 in every row. The outcome differs by row because the
    // rules look at the map the player stands on, not at the warp target.
    Receive(Death(7, 1, 1, 0, 0));
    EXPECT_EQ(player_.countdowns,
              c.countdown < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.countdown});
    const bool window = std::find(stage_port_.calls.begin(), stage_port_.calls.end(),
                                  "ShowReviveWindow") != stage_port_.calls.end();
    EXPECT_EQ(window, c.window);
  }
  EXPECT_TRUE(Boxes().empty());
}

// A death with a trade open sends two messages, 150 and then 229, lets go of the held item and
// then brings up the revive window.
TEST_F(OwnStateMessagesTest, DeathOnAnOrdinaryMapCancelsAnOpenTradeFirst) {
  CGUIDialog trade;
  trade.id = kTradeDialogId;
  trade.visible = 1;
  GUIManager.dialogList.Add(&trade);
  // An item held from container 3 makes the release visible: after the death the reference must be
  // back at -1 and 0xFF.
  HeldItemRef = {8000100, 3, 4};
  player_.player = FieldOwnPlayer{};
  Receive(Death(9, 1, 1, 0, 0));  // another character: nothing
  EXPECT_TRUE(stage_port_.calls.empty());
  Receive(Death(7, 3, 2, 10, 20));
  const auto sent = SentBeforeMarker(server_);
  ASSERT_EQ(sent.size(), 2u);
  // The order is part of the check: 150 leaves first, and 229 follows with a zero word at byte 8.
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 150);
  EXPECT_EQ(GetLe16(sent[1].data() + 2), 229);
  EXPECT_EQ(GetLe32(sent[1].data() + 8), 0u);
  EXPECT_EQ(stage_port_.calls.back(), "ShowReviveWindow");
  EXPECT_EQ(stage_.warp, (std::array<int32_t, 4>{3, 2, 10, 20}));
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
}

// The shown amount is the reported total minus the held one, so 1050 against 1000 gives 50. A loss
// uses the format without a plus, and the number brings its own sign, as in "exp -100". With a
// bonus set, the kind decides: 7 gives the event line, 5 gives no line at all.
TEST_F(OwnStateMessagesTest, ExperienceLinesFollowTheChangeTheBonusAndItsKind) {
  struct Case {
    const char* name;
    int64_t held, reported;
    int32_t bonus, bonus_theme, kind;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"unchanged", 1000, 1000, 0, 0, 0, {}},
      {"gained", 1000, 1050, 0, 0, 0, {u"exp +50"}},
      {"gained on the bonus theme", 1000, 1050, 0, 4, 0, {u"bonus theme exp +50"}},
      {"lost", 1000, 900, 0, 0, 0, {u"exp -100"}},
      {"bonus of an unlisted kind", 1000, 1050, 3, 0, 5, {}},
      {"bonus of kind 7", 1000, 1050, 3, 0, 7, {u"event 50 x3"}},
      {"beyond 32 bits", 0, int64_t{5000000000}, 0, 0, 0, {u"exp +5000000000"}},
  };
  // Matches the bonus theme 4 of the third row, which is what selects the other text there. The
  // rows with bonus theme 0 do not match and keep the plain one.
  map_.theme = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainNoticeLines = CNoticeLines{};
    own_.experience = c.held;
    stage_port_.bonus_theme = c.bonus_theme;
    stage_port_.bonus_kind = c.kind;
    // Message 91 holds the reported experience at 16, the two pet values at 24 and 28 and the
    // bonus at 36. Zero pet values add no lines of their own.
    auto m = WithI64(91, 40, c.reported, 0, 16);
    PutLe32(m.data() + 24, 0);
    PutLe32(m.data() + 28, 0);
    PutLe32(m.data() + 36, static_cast<uint32_t>(c.bonus));
    Receive(m);
    std::vector<std::u16string> texts;
    for (const Line& l : Lines()) texts.push_back(l.text);
    EXPECT_EQ(texts, c.lines);
    // The change is passed to the stage even where no line is shown, as for the unchanged amount
    // and the unlisted kind.
    EXPECT_EQ(stage_port_.experience_changes.back(), c.reported - c.held);
  }
  EXPECT_EQ(own_.messages.size(), std::size(cases));
}

// A reported experience whose difference from the held one passes 64 bits (found by the own
// state fuzz run) stops at the nearest limit instead of overflowing.
TEST_F(OwnStateMessagesTest, AnExperienceChangeBeyond64BitsStopsAtItsLimit) {
  struct Case {
    int64_t held, reported, change;
  };
  // The first pair differs by 14974415777481871312, more than INT64_MAX, so the change is held
  // there. The second is the opposite case, a drop of 2^64 - 1 held at INT64_MIN.
  for (const Case c : {Case{-6655295901103053917, 8319119876378817395, INT64_MAX},
                       Case{INT64_MAX, INT64_MIN, INT64_MIN}}) {
    SCOPED_TRACE(c.held);
    own_.experience = c.held;
    auto m = WithI64(91, 40, c.reported, 0, 16);
    PutLe32(m.data() + 24, 0);
    PutLe32(m.data() + 28, 0);
    PutLe32(m.data() + 36, 0);
    Receive(m);
    EXPECT_EQ(stage_port_.experience_changes.back(), c.change);
  }
}

// The difference is taken from the last value stored, not from the first one: 100 to 130 reads
// +30, and 120 after that reads -10. A zero means no value was sent, so it neither prints a line
// nor replaces the stored 120.
TEST_F(OwnStateMessagesTest, PetValuesReportTheirDifferenceOnlyForASetPet) {
  own_.has_pet = {true, false};
  own_.pet_values = {100, 0};
  auto m = WithI64(91, 40, 0, 0, 16);
  PutLe32(m.data() + 24, 130);
  PutLe32(m.data() + 28, 55);  // no second pet: ignored
  Receive(m);
  PutLe32(m.data() + 24, 120);
  Receive(m);
  PutLe32(m.data() + 24, 0);  // no value: nothing
  Receive(m);
  std::vector<std::u16string> texts;
  for (const Line& l : Lines()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"pet +30", u"pet -10"}));
  EXPECT_EQ(Lines()[1].r, 255);
  EXPECT_EQ(own_.pet_values[0], 120u);
  // Each entry is the pet's index and its new value. The second pet's 55 is missing because
  // has_pet is false for it.
  EXPECT_EQ(stage_port_.pet_growth, (std::vector<std::array<int32_t, 2>>{{0, 130}, {0, 120}}));
}

// An unchanged amount still prints a line, and MoneyNoticeFlag decides whether it reads as a loss
// or a gain of 0. The shown amount is a magnitude: going from 0 to INT64_MIN is a loss of 2^63,
// one more than an int64_t holds, so it is shown as 2^63 - 1.
TEST_F(OwnStateMessagesTest, MoneyTellsWhatChangedAndStoresTheNewAmount) {
  struct Case {
    const char* name;
    int64_t held, reported, extra;
    uint8_t notice_flag;
    std::u16string line;
  };
  const Case cases[] = {
      {"unchanged", 500, 500, 0, 0, u"lost 0"},
      {"unchanged with the notice flag", 500, 500, 0, 1, u"got 0"},
      {"lost", 500, 200, 0, 0, u"lost 300"},
      {"gained", 500, 800, 0, 0, u"got 300"},
      {"gained with extra", 500, 800, 25, 0, u"got 300 (+25)"},
      // Amounts at the ends of the 64-bit range: the shown change stops at the largest value.
      {"to the lowest", 0, INT64_MIN, 0, 0, u"lost 9223372036854775807"},
      {"from the largest to the lowest", INT64_MAX, INT64_MIN, 0, 0, u"lost 9223372036854775807"},
      {"from the lowest to the largest", INT64_MIN, INT64_MAX, 0, 0, u"got 9223372036854775807"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty log for each row lets the test ask for exactly one line.
    MainNoticeLines = CNoticeLines{};
    own_.money = c.held;
    // Set from the table each time, as the flag is a global. The last row leaves it at 0.
    MoneyNoticeFlag = c.notice_flag;
    Receive(WithI64(107, 28, c.reported, c.extra));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, c.line);
    // Colour and life are the same for gains and losses; just the text tells them apart.
    EXPECT_EQ((std::array<int32_t, 4>{Lines()[0].r, Lines()[0].g, Lines()[0].b, Lines()[0].life}),
              (std::array<int32_t, 4>{255, 255, 50, 1600}));
  }
  ASSERT_EQ(own_.messages.size(), std::size(cases));
  EXPECT_EQ(own_.messages.back().id, 107u);
}

// The board game gets its two lines when it exists, is a one-player game and the money went down.
// Failing one of these conditions is enough to leave its list empty.
TEST_F(OwnStateMessagesTest, AMoneyLossIsAlsoToldToTheRunningOnePlayerBoardGame) {
  KeeperGamePortFake keeper;
  struct Case {
    const char* name;
    bool exists, one_player;
    int64_t reported;
    size_t lines;
  };
  const Case cases[] = {
      {"lost while running", true, true, 1234567, 2},
      {"gained while running", true, true, 1234900, 0},
      {"two-player game", true, false, 1234567, 0},
      {"no game", false, true, 1234567, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keeper.list1.clear();
    keeper.exists = c.exists;
    keeper.onePlayer = c.one_player;
    // Every row starts from 1234800, so 1234567 is a loss of 233 and 1234900 a gain. The new total
    // is written with grouped digits, as 1,234,567.
    own_.money = 1234800;
    Receive(WithI64(107, 28, c.reported, 0));
    ASSERT_EQ(keeper.list1.size(), c.lines);
    if (c.lines == 0) continue;
    EXPECT_EQ(keeper.list1[0].first, u"lost 233");
    EXPECT_EQ(keeper.list1[0].second, 0xFF7FFF7Fu);
    EXPECT_EQ(keeper.list1[1].first, u"now 1,234,567");
    EXPECT_EQ(keeper.list1[1].second, 0xFFFF7F7Fu);
  }
}

// Messages that arrive while the map is loading are dropped and not kept for later: after the flag
// clears, the first recorded call comes from the next message.
TEST_F(OwnStateMessagesTest, LevelAndValueChangesWaitForTheLoadedMap) {
  auto level_up = [](uint32_t character) {
    std::vector<uint8_t> m(20);
    WriteFieldMsgHeader(m.data(), 93, 20, 0);
    PutLe32(m.data() + 12, character);
    return m;
  };
  auto change = [](int32_t value) {
    std::vector<uint8_t> m(16);
    WriteFieldMsgHeader(m.data(), 94, 16, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(value));
    return m;
  };
  stage_.map_load_pending = true;
  Receive(level_up(7));
  Receive(change(5));
  EXPECT_TRUE(stage_port_.level_ups.empty());
  EXPECT_TRUE(own_.messages.empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
  stage_.map_load_pending = false;
  Receive(level_up(3));  // another character: only the stage's part
  EXPECT_EQ(stage_port_.calls, (std::vector<std::string>{"RefreshQuestGuide"}));
  Receive(level_up(7));
  // For the own character OnOwnLevelUp runs before the quest guide is refreshed. For character 3
  // the guide alone was refreshed.
  EXPECT_EQ(stage_port_.calls,
            (std::vector<std::string>{"RefreshQuestGuide", "OnOwnLevelUp", "RefreshQuestGuide"}));
  EXPECT_EQ(own_.calls, std::vector<std::string>{"FillHpSp"});
  // The level-up itself is reported to the stage for both characters, 3 and 7. Filling the hit
  // points is for the own one.
  EXPECT_EQ(stage_port_.level_ups.size(), 2u);
  Receive(change(5));
  Receive(change(-8));
  // The size of this drop is 2147483648, which does not fit an int32_t, so the line shows
  // 2147483647.
  Receive(change(INT32_MIN));
  std::vector<std::u16string> texts;
  for (const Line& l : Lines()) texts.push_back(l.text);
  EXPECT_EQ(texts,
            (std::vector<std::u16string>{u"T1010043", u"up 5", u"down 8", u"down 2147483647"}));
  EXPECT_EQ(own_.messages.size(), 3u);
}

TEST_F(OwnStateMessagesTest, QuestGoalsPastQuest1800UpdateTheUseItemQuests) {
  // Of the four quests sent below just 1801 meets both conditions, a number above 1800 and state
  // 1. 1800 is the boundary itself, 1802 is in state 2 and 1803 has no state at all.
  own_.quest_states = {{1800, 1}, {1801, 1}, {1802, 2}};
  for (const int16_t quest : {1800, 1801, 1802, 1803}) {
    std::vector<uint8_t> m(28);
    WriteFieldMsgHeader(m.data(), 128, 28, 0);
    PutLe16(m.data() + 24, static_cast<uint16_t>(quest));
    Receive(m);
  }
  // The progress is refreshed for each message, and for 1801 the use-item data is updated after
  // it.
  EXPECT_EQ(own_.calls, (std::vector<std::string>{"RefreshQuestProgress", "RefreshQuestProgress",
                                                  "UpdateUseItemQuestData", "RefreshQuestProgress",
                                                  "RefreshQuestProgress"}));
}

// Quest 1113 sets route 1 and quest 1340 sets route 2. Their neighbours 1114 and 1339 are in state
// 1 as well, which shows that the match is on the exact number.
TEST_F(OwnStateMessagesTest, TheTwoGoalItemQuestsInStateOneRouteOnlyOnALoadedMap) {
  WorldMapPortFake routes;
  own_.quest_states = {{1113, 1}, {1340, 1}, {1114, 1}, {1339, 1}};
  auto progress = [&](int16_t quest) {
    std::vector<uint8_t> m(28);
    WriteFieldMsgHeader(m.data(), 128, 28, 0);
    PutLe16(m.data() + 24, static_cast<uint16_t>(quest));
    Receive(m);
  };
  map_.theme = 3;
  map_.stage = 2;
  for (const int16_t quest : {1113, 1340, 1114, 1339}) progress(quest);
  EXPECT_EQ(routes.routes, (std::vector<std::pair<int32_t, int32_t>>{{1, 1113}, {2, 1340}}));
  routes.routes.clear();
  // Another state, or a map not yet loaded, sets no route.
  own_.quest_states[1113] = 2;
  progress(1113);
  own_.quest_states[1113] = 1;
  // Theme and stage are set to -1 one at a time, since either of them alone must be enough to hold
  // the route back.
  map_.theme = -1;
  progress(1113);
  map_.theme = 3;
  map_.stage = -1;
  progress(1340);
  EXPECT_TRUE(routes.routes.empty());
}

// These messages go to the own state as whole records. Some also trigger a follow-up on the state
// or the stage.
TEST_F(OwnStateMessagesTest, HandOffsCarryTheirRecordAndWhatFollowsThem) {
  Receive(PlainMessage(80, 216));
  Receive(PlainMessage(113, 28));
  Receive(PlainMessage(115, 708));
  // 110 cut after its header: the record keeps its defaults (-1 at 12 and 13).
  auto short110 = PlainMessage(110, 16);
  // The vector has 16 bytes but only 12 are announced, so the record must not take its last bytes
  // from the buffer. It still comes out at its full 16 bytes.
  GetFieldServer().OnPacket(110, short110.data(), 12);
  ASSERT_EQ(own_.messages.size(), 4u);
  EXPECT_EQ(own_.messages[0].id, 80u);
  EXPECT_EQ(own_.messages[0].record, PlainMessage(80, 216));
  EXPECT_EQ(own_.messages[3].record.size(), 16u);
  EXPECT_EQ(own_.messages[3].record[12], 0xFF);
  EXPECT_EQ(own_.messages[3].record[13], 0xFF);
  EXPECT_EQ(own_.calls, std::vector<std::string>{"RefreshAvailableQuests"});
  ASSERT_EQ(stage_port_.torch.size(), 1u);
  // The stage is given the same bytes of message 113 as the own state.
  EXPECT_EQ(stage_port_.torch[0], own_.messages[1].record);
  EXPECT_EQ(stage_port_.calls, std::vector<std::string>{"AfterMapBuffs"});
  EXPECT_TRUE(handled_.empty());
}

// Message 81 reaches the own state with or without the notice line. The line needs gm_notices and
// is tried here with account level 3.
TEST_F(OwnStateMessagesTest, HitPointsAndBuffs) {
  std::vector<uint8_t> hp(24);
  WriteFieldMsgHeader(hp.data(), 81, 24, 0);
  PutLe32(hp.data() + 12, 77);
  PutLe32(hp.data() + 16, 33);
  Receive(hp);
  EXPECT_EQ(MainNoticeLines.count, 0);  // notices off
  stage_.gm_notices = true;
  AccountLevel = 3;
  Receive(hp);
  // Lowered again before the ASSERT, which would leave the function on failure with the global
  // level still raised.
  AccountLevel = 0;
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].text, u"MyHP -> 77 / MySP -> 33 ");
  EXPECT_EQ(Lines()[0].g, 100);
  EXPECT_EQ(own_.messages.size(), 2u);

  std::vector<uint8_t> add(24);
  WriteFieldMsgHeader(add.data(), 119, 24, 0);
  PutLe32(add.data() + 12, 8871413);
  PutLe32(add.data() + 16, 600);
  Receive(add);
  std::vector<uint8_t> remove(16);
  WriteFieldMsgHeader(remove.data(), 120, 16, 0);
  PutLe32(remove.data() + 12, 8871413);
  Receive(remove);
  GetFieldServer().OnPacket(119, add.data(), 16);  // too short for the duration
  // The cut message did carry the buff id, at bytes 12 to 15. It is dropped as a whole and adds no
  // entry with a made-up duration.
  EXPECT_EQ(stage_port_.added_buffs, (std::vector<std::array<uint32_t, 2>>{{8871413, 600}}));
  EXPECT_EQ(stage_port_.removed_buffs, std::vector<uint32_t>{8871413});
}

// The consignment shop's list goes to the own state whole; a game master with the notices on
// also sees a line that it came.
TEST_F(OwnStateMessagesTest, TheConsignmentListTellsAGameMasterWithTheNoticesOn) {
  const auto list = PlainMessage(421, 1932);
  struct Case {
    bool notices;
    int32_t level;
    bool line;
  };
  // With the notices on, levels 1 and 3 get the line while 0 and 4, just outside them, do not.
  // With the notices off a level of 2 is not enough. The list itself reaches the own state in all
  // five cases.
  for (const Case& c : {Case{false, 2, false}, Case{true, 0, false}, Case{true, 1, true},
                        Case{true, 3, true}, Case{true, 4, false}}) {
    SCOPED_TRACE(c.level);
    MainNoticeLines = CNoticeLines{};
    own_.messages.clear();
    stage_.gm_notices = c.notices;
    AccountLevel = c.level;
    Receive(list);
    ASSERT_EQ(own_.messages.size(), 1u);
    EXPECT_EQ(own_.messages[0].id, 421u);
    ASSERT_EQ(Lines().size(), c.line ? 1u : 0u);
    if (c.line) {
      EXPECT_EQ(Lines()[0].text, u"COMMITSHOP List Update \n");
      EXPECT_EQ(Lines()[0].g, 255);
    }
  }
  AccountLevel = 0;
  stage_.gm_notices = false;
}

// A 16-byte message has room for one word after its 12-byte header, so b is left out below a size
// of 20. Callers of such messages pass 0 for it.
std::vector<uint8_t> TwoWords(uint16_t type, uint16_t size, uint32_t a, uint32_t b) {
  return size >= 20 ? WordMessage(type, size, {a, b}) : WordMessage(type, size, {a});
}

// Each skill entry holds the skill id, the remaining cooldown and its full length, both counted in
// frames at 40 per second. Slots 0 and 17 refer to skill 9001 and slot 4 to 9002.
TEST_F(OwnStateMessagesTest, ASkillCooldownReachesEveryQuickSlotHoldingTheSkill) {
  QuickSlotsPortFake slots;
  slots.SetSkillReference(0, 1, 3);
  slots.SetSkillReference(17, 5, 0);
  slots.SetSkillReference(4, 1, 4);
  own_.skills[std::make_pair(1, 3)] = {9001, 0, 77};
  own_.skills[std::make_pair(5, 0)] = {9001, 0, 77};
  own_.skills[std::make_pair(1, 4)] = {9002, 0, 77};
  // 3 seconds become 120 frames in both entries of 9001. The table is still empty at this point,
  // so the old length 77 stays as it was.
  Receive(TwoWords(782, 20, 9001, 3));
  EXPECT_EQ(own_.skills[std::make_pair(1, 3)],
            (std::array<int32_t, 3>{9001, 120, 77}));  // no table entry
  EXPECT_EQ(own_.skills[std::make_pair(5, 0)], (std::array<int32_t, 3>{9001, 120, 77}));
  EXPECT_EQ(own_.skills[std::make_pair(1, 4)], (std::array<int32_t, 3>{9002, 0, 77}));
  // None of these may change a cooldown: zero seconds, a value that is -1 when read as signed,
  // skill id 0, and a skill that sits in no slot.
  for (const auto& [skill, seconds] : {std::pair{9001u, 0u}, std::pair{9001u, 0xFFFFFFFFu},
                                       std::pair{0u, 5u}, std::pair{9003u, 5u}})
    Receive(TwoWords(782, 20, skill, seconds));
  EXPECT_EQ(own_.skills[std::make_pair(1, 3)][1], 120);
  // 0x7FFFFFFF seconds times 40 is far beyond 32 bits, so the result must be capped before it is
  // stored.
  Receive(TwoWords(782, 20, 9002, 0x7FFFFFFF));  // held at the largest frame count
  EXPECT_EQ(own_.skills[std::make_pair(1, 4)][1], INT32_MAX);

  // The length is the table's seconds x 40.0 truncated: 0.175 s (a single-precision value just
  // below 0.175) gives 6 frames, where a single-precision product would round up to 7.
  LoadOneSkill(9001, u"0.175");
  Receive(TwoWords(782, 20, 9001, 2));
  EXPECT_EQ(own_.skills[std::make_pair(1, 3)], (std::array<int32_t, 3>{9001, 80, 6}));
  LoadOneSkill(9001, u"1.5");
  Receive(TwoWords(782, 20, 9001, 2));
  EXPECT_EQ(own_.skills[std::make_pair(1, 3)][2], 60);
  // The skill table is global. Left filled, it would give skill 9001 a length in tests that expect
  // no entry.
  GetSkillTable().Clear();
}

TEST_F(OwnStateMessagesTest, ValueMessagesOfTheLastRangeLandWhereTheyBelong) {
  // 794: -1 is a timer the state takes; below it only the red line.
  Receive(TwoWords(794, 20, 8000100, 0xFFFFFFFFu));
  Receive(TwoWords(794, 20, 8000100, 0xFFFFFFFEu));
  ASSERT_EQ(own_.messages.size(), 1u);
  EXPECT_EQ(own_.messages[0].id, 794u);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].text, u"timer refused");
  EXPECT_EQ(Lines()[0].r, 255);
  // 911: values from 6 up are ignored, -1 is applied.
  Receive(TwoWords(911, 20, 7, 6));
  Receive(TwoWords(911, 20, 12, 0xFFFFFFFFu));
  EXPECT_EQ(stage_port_.display_values, (std::vector<std::array<int32_t, 2>>{{12, -1}}));
  // 918: bits 8..15 and 16..23.
  Receive(TwoWords(918, 16, 66048, 0));
  // The word sent was 66048, which is 0x010200: bits 8 to 15 hold 2 and bits 16 to 23 hold 1.
  EXPECT_EQ(ArenaRelayMode, 2);
  EXPECT_EQ(PvpRelayMode, 1);
  // 909 and 980 fill their tables in order; 1827 its value.
  auto table = PlainMessage(909, 176);
  // After the 12-byte header come one word, twenty words from 16 and twenty more from 96. The last
  // of each group therefore sits at 16 + 19 * 4 = 92 and 96 + 19 * 4 = 172, which ends the 176
  // bytes.
  Receive(table);
  EXPECT_EQ(ValueTable909First, static_cast<int32_t>(GetLe32(table.data() + 12)));
  EXPECT_EQ(ValueTable909[19], static_cast<int32_t>(GetLe32(table.data() + 92)));
  ASSERT_EQ(own_.value_pairs.size(), 20u);
  EXPECT_EQ(own_.value_pairs[19],
            (std::array<int32_t, 3>{static_cast<int32_t>(GetLe32(table.data() + 172)), 0, 19}));
  auto stats = PlainMessage(980, 76);
  Receive(stats);
  // Sixteen words follow the header, so the last one is at 12 + 15 * 4 = 72.
  EXPECT_EQ(PlayerStatBlock[15], static_cast<int32_t>(GetLe32(stats.data() + 72)));
  Receive(TwoWords(1827, 16, 4242, 0));
  EXPECT_EQ(EventValue1827, 4242);
  // 814: the state's copy, the options loaded, then its two bytes.
  auto options = PlainMessage(814, 116);
  // Bytes 110 and 112 are the two that are read back below, as OptionFlagByte and PvpRelayMode.
  options[110] = 1;
  options[112] = 0;
  Receive(options);
  EXPECT_EQ(own_.messages.back().id, 814u);
  EXPECT_EQ(stage_port_.calls.back(), "LoadOptions");
  EXPECT_EQ(OptionFlagByte, 1);
  // Message 918 had set this to 1, so the 0 shows that message 814 wrote it again.
  EXPECT_EQ(PvpRelayMode, 0);
  // The plain hand-offs.
  for (const uint16_t id :
       {843, 904, 910, 920, 968, 971, 975, 976, 979, 982, 1828, 1829, 1841, 1842})
    Receive(PlainMessage(id, FindFieldLayout(id)->size));
  // 794 and 814 count one each and the loop above adds 14. The other messages of this test set
  // globals or call ports without being handed to the own state.
  EXPECT_EQ(own_.messages.size(), 16u);
  EXPECT_TRUE(handled_.empty());
}

// Both messages print the change line and update the quest tracker. Growth adds a second line
// after it and the sound.
TEST_F(OwnStateMessagesTest, AJobChangeSoundsOnlyWhenTheJobHasGrown) {
  RecordingSoundPlayer sound({"sound/ETC/jobchange.wav"});
  Receive(PlainMessage(2010, 12));
  // The first message ran with the fake's default growth. From here the job counts as grown, so
  // the single sound and the last line belong to the second message.
  own_.job_growth = 255;
  Receive(PlainMessage(2010, 12));
  std::vector<std::u16string> texts;
  for (const Line& l : Lines()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"job changed", u"job changed", u"job grown"}));
  EXPECT_EQ(Lines()[0].life, 1000);
  EXPECT_EQ(Lines()[2].b, 0);
  EXPECT_EQ(stage_port_.calls,
            (std::vector<std::string>{"UpdateQuestTracker", "UpdateQuestTracker"}));
  ASSERT_EQ(sound.Started().size(), 1u);
  EXPECT_EQ(sound.Started()[0].id, 465);
}

TEST_F(OwnStateMessagesTest, TimedEffectsAndOtherStateMessagesReachTheStateWithTheirSize) {
  const std::pair<uint16_t, uint16_t> cases[] = {
      {507, 28}, {508, 28}, {619, 24}, {620, 24}, {665, 32},  {711, 48}, {712, 24},
      {713, 24}, {750, 20}, {777, 20}, {578, 28}, {610, 116}, {611, 40}, {636, 44},
      {641, 20}, {685, 16}, {694, 20}, {695, 16}, {696, 24},  {700, 44}, {728, 16},
      {730, 16}, {731, 20}, {733, 32}, {741, 16}};
  for (const auto& [id, size] : cases) Receive(PlainMessage(id, size));
  ASSERT_EQ(own_.messages.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(own_.messages[i].id, cases[i].first);
    // The id in the failure text names the message, because the loop index alone would not tell
    // which layout has the wrong size.
    EXPECT_EQ(own_.messages[i].record.size(), cases[i].second) << cases[i].first;
  }
  EXPECT_TRUE(handled_.empty());
}

// Most of these messages set a global directly. 590 is a switch in which 1 turns the flag on and 2
// turns it off, so the value must not be taken as a plain truth value.
TEST_F(OwnStateMessagesTest, SingleValuesOfTheThirdRangeAreKeptInline) {
  Receive(TwoWords(586, 20, 123456, 0));
  EXPECT_EQ(FieldValue586, 123456u);
  Receive(TwoWords(590, 16, 1, 0));
  EXPECT_EQ(Flag590, 1);
  Receive(TwoWords(590, 16, 2, 0));
  EXPECT_EQ(Flag590, 0);
  Receive(TwoWords(709, 16, 77, 0));
  EXPECT_EQ(TooltipValue709, 77u);
  // A 1 starts the buff with a cooldown of 24000. The 2 that follows clears both values and also
  // removes buff 8871471 from the stage.
  Receive(TwoWords(639, 20, 1, 0));
  EXPECT_EQ(Buff8871471Active, 1);
  EXPECT_EQ(Buff8871471Cooldown, 24000);
  Receive(TwoWords(639, 20, 2, 0));
  EXPECT_EQ(Buff8871471Active, 0);
  EXPECT_EQ(Buff8871471Cooldown, 0);
  EXPECT_EQ(stage_port_.removed_buffs, std::vector<uint32_t>{8871471});
  // Of the two values sent, 1 and 0, exactly one may clear the buff durations.
  Receive(TwoWords(678, 16, 1, 0));
  Receive(TwoWords(678, 16, 0, 0));
  EXPECT_EQ(stage_port_.calls, std::vector<std::string>{"ClearBuffDurations"});
  // 645: the pet mode, its control and value, then the state's handler.
  CGUIDialog pets;
  pets.id = kPetBarDialogId;
  CGUIStatic* mark = nullptr;
  // The control starts hidden, so a 1 after mode 1 proves that the message showed it. Mode 2 hides
  // it again.
  ASSERT_TRUE(pets.AddStatic(kPetBarFusionButton, 0, 0, nullptr, 0, 0, &mark));
  GUIManager.dialogList.Add(&pets);
  Receive(TwoWords(645, 24, 1, 99));
  EXPECT_EQ(PetMode, 1);
  EXPECT_EQ(PetModeValue, 99u);
  EXPECT_EQ(mark->visible, 1);
  Receive(TwoWords(645, 24, 2, 0));
  EXPECT_EQ(mark->visible, 0);
  // Both come from message 645. The earlier ones in this test are not handed to the own state.
  EXPECT_EQ(own_.messages.size(), 2u);
}

// The Raroda slot's last level hides the inventory's button for a further slot; a lower level
// leaves it as it is.
TEST_F(OwnStateMessagesTest, TheLastRarodaLevelHidesTheInventorysSlotButton) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  CGUIStatic* button = nullptr;
  ASSERT_TRUE(inventory.AddStatic(kInventoryRarodaButton, 0, 0, nullptr, 0, 1, &button));
  GUIManager.dialogList.Add(&inventory);
  auto stats = PlainMessage(980, 76);
  // Byte 44 is word 8 of the block, as (44 - 12) / 4 = 8, and holds the slot level; byte 60 is
  // word 12 and holds the points. Level 4 leaves the button visible and level 5 hides it.
  PutLe32(stats.data() + 44, 4);
  Receive(stats);
  EXPECT_EQ(button->visible, 1);
  PutLe32(stats.data() + 44, 5);
  PutLe32(stats.data() + 60, 321);
  Receive(stats);
  EXPECT_EQ(button->visible, 0);
  EXPECT_EQ(PlayerStatBlock[kRarodaSlotLevelWord], 5);
  EXPECT_EQ(PlayerStatBlock[kRarodaPointsWord], 321);
}

// Text fields have a fixed width and may be full, with no terminator. Reading them as ordinary C
// strings would run into whatever follows, so the length has to be bounded by the field.
TEST_F(OwnStateMessagesTest, TextsOfTheThirdRangeStayInsideTheirFields) {
  auto label = PlainMessage(647, 40);
  std::memset(label.data() + 20, 'k', 20);  // no terminator up to the record's end
  Receive(label);
  EXPECT_EQ(SkillSlotLabel, std::string(20, 'k'));
  // The field begins at byte 20, so a zero at 25 leaves five characters.
  label[25] = 0;
  Receive(label);
  EXPECT_EQ(SkillSlotLabel, "kkkkk");
  ClientCodePage = 949;
  auto title = PlainMessage(738, 40);
  // The title fills bytes 12 to 31 and is followed directly by the word 5. The text must stop
  // after 20 letters, and the two words must arrive as values of their own.
  std::memset(title.data() + 12, 'T', 20);  // 20 bytes, then the rest of the message
  PutLe32(title.data() + 32, 5);
  PutLe32(title.data() + 36, 6);
  Receive(title);
  ClientCodePage = 0;
  ASSERT_EQ(own_.titles.size(), 1u);
  EXPECT_EQ(own_.titles[0], std::u16string(20, u'T'));
  EXPECT_EQ(own_.title_values[0], (std::array<uint32_t, 2>{5, 6}));
}

// The fake's value stays at 50, so each message is compared with 50: 80 is 30 more and 20 is 30
// less. An equal value still adds a line, with an empty text.
TEST_F(OwnStateMessagesTest, TheValueOf723TellsItsDifferenceUnlessEffectsAreQuiet) {
  own_.value723 = 50;
  for (const uint32_t value : {80u, 20u, 50u}) Receive(TwoWords(723, 16, value, 0));
  std::vector<std::u16string> texts;
  for (const Line& l : Lines()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"more 30", u"less 30", u""}));
  stage_port_.suppress = true;
  Receive(TwoWords(723, 16, 90, 0));
  EXPECT_EQ(MainNoticeLines.count, 3);
  // The fourth message, sent while effects are suppressed, is not handed to the own state either.
  EXPECT_EQ(own_.messages.size(), 3u);
}

// Four pickups tell the conditions apart: own, somebody else's, own with a refused result, and own
// with effects suppressed.
TEST_F(OwnStateMessagesTest, AnOwnPickupOf725SoundsAndEveryOneShowsItsEffect) {
  RecordingSoundPlayer sound({"sound/Ui_Effect/UI_itempickup.wav"});
  auto pickup = [](uint32_t character, uint32_t item) {
    auto m = PlainMessage(725, 32);
    PutLe32(m.data() + 12, character);
    PutLe32(m.data() + 20, item);
    return m;
  };
  Receive(pickup(7, 8000100));
  Receive(pickup(3, 8000200));
  // A refused result silences the sound, yet the item is still offered to the own state and the
  // effect is still shown.
  own_.picked_result = false;
  Receive(pickup(7, 8000300));
  stage_port_.suppress = true;
  Receive(pickup(7, 8000400));
  EXPECT_EQ(own_.picked, (std::vector<int32_t>{8000100, 8000300}));
  EXPECT_EQ(sound.Started().size(), 1u);
  // The effect appears for the first three pickups, the other character's included. Suppression
  // stops the fourth entirely, which is why 8000400 is missing from the picked items too.
  EXPECT_EQ(stage_port_.pickups.size(), 3u);
}

// The box is named after a different item than the one in the message: 8863902 leads to item
// 8990112, whose name is then put before the arrival text.
TEST_F(OwnStateMessagesTest, TheItemBlockOfSevenItemsNamesTheirSecondItem) {
  ResetGameDataState();
  ItemFileWriter file;
  file.Add(ItemRecordWriter(6, 8863902), 6).Add(ItemRecordWriter(13, 8990112, u"Lantern"), 13);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  for (const uint32_t item : {8863902u, 8863903u, 8863900u}) Receive(TwoWords(624, 56, item, 0));
  // The database is global and is reset before the ASSERT, so that a failure cannot leave the two
  // records behind for other tests.
  ResetGameDataState();
  ASSERT_EQ(Boxes().size(), 1u);  // 8863903 has no records, 8863900 is not listed
  EXPECT_EQ(Boxes()[0].text, u"Lantern arrived");
  // All three messages reach the own state, including the two that show no box.
  EXPECT_EQ(own_.messages.size(), 3u);
}

// Without an own player the sync to the peers is skipped and the rest still runs. With one, the
// sync comes before the board game is told.
TEST_F(OwnStateMessagesTest, TheOwnInfoIsToldToThePeersOnlyWithTheOwnPlayer) {
  Receive(PlainMessage(101, 2344));
  player_.player = FieldOwnPlayer{};
  Receive(PlainMessage(101, 2344));
  EXPECT_EQ(stage_port_.calls,
            (std::vector<std::string>{"OnOwnInfoForBoardGame", "BroadcastOwnSync",
                                      "OnOwnInfoForBoardGame"}));
  EXPECT_EQ(own_.calls, (std::vector<std::string>{"AfterOwnInfo", "AfterOwnInfo"}));
  ASSERT_EQ(own_.messages.size(), 2u);
  EXPECT_EQ(own_.messages[0].record.size(), 2344u);
  Receive(PlainMessage(121, 2252));
  EXPECT_EQ(own_.messages.back().id, 121u);
  EXPECT_EQ(stage_port_.calls.back(), "RebuildQuestTrees");
  EXPECT_EQ(own_.calls.back(), "UpdateUseItemQuestButtons") << "after the trees";
  EXPECT_TRUE(handled_.empty());
}

}  // namespace
}  // namespace vaelmoor::test
