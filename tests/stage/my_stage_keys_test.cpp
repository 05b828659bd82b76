#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "device/render_device.h"
#include "gui/gui_button.h"
#include "gui/gui_static.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_trade.h"
#include "support/display_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/faction_zone_event_port_fake.h"
#include "support/gui_dispatch_port_fake.h"
#include "support/monster_touch_port_fake.h"
#include "support/stage_click_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kTradeRefusal = 1016015;

// Enter on the message box: the plain notice and the event-hall question, through the key pass.
class EnterAnswerTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    BuildSystemMessageDialog(nullptr);
    // After the stage's own adapters, so that these stay installed.
    touch_ = std::make_unique<MonsterTouchPortFake>();
    display_ = std::make_unique<DisplayPortFake>();
    stage_->Chat().ChatEnterArmed = 1;
    player_.SetPos(123.7, 456.2);
  }
  void TearDown() override {
    display_.reset();
    touch_.reset();
    ResolutionIndex = 0;
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    StageLinkTest::TearDown();
  }
  static void ShowBox(int32_t kind, int32_t text) {
    ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  }
  static std::u16string BoxText() {
    const CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
    return text != nullptr ? std::u16string(text->text) : std::u16string();
  }
  static bool BoxOpen(int32_t kind) {
    return SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == kind;
  }
  void Enter() { Press({DIK_RETURN}); }
  // The map moves (133) among what was sent since the last look.
  std::vector<std::vector<uint8_t>> MapMoves() {
    std::vector<std::vector<uint8_t>> moves;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == 133) moves.push_back(m);
    return moves;
  }
  // The trade rows (pocket, slot) 0..11 all used, the last filled one `index`.
  void FillTradeRows(uint8_t index) {
    for (int16_t i = 0; i < 12; ++i) info_->Trade().tradeMarksA[static_cast<size_t>(i)] = {3, i};
    info_->Trade().tradeMarkIndex = index;
  }
  int32_t FreeTradeRows() const {
    int32_t free = 0;
    for (const TradeMark& m : info_->Trade().tradeMarksA) free += m.a == -1 && m.b == -1 ? 1 : 0;
    return free;
  }

  StringTableFixture texts_{{kTradeRefusal, 1016016, 1100089, 1020007, 37523}};
  std::unique_ptr<MonsterTouchPortFake> touch_;
  std::unique_ptr<DisplayPortFake> display_;
};

// The trade notice takes back the trade row filled last, but only that notice, only while the
// trade window shows and only for a row that exists; every plain notice closes.
TEST_F(EnterAnswerTest, APlainNoticeClosesAndTheTradeNoticeFreesTheLastTradeRow) {
  struct Case {
    const char* name;
    int32_t text;
    bool tradeShown;
    uint8_t index;
    int32_t freedRow;  // -1: none
  };
  const Case cases[] = {
      {"the last filled row", kTradeRefusal, true, 4, 4},
      {"the last row of the table", kTradeRefusal, true, 11, 11},
      {"no row filled yet", kTradeRefusal, true, 255, -1},
      {"an index past the table", kTradeRefusal, true, 12, -1},
      {"the trade window hidden", kTradeRefusal, false, 4, -1},
      {"another notice", 1016016, true, 4, -1},
  };
  CGUIDialog& trade = AddDialog(kTradeDialogId);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trade.visible = c.tradeShown ? 1 : 0;
    FillTradeRows(c.index);
    ShowBox(kPlainNoticeKind, c.text);
    ASSERT_EQ(BoxText(), StringText(c.text));
    Enter();
    EXPECT_EQ(SystemMessageDialog.visible, 0);
    EXPECT_EQ(CurrentMessageBoxKind, -1);
    EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "the chat does not open in the same frame";
    if (c.freedRow < 0) {
      EXPECT_EQ(FreeTradeRows(), 0);
    } else {
      EXPECT_EQ(FreeTradeRows(), 1);
      EXPECT_EQ(info_->Trade().tradeMarksA[static_cast<size_t>(c.freedRow)].a, -1);
      EXPECT_EQ(info_->Trade().tradeMarksA[static_cast<size_t>(c.freedRow)].b, -1);
    }
  }
}

// While the chat box takes text neither box is answered by Enter: both stay open and nothing
// is freed or sent.
TEST_F(EnterAnswerTest, WhileTypingEnterLeavesBothBoxesOpen) {
  AddDialog(kTradeDialogId, true);
  FillTradeRows(2);
  stage_->Chat().ChatInputActive = 1;
  ShowBox(kPlainNoticeKind, kTradeRefusal);
  Enter();
  EXPECT_TRUE(BoxOpen(kPlainNoticeKind));
  EXPECT_EQ(FreeTradeRows(), 0);
  ShowBox(37523, 37523);
  Enter();
  EXPECT_TRUE(BoxOpen(37523));
  EXPECT_TRUE(MapMoves().empty());
  EXPECT_EQ(GetStageState().ReturnPoint.Theme, 0);
}

// The yes goes to the event hall: the skills are switched off, the map move goes out, the return
// point keeps the map, the whole-number position and the screen, the rider gets off; at the base
// resolution the screen is left alone.
TEST_F(EnterAnswerTest, TheEventHallAnswerMovesToTheHallAndKeepsTheReturnPoint) {
  info_->Skills().skillTab0[1].id = 3;  // a switched-on skill of tab 0
  info_->Skills().skillTab0[1].on = 1;
  player_.m_riding = 1;
  touch_->riding = true;
  ShowBox(37523, 37523);
  Enter();
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(info_->Skills().skillTab0[1].on, 0) << "the active skill is switched off";
  const auto moves = MapMoves();
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].size(), 28u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), 77);
  EXPECT_EQ(GetLe16(moves[0].data() + 14), 2);
  EXPECT_EQ(GetLe16(moves[0].data() + 16), 780);
  EXPECT_EQ(GetLe16(moves[0].data() + 18), 370);
  EXPECT_EQ(GetLe32(moves[0].data() + 20), 0u) << "no fee";
  EXPECT_EQ(GetLe32(moves[0].data() + 24), 1u);
  const StageReturnPoint& back = GetStageState().ReturnPoint;
  EXPECT_EQ(back.Theme, 1);
  EXPECT_EQ(back.Stage, 20);
  EXPECT_EQ(back.X, 123);
  EXPECT_EQ(back.Y, 456);
  EXPECT_EQ(back.ScreenWidth, 1024);
  EXPECT_EQ(back.ScreenHeight, 768);
  EXPECT_EQ(back.ResolutionIndex, 0);
  EXPECT_EQ(back.FullscreenSwitched, 0);
  EXPECT_EQ(display_->resizes, 0) << "the base resolution stays as it is";
  EXPECT_EQ(touch_->toggles, (std::vector<int32_t>{1}));
}

// From a larger resolution the hall is shown at the base size: a full screen becomes a window
// first, and the return point says so for the way back.
TEST_F(EnterAnswerTest, FromALargerResolutionTheHallIsShownAtTheBaseSize) {
  CRenderDevice device;
  g_pRenderDevice = &device;
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "windowed" : "full screen");
    GetStageState().ReturnPoint.FullscreenSwitched = 1;  // left from an earlier jump
    device.SetWindowed(windowed);
    ResolutionIndex = 2;
    ApplyResolution();
    const int resizes = display_->resizes;
    ShowBox(37523, 37523);
    Enter();
    EXPECT_EQ(MapMoves().size(), 1u);
    const StageReturnPoint& back = GetStageState().ReturnPoint;
    EXPECT_EQ(back.ResolutionIndex, 2);
    EXPECT_EQ(back.ScreenWidth, 1366);
    EXPECT_EQ(back.FullscreenSwitched, windowed ? 0 : 1);
    EXPECT_TRUE(device.windowed());
    EXPECT_EQ(ResolutionIndex, 0);
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(display_->resizes, resizes + 1);
    EXPECT_TRUE(touch_->toggles.empty()) << "a walker has no pet to leave";
  }
  g_pRenderDevice = nullptr;
}

// A yes in the hall itself closes the box and switches the skills off but sends nothing and
// keeps the return point of the way in.
TEST_F(EnterAnswerTest, InTheHallTheAnswerSendsNothingAndKeepsTheReturnPoint) {
  GetStageState().CurrentTheme = 77;
  GetStageState().CurrentStage = 2;
  GetStageState().ReturnPoint = {1, 20, 123, 456, 1366, 768, 2, 1};
  info_->Skills().skillTab0[0].id = 3;
  info_->Skills().skillTab0[0].on = 1;
  player_.m_riding = 1;
  ResolutionIndex = 2;
  ShowBox(37523, 37523);
  Enter();
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(info_->Skills().skillTab0[0].on, 0);
  EXPECT_TRUE(MapMoves().empty());
  const StageReturnPoint& back = GetStageState().ReturnPoint;
  EXPECT_EQ(back.Theme, 1);
  EXPECT_EQ(back.X, 123);
  EXPECT_EQ(back.FullscreenSwitched, 1);
  EXPECT_EQ(ResolutionIndex, 2);
  EXPECT_EQ(display_->resizes, 0);
  EXPECT_TRUE(touch_->toggles.empty());
}

// The refusals: a busy or downed player keeps the question open without a word; a battle match
// says so in a short red line, the second form in a notice box. Nothing moves.
TEST_F(EnterAnswerTest, TheEventHallAnswerIsRefusedWhileThePlayerCannotGo) {
  struct Case {
    const char* name;
    int32_t stateCode;
    int32_t down;
    uint8_t battleMatch;
    uint8_t secondForm;
    bool questionStays;
    int32_t notice;  // 0: none
    int32_t box;     // 0: none
  };
  const Case cases[] = {
      {"in a transition", 3, 0, 0, 0, true, 0, 0},
      {"down", -1, 1, 0, 0, true, 0, 0},
      {"in a battle match", -1, 0, 1, 0, true, 1100089, 0},
      {"in the second form", -1, 0, 0, 1, false, 0, 1020007},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainNoticeLines.count = 0;
    stage_->Actions().PlayerStateCode = c.stateCode;
    player_.m_dead = c.down;
    player_.m_combat.duelFlag = c.battleMatch;
    player_.m_soulForm = c.secondForm;
    player_.m_riding = 1;
    ShowBox(37523, 37523);
    Enter();
    EXPECT_EQ(BoxOpen(37523), c.questionStays);
    if (c.notice != 0) {
      EXPECT_EQ(Notices(), (std::vector<int32_t>{c.notice}));
      ASSERT_EQ(NoticeRecords().size(), 1u);
      EXPECT_EQ(NoticeRecords()[0].r, 255);
      EXPECT_EQ(NoticeRecords()[0].g, 0);
      EXPECT_EQ(NoticeRecords()[0].life, 500);
    } else {
      EXPECT_TRUE(NoticeRecords().empty());
    }
    if (c.box != 0) {
      EXPECT_TRUE(BoxOpen(kPlainNoticeKind));
      EXPECT_EQ(BoxText(), StringText(c.box));
    }
    EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
    EXPECT_TRUE(MapMoves().empty());
    EXPECT_EQ(GetStageState().ReturnPoint.Theme, 0);
    EXPECT_TRUE(touch_->toggles.empty());
    SystemMessageDialog.visible = 0;
    CurrentMessageBoxKind = -1;
  }
}

// While the box-key rest that a clicked answer leaves runs, Enter answers no box: the notice
// and the event-hall question stay open and nothing is sent; once it has run out Enter answers.
TEST_F(EnterAnswerTest, EnterAnswersNoBoxWhileTheBoxKeysRest) {
  for (const int32_t kind : {int32_t{kPlainNoticeKind}, int32_t{37523}}) {
    SCOPED_TRACE(kind);
    ShowBox(kind, kind == kPlainNoticeKind ? 1016016 : 37523);
    GetStageState().MessageBoxKeyBlock = 120;
    Enter();
    EXPECT_TRUE(BoxOpen(kind));
    EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "nor does the chat take the key";
    EXPECT_TRUE(MapMoves().empty());
    GetStageState().MessageBoxKeyBlock = 0;
    Enter();
    EXPECT_EQ(SystemMessageDialog.visible, 0);
    EXPECT_EQ(MapMoves().size(), kind == kPlainNoticeKind ? 0u : 1u);
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The gates at the head of the key pass: which windows and states take the keys before the
// stage sees them. Enter with the chat latch armed opens the chat line when it reaches the
// stage; Esc reaches the escape step, which closes the window or the box on top.
class KeyPassGateTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    BuildSystemMessageDialog(nullptr);
    stage_->Chat().ChatEnterArmed = 1;
  }
  void TearDown() override {
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    CurrentMessageBoxKind = -1;
    StageLinkTest::TearDown();
  }
  bool EnterOpensChat() {
    stage_->Chat().ChatInputActive = 0;
    Press({DIK_RETURN});
    const bool opened = stage_->Chat().ChatInputActive == 1;
    stage_->Chat().ChatInputActive = 0;
    return opened;
  }
};

TEST_F(KeyPassGateTest, TheAuctionPurchaseAndRefineWindowsLetOnlyEscThrough) {
  for (uint32_t id : {70692u, 70712u, 70773u, 70000u, 71687u}) {
    SCOPED_TRACE(id);
    CGUIDialog& window = AddDialog(id, true);
    EXPECT_FALSE(EnterOpensChat());
    Press({DIK_ESCAPE});
    EXPECT_EQ(window.visible, 0) << "Esc reaches the escape step and closes the window";
    EXPECT_TRUE(EnterOpensChat()) << "closed, the keys reach the stage again";
  }
}

TEST_F(KeyPassGateTest, TheYutBoardLetsOnlyEnterThrough) {
  CGUIDialog& board = AddDialog(71642, true);
  EXPECT_TRUE(EnterOpensChat());
  Press({DIK_ESCAPE});
  EXPECT_EQ(board.visible, 1);
  EXPECT_EQ(stage_->Chat().ChatTab, 0);
}

// The ending notice keeps Esc from the stage, which would close the box; a plain notice closes.
TEST_F(KeyPassGateTest, EscLeavesTheEndingNoticeOpen) {
  for (const auto& [kind, stays] : {std::pair{kQuitNoticeKind, true}, {kPlainNoticeKind, false}}) {
    SCOPED_TRACE(kind);
    ShowSystemMessage(u"x", kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
    ASSERT_EQ(SystemMessageDialog.visible, 1);
    Press({DIK_ESCAPE});
    EXPECT_EQ(SystemMessageDialog.visible != 0, stays);
    SystemMessageDialog.visible = 0;
    CurrentMessageBoxKind = -1;
  }
}

// A player not placed yet stands with the quick-action code; a blocked one takes no key either.
TEST_F(KeyPassGateTest, APlayerNotPlacedOrBlockedTakesNoKey) {
  player_.moveSpeed = 3.0f;
  stage_->Actions().PlayerStateCode = 0;
  EXPECT_FALSE(EnterOpensChat());
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 3);
  stage_->Actions().PlayerActionCode = 0;
  stage_->Actions().PlayerStateCode = 1;
  EXPECT_FALSE(EnterOpensChat());
  EXPECT_EQ(stage_->Actions().PlayerActionCode, 0);
  stage_->Actions().PlayerStateCode = -1;
  EXPECT_TRUE(EnterOpensChat());
}

TEST_F(KeyPassGateTest, SeatedAtTheOmokBoardTheKeysWait) {
  CGUIDialog& board = AddDialog(29223, true);
  struct Case {
    int8_t seatA, seatB;
    bool shown, takes;
  };
  for (const Case& c : {Case{0, 1, true, false}, Case{0, -1, true, true}, Case{-1, 1, true, true},
                        Case{0, 1, false, true}}) {
    SCOPED_TRACE(testing::Message() << int{c.seatA} << " " << int{c.seatB} << " " << c.shown);
    player_.m_omokSeatA = c.seatA;
    player_.m_omokSeatB = c.seatB;
    board.visible = c.shown ? 1 : 0;
    EXPECT_EQ(EnterOpensChat(), c.takes);
  }
}

// The gender, hair and eye change windows, and the box asking to confirm one, hold the player:
// no chat and no walking.
TEST_F(KeyPassGateTest, TheLookChangeWindowsAndTheirConfirmationHoldThePlayer) {
  const auto walks = [&] {
    player_.moveSpeed = 0.0f;
    Press({DIK_RIGHT});
    const bool moved = player_.moveSpeed != 0.0f;
    player_.moveSpeed = 0.0f;
    return moved;
  };
  ASSERT_TRUE(walks());
  for (uint32_t id : {37780u, 37792u, 37801u}) {
    SCOPED_TRACE(id);
    CGUIDialog& window = AddDialog(id, true);
    EXPECT_FALSE(EnterOpensChat());
    EXPECT_FALSE(walks());
    window.visible = 0;
    EXPECT_TRUE(EnterOpensChat());
  }
  for (uint32_t button : {37779u, 37800u, 37809u}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(SystemMessageDialog.AddTextButton(button, 0, 0, u"OK", 0, nullptr));
    EXPECT_FALSE(EnterOpensChat());
    EXPECT_FALSE(walks());
    SystemMessageDialog.RemoveControl(button);
    EXPECT_TRUE(walks());
  }
}

// An arrow or Enter puts the premium window and the chain-effect guide away, even while the
// chat line takes text; another key leaves them.
TEST_F(KeyPassGateTest, ArrowsAndEnterPutThePremiumWindowAndTheChainGuideAway) {
  CGUIDialog& premium = AddDialog(24211);
  CGUIDialog& guide = AddDialog(29521);
  struct Case {
    uint8_t key;
    bool closes;
  };
  for (const Case& c : {Case{DIK_UP, true}, Case{DIK_DOWN, true}, Case{DIK_LEFT, true},
                        Case{DIK_RIGHT, true}, Case{DIK_RETURN, true}, Case{DIK_F, false}}) {
    SCOPED_TRACE(int{c.key});
    for (const uint8_t typing : {0, 1}) {
      premium.visible = guide.visible = 1;
      stage_->Chat().ChatInputActive = typing;
      Press({c.key});
      EXPECT_EQ(premium.visible == 0, c.closes);
      EXPECT_EQ(guide.visible == 0, c.closes);
    }
  }
}

// The chat tab key fills the chat list again for the new tab; on the battle event map it does
// nothing; while the player-name window shows, Tab steps its names instead.
TEST_F(KeyPassGateTest, TheChatTabKeyRefillsTheListAndThePlayerNameWindowTakesTab) {
  GuiDispatchPortFake dispatch;
  EventMapPortFake events;
  stage_->Chat().ChatTab = 0;
  Press({DIK_TAB});
  EXPECT_EQ(stage_->Chat().ChatTab, 2);
  EXPECT_EQ(dispatch.calls, (std::vector<std::string>{"chat tab"}));
  dispatch.calls.clear();
  events.gt_event = true;
  Press({DIK_TAB});
  EXPECT_EQ(stage_->Chat().ChatTab, 2);
  EXPECT_TRUE(dispatch.calls.empty());
  events.gt_event = false;
  AddDialog(70593, true);
  Press({DIK_TAB});
  EXPECT_EQ(stage_->Chat().ChatTab, 2) << "the tabs stay while the names cycle";
  EXPECT_TRUE(dispatch.calls.empty());
  EXPECT_EQ(stage_->WorldData().NameCycleCounter, 1);
  Press({DIK_TAB});
  EXPECT_EQ(stage_->WorldData().NameCycleCounter, 0) << "nobody about: the cycle starts again";
}

// On the faction zone's map, while the event waits (state 1), only Enter gets past: Esc asks
// the warp question, and with the question up Enter takes the random warp and Esc puts it away.
TEST_F(KeyPassGateTest, TheFactionZonesQuestionTakesTheKeysWhileTheEventWaits) {
  StringTableFixture texts{{1010049, 1010050}};
  FactionZoneEventPortFake zone;
  zone.state = 1;
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 21;
  const auto walks = [&] {
    player_.moveSpeed = 0.0f;
    Press({DIK_RIGHT});
    const bool moved = player_.moveSpeed != 0.0f;
    player_.moveSpeed = 0.0f;
    return moved;
  };
  const auto question = [] {
    const CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
    return SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == kPlainNoticeKind &&
           text != nullptr && std::u16string(text->text) == StringText(1010049);
  };
  EXPECT_FALSE(walks());
  Press({DIK_ESCAPE});
  ASSERT_TRUE(question());
  EXPECT_FALSE(walks());
  EXPECT_TRUE(question());
  Press({DIK_ESCAPE});
  EXPECT_FALSE(question());
  EXPECT_TRUE(zone.updates.empty());
  Press({DIK_ESCAPE});
  Press({DIK_RETURN});
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(zone.updates, (std::vector<std::array<int32_t, 2>>{{-1, -1}}));
  EXPECT_TRUE(EnterOpensChat()) << "Enter passes without the question";
  // Another text in the box is not the question: Esc asks it anew.
  ShowSystemMessage(StringText(1010050), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  Press({DIK_ESCAPE});
  EXPECT_TRUE(question());
  SystemMessageDialog.visible = 0;
  CurrentMessageBoxKind = -1;
  for (const auto& [state, theme] : {std::pair{2, 10}, {0, 10}, {1, 1}}) {
    SCOPED_TRACE(testing::Message() << state << " " << theme);
    zone.state = state;
    GetStageState().CurrentTheme = theme;
    EXPECT_TRUE(walks());
  }
  EXPECT_EQ(zone.updates.size(), 1u);
}

// The TraGr field stages hold everyone while the event's round is locked (score 2 or 3 with the
// guard) and whoever fishes, gathers, sits at a board or is down; elsewhere those walk on.
TEST_F(KeyPassGateTest, TheTraGrFieldStagesHoldThePlayerWhileLockedOrBusy) {
  EventMapPortFake events;
  struct Case {
    const char* name;
    int32_t stage;
    int32_t score;
    bool guard;
    uint8_t fishing, gathering;
    int8_t seat;
    int32_t down;
    bool walks;
  };
  const Case cases[] = {
      {"free", 5, 0, false, 0, 0, -1, 0, true},
      {"round locked", 5, 2, true, 0, 0, -1, 0, false},
      {"round locked, score 3", 11, 3, true, 0, 0, -1, 0, false},
      {"score without the guard", 5, 2, false, 0, 0, -1, 0, true},
      {"guard with score 1", 5, 1, true, 0, 0, -1, 0, true},
      {"fishing", 3, 0, false, 1, 0, -1, 0, false},
      {"gathering", 5, 0, false, 0, 1, -1, 0, false},
      {"seated", 5, 0, false, 0, 0, 0, 0, false},
      {"down", 5, 0, false, 0, 0, -1, 1, false},
      {"seated off the field", 1, 0, false, 0, 0, 0, 0, true},
      {"locked off the field", 12, 2, true, 0, 0, -1, 0, true},
  };
  GetStageState().CurrentTheme = 106;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetStageState().CurrentStage = c.stage;
    events.tra_gr_score = c.score;
    events.tra_gr_guard = c.guard;
    player_.m_fishingState = c.fishing;
    player_.m_gatherState = c.gathering;
    player_.m_omokSeatA = c.seat;
    player_.m_dead = c.down;
    player_.moveSpeed = 0.0f;
    Press({DIK_RIGHT});
    EXPECT_EQ(player_.moveSpeed != 0.0f, c.walks);
  }
}

// The open gamble window keeps every key after the event keys: the chat does not open.
TEST_F(KeyPassGateTest, TheOpenGambleWindowKeepsTheKeys) {
  StageClickPortFake features;
  features.gamble_open = true;
  EXPECT_FALSE(EnterOpensChat());
  features.gamble_open = false;
  EXPECT_TRUE(EnterOpensChat());
}

// Space attacks only a ready player: seated (action code 2), in a quick action (3) or holding
// the defence stance nothing starts; every press forgets the chain value.
TEST_F(KeyPassGateTest, SpaceAttacksOnlyAReadyPlayerAndForgetsTheChainValue) {
  info_->Pockets().equipment[0].itemId = 8010001;
  info_->Combat().attackDelay = 0;
  struct Case {
    const char* name;
    int32_t actionCode;
    int32_t pendingMove;
    bool attacks;
  };
  for (const Case& c : {Case{"ready", 0, 0, true}, Case{"seated", 2, 0, false},
                        Case{"quick action", 3, 0, false}, Case{"defence", 0, 1, false}}) {
    SCOPED_TRACE(c.name);
    player_.SetSkillStep(0);
    stage_->Actions().PlayerActionCode = c.actionCode;
    player_.PendingMove = c.pendingMove;
    player_.m_holdByte = 1;  // the stance stays through the frame
    stage_->Actions().ChainValueB = 5;
    Press({DIK_SPACE});
    EXPECT_EQ(player_.GetSkillStep() != 0, c.attacks);
    EXPECT_EQ(stage_->Actions().ChainValueB, 0);
  }
}

// On the tutorial maps the guide's player lock keeps Space from attacking; elsewhere, or let go,
// it attacks.
TEST_F(KeyPassGateTest, TheTutorialGuidesPlayerLockKeepsSpaceFromAttacking) {
  TutorialGuidePortFake guide;
  guide.runs = true;
  guide.playerLock = 1;
  info_->Pockets().equipment[0].itemId = 8010001;
  info_->Combat().attackDelay = 0;
  GetStageState().CurrentTheme = 1;
  struct Case {
    int16_t stage;
    uint8_t lock;
    bool attacks;
  };
  for (const Case& c : {Case{91, 1, false}, Case{91, 0, true}, Case{20, 1, true}}) {
    SCOPED_TRACE(c.stage * 10 + c.lock);
    GetStageState().CurrentStage = c.stage;
    guide.playerLock = c.lock;
    player_.SetSkillStep(0);
    player_.SetAction(0);
    info_->Combat().attackDelay = 0;  // the last case's attack restarted it
    Press({});
    Press({DIK_SPACE});
    EXPECT_EQ(player_.GetSkillStep() != 0, c.attacks);
  }
}

// Space that confirms a message box is spent on it: no attack in that press. Once a later poll
// finds nothing open the key is free again, to attack and to talk to an NPC.
TEST_F(KeyPassGateTest, SpaceOnAMessageBoxIsSpentThereAndFreeAgainAfterwards) {
  info_->Pockets().equipment[0].itemId = 8010001;
  info_->Combat().attackDelay = 0;
  SetTestClock(10000, LocalTime{});
  ShowSystemMessage(u"x", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  Press({DIK_SPACE});
  EXPECT_EQ(player_.GetSkillStep(), 0) << "the press went to the box";
  EXPECT_EQ(stage_->NpcTalk().NpcKeyUsed, 1);
  SystemMessageDialog.visible = 0;  // the box's answer closed it
  CurrentMessageBoxKind = -1;
  Press({DIK_SPACE});
  EXPECT_EQ(player_.GetSkillStep(), 0) << "still the same press's latch";
  Press({});
  EXPECT_EQ(stage_->NpcTalk().NpcKeyUsed, 0) << "a talk key may start a conversation again";
  EXPECT_EQ(stage_->Actions().NpcBoxKeyUsed, 0);
  Press({DIK_SPACE});
  EXPECT_NE(player_.GetSkillStep(), 0) << "the next press attacks";
  ClearTestClock();
}

// The stage without a map (theme 0) has no chat keys: Tab leaves the chat tab.
TEST_F(KeyPassGateTest, TheStageWithoutAMapHasNoChatKeys) {
  stage_->Chat().ChatTab = 0;
  GetStageState().CurrentTheme = 0;
  Press({DIK_TAB});
  EXPECT_EQ(stage_->Chat().ChatTab, 0);
  GetStageState().CurrentTheme = 1;
  Press({DIK_TAB});
  EXPECT_EQ(stage_->Chat().ChatTab, 2);
}

}  // namespace
}  // namespace vaelmoor::test
