// The stage's own field handlers, reached the way the field dispatcher reaches them: through
// the stage-messages port the stage installs, with a record of the message's layout size.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/launch_forms.h"
#include "field/stage_messages_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/preview_players.h"
#include "stage/stage_field_adapter.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_name_messages.h"
#include "stage/stage_script_view.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/combat_messages_port_fake.h"
#include "support/dungeon_direction_port_fake.h"
#include "support/keeper_game_port_fake.h"
#include "support/notice_lines_record.h"

namespace vaelmoor::test {
namespace {

// The notice lines and the recent system messages are globals, so both are emptied before each
// test; a test that counts notices or boxes starts from none.
class StageFieldHandlersTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MainNoticeLines.count = 0;
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    MainNoticeLines.count = 0;
    StageTest::TearDown();
  }
  // A message of `size` bytes with 32-bit values at the given offsets.
  static std::vector<uint8_t> Message(uint16_t id, size_t size,
                                      std::initializer_list<std::pair<size_t, uint32_t>> values) {
    std::vector<uint8_t> m(size, 0);
    PutLe16(m.data() + 2, id);
    for (const auto& [at, v] : values) PutLe32(m.data() + at, v);
    return m;
  }
  // Goes through the port with the vector's own size, so a message has to be built at its full
  // layout size or it can be refused.
  void Deliver(uint32_t id, const std::vector<uint8_t>& m) {
    GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
  }
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }

  // An id listed alone reads back as T and its number. The others give their own text, and the %s
  // formats let a test see which name was put in.
  StringTableFixture texts_{
      {1120012, 1073019, 1073051, 1073057, 1074211, 210010,  210002,  1073056, 1073052, 1150062,
       1030044, 1065062, 1065016, 1140346, 1074142, 1074565, 1074566, 1010035, 1015050, 1015054},
      {{1011057, "T1011057"},
       {1074023, "gone %s"},
       {1074024, "now %s"},
       {1043005, "riding %s"},
       {1010204, "T1010204"}}};
};

// 756 shows the buy-back window in the shop's place with the message's twelve entries (two to a
// row; an id below 1 adds nothing) and its caption, and gives it the focus.
TEST_F(StageFieldHandlersTest, TheListWindowTakesTheShopsPlaceWithTheMessagesEntries) {
  TestDialogs dialogs;
  CGUIDialog& shop = dialogs.Add(kNpcShopDialogId, true);
  CGUIDialog& window = dialogs.Add(kShopRepurchaseDialogId, false);
  CGUIListBoxMCol* list = nullptr;
  ASSERT_TRUE(window.AddListBoxMCol(kShopRepurchaseList, 4, 91, 152, 42, 7, &list));
  window.AddStatic(kShopRepurchaseTitle, 0, 0, nullptr, 0, 0, nullptr);
  list->AddItemValue(5, 1);  // a stale row
  // The twelve ids fill bytes 12 to 59, 4 bytes each, with the stack counts from 60 and the
  // amounts from 696 on. Entry 1's amount lies 8 bytes after entry 0's.
  std::vector<uint8_t> m = Message(756, 1128, {{12, 7001}, {16, 7002}, {20, 0}, {24, 7004}});
  PutLe16(m.data() + 60, 3);        // entry 0's stack count
  PutLe32(m.data() + 696 + 8, 90);  // entry 1's amount
  Deliver(756, m);
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(GetStageState().ListWindowOpen, 1);
  EXPECT_EQ(std::u16string(window.GetStatic(kShopRepurchaseTitle)->text), u"T1011057");
  // Three valid ids give two rows and the zero leaves no gap: 7001 and 7002 share row 0, 7004
  // starts row 1. The stale row would have made a third.
  ASSERT_EQ(list->ItemPairRows.GetSize(), 2);
  EXPECT_EQ(list->GetItem(0)->itemId[0], 7001);
  EXPECT_EQ(list->GetItem(0)->stackCount[0], 3);
  EXPECT_EQ(list->GetItem(0)->itemId[1], 7002);
  EXPECT_EQ(list->GetItem(0)->amount[1], 90);
  EXPECT_EQ(list->GetItem(1)->itemId[0], 7004);
  GetStageState().ListWindowOpen = 0;
}

// A short copy is refused before anything changes.
TEST_F(StageFieldHandlersTest, AShortListWindowMessageIsRefused) {
  TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(kShopRepurchaseDialogId, false);
  const std::vector<uint8_t> m = Message(756, 1128, {{12, 7001}});
  // Byte 12's valid id lies within the 100 bytes, so it is the size that refuses the message, not
  // an empty entry.
  GetStageMessagesPort().OnStageMessage(756, m.data(), 100);
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(GetStageState().ListWindowOpen, 0);
}

// The soul change and the position correction go to the combat code with their whole record.
TEST_F(StageFieldHandlersTest, SoulChangeAndPositionCorrectionAreHandedToTheCombatCode) {
  // The fake has to exist before the deliveries to receive them; it keeps whole copies, so the
  // checks compare every byte of each record.
  CombatMessagesPortFake combat;
  const std::vector<uint8_t> soul = Message(609, 24, {{12, 3}});
  const std::vector<uint8_t> place = Message(1044, 28, {{12, 4}});
  Deliver(609, soul);
  Deliver(1044, place);
  ASSERT_EQ(combat.soul_changes.size(), 1u);
  EXPECT_EQ(combat.soul_changes[0], soul);
  ASSERT_EQ(combat.corrections.size(), 1u);
  EXPECT_EQ(combat.corrections[0], place);
}

TEST_F(StageFieldHandlersTest, DungeonResultTwoEndsTheLimitAndStartsTheResult) {
  stage_->InDun().InDunLimitTimer = 900;
  Deliver(482, Message(482, 16, {{12, 2}}));
  EXPECT_EQ(stage_->InDun().InDunLimitTimer, 0);
  EXPECT_EQ(stage_->InDun().InDunResultTimer, 120);
  EXPECT_EQ(stage_->InDun().InDunResultAlpha, 0);
  EXPECT_EQ(stage_->InDun().InDunResultValue, 2);
}

TEST_F(StageFieldHandlersTest, DungeonResultsFiveToEightOnlySwitchTheirFlags) {
  // 5 and 6 set and clear the frozen flag; 7 and 8 do the same for the throw flag.
  struct Case {
    uint32_t value;
    uint8_t frozen, throw_busy;
  } cases[] = {{5, 1, 0}, {6, 0, 0}, {7, 0, 1}, {8, 0, 0}};
  for (const Case& c : cases) {
    // For 6 and 8 the flag starts at 1, or clearing it would show no difference.
    stage_->InDun().InDunFrozen = c.value == 6 ? 1 : 0;
    stage_->Events().ThrowBusy = c.value == 8 ? 1 : 0;
    // Arbitrary values the message must leave alone, unlike result 2, which resets all three.
    stage_->InDun().InDunLimitTimer = 900;
    stage_->InDun().InDunResultTimer = 33;
    stage_->InDun().InDunResultAlpha = 200;
    Deliver(482, Message(482, 16, {{12, c.value}}));
    EXPECT_EQ(stage_->InDun().InDunFrozen, c.frozen) << c.value;
    EXPECT_EQ(stage_->Events().ThrowBusy, c.throw_busy) << c.value;
    EXPECT_EQ(stage_->InDun().InDunLimitTimer, 900) << c.value;
    EXPECT_EQ(stage_->InDun().InDunResultTimer, 33) << c.value;
    EXPECT_EQ(stage_->InDun().InDunResultAlpha, 200) << c.value;
  }
  Deliver(483, Message(483, 16, {{12, 4321}}));
  EXPECT_EQ(stage_->InDun().InDunLimitTimer, 4321);
}

TEST_F(StageFieldHandlersTest, RequestResultCodesPickTheirTexts) {
  // Codes -7 to 0 have a text each. -8 and 1, one step outside at both ends, fall back to
  // T1073052.
  struct Case {
    int32_t code;
    const char16_t* text;
  } cases[] = {{-8, u"T1073052"}, {-7, u"T1120012"}, {-6, u"T1073019"}, {-5, u"T1073051"},
               {-4, u"T1073057"}, {-3, u"T1074211"}, {-2, u"T210010"},  {-1, u"T210002"},
               {0, u"T1073056"},  {1, u"T1073052"}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    // The code travels as an unsigned word: -8 goes out as 0xFFFFFFF8 and is read back as signed.
    Deliver(597, Message(597, 16, {{12, static_cast<uint32_t>(c.code)}}));
    const auto shown = RecentSystemMessages();
    ASSERT_EQ(shown.size(), 1u) << c.code;
    EXPECT_EQ(shown[0].text, c.text) << c.code;
    EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  }
}

TEST_F(StageFieldHandlersTest, EventRoundSwitchesOnOffOrNothing) {
  // Byte 12 is the round and 16 the switch: 1 stores the round, 2 clears it although the message
  // still says 3.
  Deliver(1011, Message(1011, 20, {{12, 3}, {16, 1}}));
  EXPECT_EQ(stage_->NpcTalk().EventNpcRound, 3);
  Deliver(1011, Message(1011, 20, {{12, 3}, {16, 5}}));
  EXPECT_EQ(stage_->NpcTalk().EventNpcRound, 3) << "an unknown switch changes nothing";
  Deliver(1011, Message(1011, 20, {{12, 3}, {16, 2}}));
  EXPECT_EQ(stage_->NpcTalk().EventNpcRound, 0);
}

// An armed event map dims on theme 42's first five stages only.
TEST_F(StageFieldHandlersTest, AnArmedEventMapAsksTheAmbienceToDimOnTheEventStages) {
  struct Case {
    uint8_t stateA;
    int32_t theme, stage;
    uint8_t dims;
  };
  // The stages tried in theme 42 are 1, 3 and 5 inside the range and 6 just past it. Theme 41, or
  // a first event in state 0, asks for nothing.
  for (const Case c : {Case{2, 42, 3, 1}, Case{2, 42, 1, 1}, Case{2, 42, 5, 1}, Case{2, 42, 6, 0},
                       Case{2, 41, 3, 0}, Case{0, 42, 3, 0}}) {
    stage_->Events().EventMapArmed = 0;
    stage_->Map().EventDimPending = 0;
    g_pProject->theme = c.theme;
    g_pProject->stage = c.stage;
    std::vector<uint8_t> states = Message(687, 16, {});
    states[12] = c.stateA;
    Deliver(687, states);
    UpdateHooksBeforeWorld(*stage_);
    EXPECT_EQ(stage_->Map().EventDimPending, c.dims)
        << int(c.stateA) << " " << c.theme << " " << c.stage;
  }
}

TEST_F(StageFieldHandlersTest, EventStatesThenResultBoardInResultMode) {
  DungeonDirectionPortFake games;
  std::vector<uint8_t> states = Message(687, 16, {});
  // Bytes 12 and 13 are the first event's state and phase, 14 and 15 the second's. Both phases
  // arrive as 1, yet A ends at 0 because its state is 2.
  states[12] = 2;
  states[13] = 1;
  states[14] = 4;
  states[15] = 1;
  // All shown beforehand, so entry 7 going to 0 is the message's doing.
  stage_->InDun().DungeonTextShown.fill(1);
  Deliver(687, states);
  EXPECT_EQ(stage_->Events().EventPhaseA, 0) << "state 2 of the first event clears its phase";
  EXPECT_EQ(stage_->Events().EventPhaseB, 1);
  EXPECT_EQ(stage_->Events().EventMapArmed, 1);
  EXPECT_EQ(stage_->InDun().DungeonTextShown[7], 0);

  // Ten 20-byte names start at 12, ten 32-bit values at 212 and four extras at 252. The last value
  // is at 212 + 9 * 4 = 248 and the last extra at 252 + 3 * 4 = 264, which ends the 268 bytes.
  std::vector<uint8_t> board = Message(688, 268, {{212, 77}, {248, 5}, {252, 9}, {264, 11}});
  // Copied without a terminator; the zero-filled rest of the field ends the name.
  std::memcpy(board.data() + 12, "Alpha", 5);
  // A name that fills its whole field without a terminator keeps 19 characters.
  std::memset(board.data() + 32, 'b', 20);
  Deliver(688, board);
  EXPECT_EQ(stage_->Events().EventResultMode, 1);
  EXPECT_EQ(stage_->Events().EventResultNames[0], u"Alpha");
  EXPECT_EQ(stage_->Events().EventResultNames[1], std::u16string(19, u'b'));
  EXPECT_EQ(stage_->Events().EventResultValues[0], 77);
  EXPECT_EQ(stage_->Events().EventResultValues[9], 5);
  EXPECT_EQ(stage_->Events().EventResultExtra[0], 9);
  EXPECT_EQ(stage_->Events().EventResultExtra[3], 11);
  ClearEventLists(*stage_);
  EXPECT_TRUE(stage_->Events().EventResultNames[0].empty());
  EXPECT_EQ(stage_->Events().EventResultValues[0], 0);
}

TEST_F(StageFieldHandlersTest, EventStateOneArmsAndThreeStartsTheDirection) {
  DungeonDirectionPortFake games;
  std::vector<uint8_t> m = Message(687, 16, {});
  // The same buffer is sent twice with a new state in byte 12: 1 arms the direction and 3 starts
  // it with text 1015514.
  m[12] = 1;
  Deliver(687, m);
  EXPECT_EQ(games.armed, 1);
  m[12] = 3;
  Deliver(687, m);
  EXPECT_EQ(games.started_text, 1015514);
}

// The NPC scripts' gated buttons read the two event states as the stage's state bytes.
TEST_F(StageFieldHandlersTest, EventStatesAreTheStateBytesTheNpcScriptsRead) {
  DungeonDirectionPortFake games;
  StageScriptView view;
  EXPECT_EQ(view.StageStateByte(0), 0);
  std::vector<uint8_t> m = Message(687, 16, {});
  m[12] = 2;
  m[13] = 1;
  m[14] = 1;
  Deliver(687, m);
  EXPECT_EQ(view.StageStateByte(0), 2);
  EXPECT_EQ(view.StageStateByte(1), 1);
  EXPECT_EQ(view.StageStateByte(2), 0) << "only two state bytes";
  EXPECT_EQ(view.StageStateByte(-1), 0);
  // Byte 13 stays 1 while the two states go to 0, so a reader that took the first event's phase
  // for the second state would fail here.
  m[12] = 0;
  m[14] = 0;
  Deliver(687, m);
  EXPECT_EQ(view.StageStateByte(0), 0);
  EXPECT_EQ(view.StageStateByte(1), 0);
}

TEST_F(StageFieldHandlersTest, BuffBoardEndsAreNoticedOnlyForRealEnds) {
  // Marked as loaded, so the names set below are kept and not replaced from the string table as on
  // a first message.
  stage_->BuffBoard().BuffBoardLoaded = 1;  // no sprite file in the scratch folder
  for (size_t i = 0; i < 7; ++i)
    stage_->BuffBoard().BuffBoardNames[i] = u"buff" + std::u16string(1, u'0' + i);
  // The message carries seven times from byte 12, the index of the buff to announce at 40 and the
  // rate at 52. An end is a time above 0 that becomes 0; buff 5 goes from 0 to 0 and stays quiet
  // too.
  stage_->BuffBoard().BuffBoardTimes = {5, 6, 7, 120, -1, 0, 9};
  // Buff 3 goes from 120 to 0 (noticed), buff 4 from -1 to 0 (not), index 40 = 2.
  Deliver(
      468,
      Message(468, 60,
              {{12, 5}, {16, 6}, {20, 7}, {24, 0}, {28, 0}, {32, 0}, {36, 9}, {40, 2}, {52, 150}}));
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"gone buff3");
  EXPECT_EQ(notices[0].r, 255);
  EXPECT_EQ(notices[0].g, 194);
  EXPECT_EQ(notices[0].b, 7);
  EXPECT_EQ(notices[0].life, 1000);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardTimes[3], 0);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardRate, 150);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], u"now buff2");
}

TEST_F(StageFieldHandlersTest, BuffBoardNamesComeFromTheTableOnTheFirstMessage) {
  // 0xFFFFFFFF is -1 as a signed index. The names are loaded all the same, since the board isn't
  // marked as loaded yet.
  Deliver(468, Message(468, 60, {{40, 0xFFFFFFFFu}}));
  EXPECT_EQ(stage_->BuffBoard().BuffBoardNames[0], u"T1140346");
  EXPECT_EQ(stage_->BuffBoard().BuffBoardNames[6], u"T1015054");
  EXPECT_TRUE(Boxes().empty()) << "index -1 shows nothing";
}

TEST_F(StageFieldHandlersTest, NoticeCodesAndSmallRecords) {
  struct Case {
    uint32_t code;
    const char16_t* text;
  } cases[] = {{1, u"T1150062"}, {2, u"T1030044"}, {3, u"T1065062"}, {9, u"T1065016"}};
  for (const Case& c : cases) {
    MainNoticeLines.count = 0;
    Deliver(550, Message(550, 16, {{12, c.code}}));
    ASSERT_EQ(NoticeRecords().size(), 1u);
    EXPECT_EQ(NoticeRecords()[0].text, c.text);
    EXPECT_EQ(NoticeRecords()[0].r, 250);
  }
  // The state is a signed byte at 12, so 0xFE reads as -2; the time is a 32-bit value at 16.
  std::vector<uint8_t> ban = Message(598, 20, {{16, 123456}});
  ban[12] = 0xFE;
  Deliver(598, ban);
  EXPECT_EQ(stage_->Chat().ChatBanState, -2);
  EXPECT_EQ(stage_->Chat().ChatBanUntil, 123456u);
  // The kind is the byte at 12. The word at 16 is kept as a flag: 7 becomes 1.
  std::vector<uint8_t> pending = Message(606, 20, {{16, 7}});
  pending[12] = 4;
  Deliver(606, pending);
  EXPECT_EQ(stage_->Events().PendingEventKind, 4);
  EXPECT_EQ(stage_->Events().PendingEventRefused, 1);
  EXPECT_FALSE(OnStageHandlerMessage(*stage_, 445, pending.data(), pending.size()));
}

// 537 keeps (value at 16 + value at 12) x 40; the unsigned sum wraps as the wire's words do.
TEST_F(StageFieldHandlersTest, StageValueIsTheSumOfTheTwoValuesTimesForty) {
  // (4 + 3) * 40 = 280. 0xFFFFFFFF + 1 wraps to 0, and 0xFFFFFFFF * 40 leaves 0xFFFFFFD8, which is
  // -40 when kept as signed.
  struct Case {
    uint32_t a, b;
    int32_t kept;
  } cases[] = {{3, 4, 280}, {0, 0, 0}, {0xFFFFFFFFu, 1, 0}, {0xFFFFFFFFu, 0, -40}};
  for (const Case& c : cases) {
    Deliver(537, Message(537, 28, {{12, c.a}, {16, c.b}}));
    EXPECT_EQ(stage_->Events().StageValue537, c.kept) << c.a << " " << c.b;
  }
}

TEST_F(StageFieldHandlersTest, BoardGameScoresFollowTheSides) {
  KeeperGamePortFake game;
  // Id 40 is the own character and 41 the opponent. Byte 20 of a 553 names the character and byte
  // 12 carries the score.
  MyCharacterId = 40;
  game.opponent = 41;
  game.state = 12;
  game.side = true;
  Deliver(553, Message(553, 24, {{12, 70}, {20, 41}}));
  EXPECT_EQ(game.opponent_score, 70u);
  Deliver(553, Message(553, 24, {{12, 80}, {20, 40}}));
  EXPECT_EQ(game.own_score, 80u);
  // The side decides as well as the id: with side off, id 40's score goes to the opponent_score
  // field.
  game.side = false;
  Deliver(553, Message(553, 24, {{12, 90}, {20, 40}}));
  EXPECT_EQ(game.opponent_score, 90u);
  game.state = 7;
  Deliver(553, Message(553, 24, {{12, 1}, {20, 40}}));
  EXPECT_EQ(game.opponent_score, 90u) << "other states change nothing";
  Deliver(556, Message(556, 36, {{32, 1}}));
  EXPECT_EQ(game.timer, 120);
  EXPECT_EQ(game.state, 6);
  MyCharacterId = 0;
}

TEST_F(StageFieldHandlersTest, TheQWKeeperRoomStartsPreparesOrEndsTheGame) {
  KeeperGamePortFake game;
  jObject_MyPlayer player;
  // A raw pointer to a local; it is cleared at the end of the test, before the player goes.
  stage_->LocalPlayer = &player;
  MyCharacterId = 40;
  // The partner id at byte 20 and the caption at 24 pick the kind of start: partner -1 gives a
  // one-player game, and with partner 41 caption 201 starts as side A while 202 moves to state 7
  // without a start.
  struct Case {
    int32_t result, partner, caption;
    int32_t starts, ends, state;
    bool onePlayer, sideA;
    uint8_t flag;
  } cases[] = {
      {1, -1, 200, 1, 0, 0, true, true, 0},    // a 1P game
      {2, -1, 0, 1, 0, 0, true, false, 0},     // 2P without an opponent plays alone
      {2, 41, 201, 1, 0, 0, false, true, 1},   // a 2P game as side A
      {2, 41, 202, 0, 0, 7, false, false, 0},  // the 2P pre-start
      {3, 0, 0, 0, 1, 0, false, false, 0},     // the room closes
      {-2, 0, 0, 0, 0, -1, false, false, 0},   // refused
  };
  for (const Case& c : cases) {
    // Makes a failure name its case: result 2 with caption 201 prints 2201.
    SCOPED_TRACE(c.result * 1000 + c.caption);
    // The counters and the state start afresh for each case. The timer isn't reset, so the
    // pre-start's 120 can still be read after the loop.
    game.starts = game.ends = 0;
    game.state = 0;
    GetStageState().QWKeeperFlag = 0;
    Deliver(547, Message(547, 80,
                         {{12, static_cast<uint32_t>(c.result)},
                          {16, 40},
                          {20, static_cast<uint32_t>(c.partner)},
                          {24, static_cast<uint32_t>(c.caption)}}));
    EXPECT_EQ(game.starts, c.starts);
    EXPECT_EQ(game.ends, c.ends);
    EXPECT_EQ(game.state, c.state);
    EXPECT_EQ(GetStageState().QWKeeperFlag, c.flag);
    // The own character keeps the room's kind (and ends it with the room).
    if (c.result >= 1) {
      EXPECT_EQ(player.m_titleValue, c.result == 3 ? 0 : c.caption);
    }
    if (c.starts == 1) {
      EXPECT_EQ(game.started_1p, c.onePlayer);
      EXPECT_EQ(game.start_side_a, c.sideA);
      EXPECT_EQ(game.opponent, c.partner);
    }
  }
  EXPECT_EQ(game.timer, 120) << "the pre-start's time";
  // The board result goes to the game whole.
  Deliver(552, Message(552, 160, {}));
  EXPECT_EQ(game.result_size, 160u);
  stage_->LocalPlayer = nullptr;
  MyCharacterId = 0;
}

// Another character's room message puts the room's sign over that character (the first shown
// player with its server id) and takes it down when the room closes; the own game is untouched.
TEST_F(StageFieldHandlersTest, AnotherCharactersQWKeeperRoomShowsItsSign) {
  LoadMap(1, 1);
  KeeperGamePortFake game;
  MyCharacterId = 40;
  // The hidden player has the same id in a lower slot, so a search that ignored visibility would
  // stop here.
  jObject_Player& hidden = g_pProject->players[0];
  hidden.inUse = 1;
  hidden.visible = 0;
  hidden.SetServerId(77);
  jObject_Player& shown = g_pProject->players[1];
  shown.inUse = 1;
  shown.visible = 1;
  shown.SetServerId(77);
  auto room = [&](int32_t result, int32_t caption) {
    std::vector<uint8_t> m = Message(547, 80,
                                     {{12, static_cast<uint32_t>(result)},
                                      {16, 77},
                                      {20, static_cast<uint32_t>(-1)},
                                      {24, static_cast<uint32_t>(caption)}});
    const char title[] = "Moor room";
    std::copy(std::begin(title), std::end(title) - 1, m.begin() + 28);
    Deliver(547, m);
  };
  room(1, 201);
  EXPECT_EQ(shown.m_titleValue, 201);
  EXPECT_EQ(std::u16string_view(shown.m_titleText.data()), u"Moor room");
  EXPECT_EQ(hidden.m_titleValue, 0) << "a hidden player is passed over";
  EXPECT_EQ(game.starts, 0);
  // The closing message still carries caption 201, so the sign goes by the result and not by the
  // caption.
  room(3, 201);
  EXPECT_EQ(shown.m_titleValue, 0);
  EXPECT_TRUE(std::u16string_view(shown.m_titleText.data()).empty());
  EXPECT_EQ(game.ends, 0);
  MyCharacterId = 0;
}

// The room message of the own board game partner copies that character into the partner's
// preview figure; another character's leaves the figure alone.
TEST_F(StageFieldHandlersTest, TheBoardGamePartnersRoomMessageCopiesItIntoItsPreviewFigure) {
  LoadMap(1, 1);
  CreatePreviewPlayers();
  KeeperGamePortFake game;
  MyCharacterId = 40;
  jObject_Player& partner = g_pProject->players[1];
  partner.inUse = 1;
  partner.visible = 1;
  partner.SetServerId(77);
  partner.name.Assign(u"Moor");
  partner.m_look0 = 3;
  partner.m_lookClass = 2;
  partner.m_look5 = 9;
  // A different id in each slot, so a missed or shifted entry shows up in the comparison.
  for (int32_t i = 0; i < jObject_Player::kEquipIds; ++i) partner.m_equipIds[i] = 100 + i;
  auto room = [&](int32_t who) {
    Deliver(547, Message(547, 80, {{12, 1}, {16, static_cast<uint32_t>(who)}, {20, 0}, {24, 201}}));
  };
  jObject_Player* figure = GetPreviewPlayers().Get(PreviewPlayers::kPartnerFigure);
  ASSERT_NE(figure, nullptr);
  // The message is about 77 both times; the opponent's id alone changes between the two
  // deliveries.
  game.opponent = 78;
  room(77);
  EXPECT_EQ(figure->inUse, 0) << "not the partner";
  EXPECT_TRUE(figure->name.view().empty());

  game.opponent = 77;
  room(77);
  EXPECT_EQ(figure->name.view(), u"Moor");
  EXPECT_EQ(figure->typeId, 1001);
  EXPECT_EQ(figure->inUse, 1);
  EXPECT_EQ(figure->IsVisible(), 1);
  EXPECT_EQ(figure->m_look0, 3);
  EXPECT_EQ(figure->m_lookClass, 2);
  EXPECT_EQ(figure->m_look5, 9);
  EXPECT_EQ(figure->m_equipIds, partner.m_equipIds);
  EXPECT_EQ(partner.m_titleValue, 201) << "the sign still goes over the character";
  ResetPreviewPlayers();
  MyCharacterId = 0;
}

TEST_F(StageFieldHandlersTest, MemberNameRequestNamesRidersUntilAWalkerMatches) {
  LoadMap(1, 1);
  // The walk goes by slot: the rider in slot 0 matches whatever the letter case and is named, the
  // walker in slot 1 matches and stops it, so slot 2 is never reached.
  jObject_Player& rider = g_pProject->players[0];
  rider.inUse = 1;
  rider.name.Assign(u"Ann");
  rider.m_rideMode = 2;
  jObject_Player& walker = g_pProject->players[1];
  walker.inUse = 1;
  walker.name.Assign(u"ANN");
  jObject_Player& later = g_pProject->players[2];
  later.inUse = 1;
  later.name.Assign(u"ann");
  later.m_rideMode = 1;
  stage_->Events().LetterTargetName = u"aNn";
  SendMemberNameRequest(*stage_);
  // The text holds the name as it was asked for, aNn, not the player's own spelling Ann.
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"riding aNn"}))
      << "the walker ends the walk before the later rider";
}

// The field's name-check reply (632) with no parcel or friend check pending comes to the
// stage's friend memo step.
TEST_F(StageFieldHandlersTest, AFailedFriendMemoAnswerIsNoticed) {
  StageFieldAdapter adapter;
  adapter.OnFriendMemoNameCheck(-1);
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1010204"}));
}

TEST_F(StageFieldHandlersTest, PetStateDumpOnlyForDeveloperAccounts) {
  // Settings and account are globals and are put back below, or the developer account would stay
  // on for later tests.
  const StageSettings saved = GetStageSettings();
  const std::u16string saved_account = LoginAccountId;
  // Differs in case from the listed devone, so the match must ignore case.
  LoginAccountId = u"DevOne";
  WritePetStateDebug(5);
  EXPECT_FALSE(std::filesystem::exists("petstatevalue.txt")) << "no developer accounts by default";
  StageSettings settings = saved;
  settings.developer_accounts = {u"devone"};
  SetStageSettings(settings);
  WritePetStateDebug(5);
  WritePetStateDebug(-12);
  std::ifstream in("petstatevalue.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "-12\n") << "the file is replaced";
  SetStageSettings(saved);
  LoginAccountId = saved_account;
  GetStageState().CurrentTheme = 42;
  GetStageState().CurrentStage = 5;
  EXPECT_TRUE(IsInDunResultMap());
  GetStageState().CurrentStage = 6;
  EXPECT_FALSE(IsInDunResultMap());
}

TEST(StageNameMessagesTest, NamesEndOnAWholeCharacterInsideTheirFields) {
  const uint32_t saved = ClientCodePage;
  // The code page sets how many bytes a character takes, and it is global, so it is restored at
  // the end.
  ClientCodePage = 949;
  // Eleven Hangul syllables are 22 bytes in code page 949.
  const std::u16string korean(11, u'\uAC00');
  // The 22 syllable bytes fill 13 to 34 and the x has no room left; byte 35 stays zero.
  const auto follow = FollowRequestMessage(7, korean + u"x");
  EXPECT_EQ(GetLe16(follow.data() + 2), 593);
  EXPECT_EQ(follow[12], 7);
  EXPECT_EQ(follow[13 + 21] != 0, true);
  EXPECT_EQ(follow[35], 0) << "the terminator stays";
  // The field starts at 2: nine syllables fill bytes 2 to 19, byte 20 stays empty and 21 is the
  // terminator.
  const auto member = MemberNameMessage(korean);
  // 19 bytes hold nine syllables (18 bytes); the tenth's lead byte is not left alone.
  EXPECT_NE(member[2 + 17], 0);
  EXPECT_EQ(member[2 + 18], 0);
  EXPECT_EQ(member[21], 0);
  // This message has its id at byte 0. The text starts at 23 and 127 syllables take 254 bytes, 23
  // to 276, so the 255th stays zero.
  const auto memo = FriendMemoMessage(u"Tom", std::u16string(300, u'\uAC00'));
  EXPECT_EQ(GetLe16(memo.data()), 3902);
  // Four bytes are compared, so the terminator after Tom is checked too.
  EXPECT_EQ(std::memcmp(memo.data() + 3, "Tom", 4), 0);
  EXPECT_NE(memo[23 + 253], 0);
  EXPECT_EQ(memo[23 + 254], 0) << "255 bytes hold 127 syllables";
  EXPECT_EQ(memo[534], 0);
  ClientCodePage = saved;
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(StageFieldHandlersTest, TheGuildBenefitPointsAreKeptAndShownWithTheDonateButton) {
  Deliver(948, Message(948, 16, {{12, 42}}));
  EXPECT_EQ(GetStageState().GuildBenefitValue, 42) << "kept without the window too";

  CGUIDialog window;
  window.id = kGuildBenefitsDialogId;
  CGUIStatic* points = nullptr;
  ASSERT_TRUE(window.AddStatic(kGuildBenefitsFame, 0, 0, nullptr, 0, 1, &points));
  CGUIButton* donate = nullptr;
  ASSERT_TRUE(window.AddButton(kGuildBenefitsFameDonateButton, 0, 0, nullptr, 0, 1, &donate));
  points->visible = 0;
  donate->visible = 0;
  // Added after the ASSERTs and removed right after the delivery, so the manager keeps no pointer
  // to this local window when the test returns.
  GUIManager.dialogList.Add(&window);
  Deliver(948, Message(948, 16, {{12, 7}}));
  GUIManager.dialogList.RemoveAll();
  EXPECT_EQ(GetStageState().GuildBenefitValue, 7);
  EXPECT_EQ(std::u16string(points->text), u"7");
  EXPECT_EQ(points->visible, 1);
  EXPECT_EQ(donate->visible, 1);
}

}  // namespace
}  // namespace vaelmoor::test
