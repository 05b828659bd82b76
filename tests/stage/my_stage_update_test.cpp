/*
 * Drives the stage's per-frame update and its key pass with scripted keyboard states, then reads
 * the outcome from the player object, the chat state, the GUI dialogs or the call list of a
 * recording port. Tests call stage_->Update() when the order of a whole frame matters, and
 * ProcessStageKeys or ProcessChatKeys when the keys alone do. A fresh key press takes two polls,
 * one with the key up and one with it down, while walking follows keys that are merely held. Much
 * of the state is global, so tests lend locals to global pointers and take them back before the
 * locals die.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charselect/char_select_state.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "device/input_layer.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "support/event_map_port_fake.h"
#include "support/kb_quiz_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/stage_frame_event_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Calls = std::vector<std::string>;

// player_ belongs to the fixture, not to the stage. Key tests hand it straight to
// ProcessStageKeys; tests that go through Update lend it as stage_->LocalPlayer and set that
// pointer back to null before they end.
class MyStageUpdateTest : public StageTest {
 protected:
  // The base set-up comes first because it provides stage_. The scripted keyboard is cleared
  // before the input layer exists, so keys held by an earlier test cannot look pressed at the
  // first poll.
  void SetUp() override {
    StageTest::SetUp();
    HeadlessInput::Reset();
    std::filesystem::create_directories("Data");
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    // With the close notice on, the key pass refuses to run at all, as TheKeyPassGates shows, so
    // it is switched off here and back on in TearDown.
    GetFieldServer().SetCloseNotice(false);
    // At 0 the stage would create itself on its first Update and the key pass would ignore the
    // keys.
    stage_->StageStarted = 1;
    player_.m_soulForm = 0;
  }
  // Undoes what the tests leave in globals: the quit test leaves QuitFlag set and several tests
  // raise AccountLevel. The input layer ends before the keyboard state behind it is cleared, and
  // the base tear-down goes last.
  void TearDown() override {
    input_.reset();
    HeadlessInput::Reset();
    SetQuitFlag(false);
    AccountLevel = 0;
    ResetGuiState();
    GetFieldServer().SetCloseNotice(true);
    StageTest::TearDown();
  }
  // Holds exactly these keys for the next poll (a key held over two polls went down once).
  void Keys(std::initializer_list<uint8_t> keys) {
    KeyboardState state{};
    // DirectInput marks a held key by the high bit of its byte. The array starts zeroed, so a key
    // that is not listed counts as released.
    for (uint8_t k : keys) state[k] = 0x80;
    HeadlessInput::SetKeyboardState(state);
    // One call is one poll. Keys({}) followed by Keys({DIK_UP}) therefore gives a fresh press,
    // while Keys({DIK_UP}) twice gives one press and then a held key.
    input_->Update();
  }

  std::unique_ptr<cInputLayer> input_;
  jObject_MyPlayer player_;
  // Collects the names of the update's steps in call order. The list keeps growing over a test, so
  // exact comparisons are made after the first update.
  StageFrameEventPortFake events_;
};

// No map is loaded before the update. Even the two closing steps, which still run during a pending
// leave, must stay away here.
TEST_F(MyStageUpdateTest, WithoutAMapNothingRunsNotEvenTheEndOfTheFrame) {
  stage_->StageStarted = 0;
  stage_->Update();
  EXPECT_EQ(stage_->StageStarted, 1) << "the stage creates itself first";
  EXPECT_TRUE(events_.calls.empty());
}

TEST_F(MyStageUpdateTest, TheNormalUpdateRunsItsStepsInOrder) {
  LoadMap(1, 1);
  stage_->Update();
  // The whole list is compared, so an extra, missing or moved step fails the test. The last two
  // names form the end of the frame, which also runs while the stage is being left.
  EXPECT_EQ(events_.calls,
            (Calls{"auto-hunt first", "divination", "whisper timers", "seance album", "quest timer",
                   "wedding", "ox quiz", "omok", "qwkeeper", "ox quiz state", "yut", "fate war",
                   "whisper state", "auto-hunt second"}));
}

TEST_F(MyStageUpdateTest, APendingLeaveSkipsTheNormalUpdateAndReturnsToCharacterSelection) {
  LoadMap(1, 1);
  stage_->LocalPlayer = &player_;
  // BusyCounter chooses where the leave ends: 1 returns to the select screen, while 2, used by
  // QuitNow below, sets QuitFlag.
  stage_->BusyCounter = 1;
  // The countdown drops by one per update: 3 becomes 2, then 1, and the third update reaches 0 and
  // changes the chapter.
  stage_->LeaveCountdown = 3;
  ChapterIndex = kChapterStage;
  // A phase other than 0, so that the reset to 0 at the end of the leave can be seen.
  ChapterPhase = 4;
  Keys({DIK_UP});
  stage_->Update();
  EXPECT_EQ(events_.calls, (Calls{"whisper state", "auto-hunt second"}))
      << "only the end of the frame";
  EXPECT_EQ(player_.GetActState(), 0) << "no key is handled while leaving";
  EXPECT_EQ(stage_->LeaveCountdown, 2);
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterStage);
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 0);
  EXPECT_EQ(stage_->BusyCounter, 0);
  EXPECT_EQ(stage_->LeaveCountdown, 0);
  EXPECT_FALSE(QuitFlag.load());
  // The stage only borrowed the fixture's player, so the pointer goes before the stage is torn
  // down.
  stage_->LocalPlayer = nullptr;
}

// The stage's map took the world scene from the select screen, so the return builds that screen
// again: a screen kept from the first visit would draw the channel panel over the stage's map.
TEST_F(MyStageUpdateTest, TheReturnToCharacterSelectionBuildsTheSelectScreenAgain) {
  ResetCharSelectState();
  MyCharSelect& select = GetMyCharSelect();
  select.Create();
  // Mode 2 differs from the mode 1 expected below, so a screen that was merely kept would fail the
  // check.
  select.set_screen_mode(2);  // the character list, as the stage was entered from it
  LoadMap(1, 1);
  stage_->LocalPlayer = &player_;
  stage_->BusyCounter = 1;
  // A countdown of 1 runs out within the single update below.
  stage_->LeaveCountdown = 1;
  ChapterIndex = kChapterStage;
  stage_->Update();
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_TRUE(select.created());
  EXPECT_EQ(select.screen_mode(), 1) << "the select screen was not built again";
  EXPECT_EQ(select.current_panel(), kPanelChannel);
  stage_->LocalPlayer = nullptr;
  // The select screen is reached through a global getter, so its state would otherwise carry over
  // into later tests.
  ResetCharSelectState();
}

// The return leaves no pet-bar fusion button, orb cell or quest call panel of the stage behind.
TEST_F(MyStageUpdateTest, TheReturnToCharacterSelectionClearsThePetBarOrbAndQuestCallPanels) {
  TestDialogs dialogs;
  CGUIDialog& pet_bar = dialogs.Add(kPetBarDialogId);
  pet_bar.AddButton(kPetBarFusionButton, 0, 0, nullptr, 0, 1, nullptr);
  CGUIDialog& orb = dialogs.Add(kOrbSlotDialogId);
  orb.AddSlot(kOrbSlotCell, 0, 0, 0, 34, 34, 1, nullptr);
  // The cell gets real content first; otherwise a ContentId of -1 after the return would not prove
  // that anything was cleared.
  orb.GetSlot(kOrbSlotCell)->SetContent(8150000, 1, 9);
  CGUIDialog& call = dialogs.Add(kQuestCallDialogId);
  CGUIDialog& closed = dialogs.Add(kQuestCallClosedDialogId);
  LoadMap(1, 1);
  stage_->LocalPlayer = &player_;
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 1;
  ChapterIndex = kChapterStage;
  stage_->Update();
  // Stops here if the leave did not happen, since the panel checks below would then say nothing
  // about it.
  ASSERT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(pet_bar.GetControlById(kPetBarFusionButton)->visible, 0);
  EXPECT_EQ(orb.GetSlot(kOrbSlotCell)->ContentId, -1);
  EXPECT_EQ(call.visible, 0);
  EXPECT_EQ(closed.visible, 0);
  stage_->LocalPlayer = nullptr;
  // The return has just built the select screen again, so its shared state is reset although this
  // test never opened that screen itself.
  ResetCharSelectState();
}

// A step of the world that asks to quit at once.
struct QuitNow : StageFrameEventPortFake::Hook {
  // Runs in the middle of a frame. The countdown of 1 is used up at the end of that same update,
  // and the 2 makes it a quit instead of a return to the select screen.
  void Run() override {
    g_pMyStage->BusyCounter = 2;
    g_pMyStage->LeaveCountdown = 1;
  }
};

TEST_F(MyStageUpdateTest, AQuitAskedDuringTheUpdateIsCarriedOutInTheSameUpdate) {
  LoadMap(1, 1);
  QuitNow hook;
  // The hook fires at the fourth of the fourteen steps. The last recorded name must still be the
  // closing step, so the request does not cut the running frame short.
  events_.on_seance_album = &hook;
  stage_->Update();
  EXPECT_TRUE(QuitFlag.load());
  EXPECT_EQ(events_.calls.back(), "auto-hunt second");
  // The hook is a local and events_ outlives it, so the pointer is taken back.
  events_.on_seance_album = nullptr;
}

TEST_F(MyStageUpdateTest, TheKeyPassGates) {
  LoadMap(1, 1);
  // Polled once for the whole test. Every ProcessStageKeys call below sees this same press, so the
  // jump at the end also shows that the refused passes left it unused.
  Keys({DIK_UP});
  // Each gate alone keeps the jump from happening.
  struct Gate {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Passing false must
    // restore the open state, or the next gate would not be tested alone.
    void (*apply)(MyStage&, bool);
  };
  const Gate gates[] = {
      {"key lock", [](MyStage&, bool on) { GetStageState().StageKeyLock = on ? 1 : 0; }},
      {"close notice", [](MyStage&, bool on) { GetFieldServer().SetCloseNotice(on); }},
      {"busy", [](MyStage& s, bool on) { s.BusyCounter = on ? 1 : 0; }},
      {"chat input", [](MyStage& s, bool on) { s.Chat().ChatInputActive = on ? 1 : 0; }},
      {"not created", [](MyStage& s, bool on) { s.StageStarted = on ? 0 : 1; }},
  };
  for (const Gate& gate : gates) {
    gate.apply(*stage_, true);
    ProcessStageKeys(*stage_, &player_);
    EXPECT_EQ(player_.GetActState(), 0) << gate.name;
    gate.apply(*stage_, false);
  }
  // A pass without a player must do nothing and must leave the press for the call that follows.
  ProcessStageKeys(*stage_, nullptr);
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 1) << "no gate: the jump";
}

TEST_F(MyStageUpdateTest, AGameMasterTypingInTheChatBoxKeepsTheKeysForTheBox) {
  LoadMap(1, 1);
  // A bare control with the chat line's id is enough: the key pass is steered by the focus
  // pointer, that id and the focus flag, not by a working edit box.
  CGUIControl box(nullptr);
  box.id = kChatInputLine;
  GUIFocusControl = &box;
  EditBoxFocused = 1;
  AccountLevel = 1;
  Keys({DIK_UP});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 0);
  // A box that lost the focus stays the focus control until another takes over: the keys are
  // the stage's again.
  EditBoxFocused = 0;
  // No new poll was made, so this is still the first Up press, and the box had not used it up.
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 1);
  // The box is a local; the global focus pointer must not outlive it.
  GUIFocusControl = nullptr;
}

TEST_F(MyStageUpdateTest, UpJumpsAndSkipsWalkingInThatFrame) {
  LoadMap(1, 1);
  player_.moveSpeed = 3.0f;
  Keys({DIK_UP, DIK_RIGHT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 1);
  EXPECT_FLOAT_EQ(player_.speed, -7.0f);
  // moveSpeed keeps the 3.0 set above. Had the walking code run after the jump, it would have
  // written the walking speed 1.0, as it does in the next pass.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 3.0f);
  // Up held into the next poll went down only once: now the player walks right.
  Keys({DIK_UP, DIK_RIGHT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 1.0f);
  EXPECT_EQ(player_.GetDirection(), 1);
}

TEST_F(MyStageUpdateTest, LongJumpsByMap) {
  struct Case {
    int32_t theme, stage;
    uint8_t cashShop;
    float speed;
    int32_t state;
  };
  EventMapPortFake maps;
  // The columns are theme, stage, cash shop open, expected speed and expected state. Theme 0 and
  // an open cash shop give -36, the battle map gives -38, and 5/1 with the shop closed gives no
  // jump.
  for (Case c : {Case{0, 0, 0, -36.0f, 2}, Case{103, 12, 0, -38.0f, 2}, Case{5, 1, 1, -36.0f, 2},
                 Case{5, 1, 0, 0.0f, 0}}) {  // elsewhere the skill decides: no skill, no jump
    // The fake has to agree with the loaded map: it reports the whisper battle for theme 103
    // alone.
    maps.whisper_battle = c.theme == 103;
    LoadMap(c.theme, c.stage);
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    stage_->WindowsData().CashShopOpen = c.cashShop;
    // Each case starts from the ground and at rest; otherwise the -36 of the third case would
    // still be there when the fourth expects 0.
    player_.m_airState = 0;
    player_.speed = 0.0f;
    // Releases Up between the cases. A key still held from the last case would not count as a new
    // press.
    Keys({});
    Keys({DIK_UP, DIK_LCONTROL});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_EQ(player_.GetActState(), c.state) << c.theme;
    EXPECT_FLOAT_EQ(player_.speed, c.speed) << c.theme;
  }
}

TEST_F(MyStageUpdateTest, TheSecondJumpOnTheBattleMapByForm) {
  EventMapPortFake maps;
  maps.whisper_battle = true;
  LoadMap(103, 11);
  GetStageState().CurrentTheme = 103;
  GetStageState().CurrentStage = 11;
  for (uint8_t form : {0, 1}) {
    player_.m_soulForm = form;
    // An air state of 1 means the first jump is already under way, so Up now gives the second
    // jump, state 6, with -20 for form 0 and -24 for form 1.
    player_.m_airState = 1;
    Keys({});
    Keys({DIK_UP});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_EQ(player_.GetActState(), 6);
    EXPECT_FLOAT_EQ(player_.speed, form != 0 ? -24.0f : -20.0f);
  }
}

TEST_F(MyStageUpdateTest, DownWithTheLongJumpActionDropsThroughTheFloor) {
  LoadMap(1, 1);
  Keys({DIK_DOWN, DIK_LCONTROL});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 3);
  EXPECT_FLOAT_EQ(player_.speed, -10.0f);
  // No movement step runs here to land the player, so the ground state and the speed are put back
  // by hand.
  player_.m_airState = 0;
  player_.speed = 0.0f;
  Keys({DIK_DOWN});  // held, not pressed again
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 0);
}

TEST_F(MyStageUpdateTest, ReversedArrowsAndRefusedJumpsByStatusByte) {
  LoadMap(1, 1);
  // Status byte 4 swaps the arrows: Left faces right, giving direction 1, and Down jumps as Up
  // normally would.
  stage_->Actions().OwnStatusByte = 4;
  Keys({DIK_LEFT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetDirection(), 1);
  Keys({});
  Keys({DIK_DOWN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 1) << "Down jumps";
  // Back to the ground, so that the 0 expected below means a refused jump and not one left over
  // from before.
  player_.m_airState = 0;
  stage_->Actions().OwnStatusByte = 70;
  AccountLevel = 1;  // the refusal is a game-master notice
  Keys({});
  Keys({DIK_UP});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetActState(), 0);
  // One notice in total: the refusal. The swapped arrows and the jump before it reported nothing,
  // and the assertion also guards the two index accesses below.
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text.substr(0, 4), u"[GM]");
  EXPECT_EQ(NoticeRecords()[0].life, 1600);
}

// While the OX quiz's lock or, on the KB quiz map, the quiz's running counter holds, the arrows
// neither walk nor turn and a walk stops; Enter still passes (the chat opens), and with the hold
// gone the arrows walk again.
TEST_F(MyStageUpdateTest, TheQuizLocksHoldTheArrowsButNotEnter) {
  EventMapPortFake maps;
  KbQuizPortFake quiz;
  const struct {
    const char* name;
    // Points at the flag inside the fake, so one loop can raise and drop either hold.
    bool* hold;
  } cases[] = {{"the OX quiz's lock", &maps.ox_quiz_lock},
               {"the KB quiz's counter", &quiz.holdsKeys}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadMap(5, 1);
    GetStageState().CurrentTheme = 5;
    *c.hold = true;
    // Starts in motion, so the 0 expected below proves that the hold stops a walk instead of
    // merely not starting one.
    player_.moveSpeed = 4.0f;
    const int8_t facing = player_.GetDirection();
    Keys({});
    Keys({DIK_LEFT});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f);
    EXPECT_EQ(player_.GetDirection(), facing);
    // An unarmed latch would spend this Enter on arming itself, and the test could not tell that
    // from a blocked key.
    stage_->Chat().ChatEnterArmed = 1;
    Keys({});
    Keys({DIK_RETURN});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
    // An open chat input shuts the whole key pass, so it must close before the arrows can be tried
    // again.
    stage_->Chat().ChatInputActive = 0;
    *c.hold = false;
    Keys({});
    Keys({DIK_RIGHT});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_GT(player_.moveSpeed, 0.0f);
  }
}

// One held arrow is passed through several states with no new poll in between, so the speed must
// be worked out again in every pass: 1.0 plain, 7.0 with the cash shop open and 11.0 for form 1 on
// the battle map.
TEST_F(MyStageUpdateTest, WalkingSpeedsAndStops) {
  LoadMap(5, 1);
  GetStageState().CurrentTheme = 5;
  Keys({DIK_LEFT, DIK_RIGHT});
  player_.moveSpeed = 4.0f;
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f) << "both arrows stop";
  Keys({DIK_LEFT});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 1.0f);
  player_.m_nCondition = 12;
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.5f) << "the slow condition halves it";
  stage_->WindowsData().CashShopOpen = 1;
  ProcessStageKeys(*stage_, &player_);
  // Condition 12 is still set, yet the speed is a full 7.0: the open cash shop's speed is not
  // halved.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 7.0f);
  stage_->WindowsData().CashShopOpen = 0;
  player_.m_nCondition = 0;
  EventMapPortFake maps;
  maps.whisper_battle = true;
  LoadMap(103, 14);
  GetStageState().CurrentTheme = 103;
  GetStageState().CurrentStage = 14;
  player_.m_soulForm = 1;
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 11.0f);
  player_.m_nCondition = 8;
  ProcessStageKeys(*stage_, &player_);
  // Condition 8 halves the battle map's speed as 12 halved the plain one: 11.0 becomes 5.5.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 5.5f);
  Keys({});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.0f) << "no arrow stops";
}

TEST_F(MyStageUpdateTest, TheChatTabKeyWalksTheTabsInItsOrder) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;  // the stage without a map has no chat keys
  std::vector<int> seen;
  // Seven presses go once round the six tabs in the cycle and one step further, so the wrap from 0
  // back to 2 is covered.
  for (int i = 0; i < 7; ++i) {
    Keys({});
    Keys({DIK_TAB});
    ProcessStageKeys(*stage_, &player_);
    seen.push_back(stage_->Chat().ChatTab);
  }
  // From tab 0 the order is 2, 1, 4, 5, 6, 0. Tab 3 is not part of the cycle.
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 4, 5, 6, 0, 2}));
  // Tab 3 can't be reached with the key, but a stage that stands on it must still move on, to 4.
  stage_->Chat().ChatTab = 3;
  Keys({});
  Keys({DIK_TAB});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatTab, 4);
}

TEST_F(MyStageUpdateTest, EnterOpensTheChatBoxUnlessThePlayerWalks) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;
  player_.moveSpeed = 2.0f;
  stage_->Chat().ChatEnterArmed = 1;
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].life, 1000);
  // The latch is not set again: the Enter refused while walking has left it armed, so the next one
  // opens the chat directly.
  player_.moveSpeed = 0.0f;
  Keys({});
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  // A disarmed latch takes one Enter to arm again.
  stage_->Chat().ChatInputActive = 0;
  // With the latch at 0, the Enter below opens nothing and sets it to 1.
  stage_->Chat().ChatEnterArmed = 0;
  Keys({});
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 1);
}

// A chat line that asks for a map move leaves the latch disarmed; the move arrives before the
// stage's key pass sees that line's Enter again, so the new map's first Enter must open the chat.
TEST_F(MyStageUpdateTest, TheFirstEnterOnANewMapOpensTheChat) {
  LoadMap(1, 1);
  // The second map has to exist on disk before ChangeMap can load it.
  WriteTestMap(1, 2);
  GetStageState().CurrentTheme = 1;
  stage_->Chat().ChatInputActive = 0;
  // The latch is set to 0 before the move, so a chat that opens on one Enter shows that the map
  // change armed it.
  stage_->Chat().ChatEnterArmed = 0;
  stage_->Map().MapChangePending = 0;
  stage_->ChangeMap(1, 2, 100, 100);
  // Makes sure the move took place; on the old map the Enter below would only arm the latch.
  ASSERT_EQ(g_pProject->stage, 2);
  Keys({});
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
}

// Enter with a plain notice open closes the notice and ends the pass: the chat opens only with
// the next Enter.
TEST_F(MyStageUpdateTest, EnterClosesAPlainNoticeBeforeItOpensTheChat) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;
  // Armed beforehand, so a chat that stays closed in the first pass is due to the notice and not
  // to the latch.
  stage_->Chat().ChatEnterArmed = 1;
  SystemMessageDialog.visible = 1;
  CurrentMessageBoxKind = kPlainNoticeKind;
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(SystemMessageDialog.visible, 0) << "Enter closes the notice";
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "and opens no chat in the same frame";
  Keys({});
  Keys({DIK_RETURN});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
}

// The chat-tab key sets the filter boxes from the new tab's preset (tab 0 shows every channel,
// tab k channel k alone), shows the chat list again and clears the whisper target's caption.
TEST_F(MyStageUpdateTest, TheChatTabKeySetsTheFilterBoxesFromTheNewTab) {
  LoadMap(1, 1);
  GetStageState().CurrentTheme = 1;  // the stage without a map has no chat keys
  TestDialogs dialogs;
  CGUIDialog& chat = dialogs.Add(kChatWindowDialogId);
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 100, 45, nullptr, 0, 0, &list));
  // Hidden list and filled caption: both start opposite to what the key should leave behind.
  list->visible = 0;
  CGUIStatic* caption = nullptr;
  ASSERT_TRUE(chat.AddStatic(kChatTargetCaption, 0, 0, nullptr, 0, 0, &caption));
  caption->SetText(u"Rival");
  CGUIDialog& bar = dialogs.Add(kChatFilterBarDialogId);
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id)
    ASSERT_TRUE(bar.AddCheckBox(id, 0, 0, nullptr, 0, 1, 1, nullptr));
  // Collects the ticked boxes in ascending id order, so the expected lists below have to be
  // written in that order too.
  const auto ticked = [&] {
    std::vector<uint32_t> on;
    for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id)
      if (static_cast<CGUICheckBox*>(bar.GetControl(id, kGuiCheckBox))->checked != 0)
        on.push_back(id);
    return on;
  };
  struct Case {
    int8_t from, to;
    std::vector<uint32_t> ticked;
  };
  // The starting tabs are chosen so that one press lands on party (2), guild (1) and the tab for
  // everything (0), following the key's own order.
  const std::vector<Case> cases = {
      {0, 2, {kChatFilterPartyBox}},
      {2, 1, {kChatFilterGuildBox}},
      {6,
       0,
       {kChatFilterFirstBox, kChatFilterGuildBox, kChatFilterPartyBox, kChatFilterWhisperBox,
        kChatFilterAllianceBox, kChatFilterTab5Box, kChatFilterLastBox}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    stage_->Chat().ChatTab = c.from;
    Keys({});
    Keys({DIK_TAB});
    ProcessStageKeys(*stage_, &player_);
    EXPECT_EQ(stage_->Chat().ChatTab, c.to);
    EXPECT_EQ(ticked(), c.ticked);
  }
  EXPECT_EQ(list->visible, 1) << "the chat list shows again";
  EXPECT_EQ(std::u16string(caption->text), u"") << "the whisper target's caption is cleared";
}

// The chat-tab key moves the focus between the two edit boxes of the messenger window.
TEST_F(MyStageUpdateTest, TheChatTabKeySwapsTheFocusOfTheMessengersEditBoxes) {
  LoadMap(1, 1);
  TestDialogs dialogs;
  CGUIDialog& messenger = dialogs.Add(kMessengerDialogId);
  CGUIIMEEditBox* a = nullptr;
  CGUIIMEEditBox* b = nullptr;
  ASSERT_TRUE(
      messenger.AddIMEEditBox(kMessengerLetterTextEdit, nullptr, 20, 100, 0, 0, 100, 20, 1, &a));
  ASSERT_TRUE(
      messenger.AddIMEEditBox(kMessengerLetterToEdit, nullptr, 20, 100, 0, 30, 100, 20, 1, &b));
  GUIFocusControl = a;
  Keys({});
  Keys({DIK_TAB});
  // Calls the chat part of the key pass directly, without the gates and the walking around it.
  ProcessChatKeys(*stage_, player_);
  EXPECT_EQ(GUIFocusControl, b);
  Keys({});
  Keys({DIK_TAB});
  ProcessChatKeys(*stage_, player_);
  EXPECT_EQ(GUIFocusControl, a);
  // The focused box belongs to a dialog that ends with this test.
  GUIFocusControl = nullptr;
}

TEST_F(MyStageUpdateTest, SpaceWithACostumeAndNoWeaponStartsTheCostumeAttack) {
  LoadMap(1, 1);
  auto info = std::make_unique<MyInfoState>();
  info->loaded = 1;
  info->Stats().hp = 100;  // alive: at 0 the key pass ends before Space
  ASSERT_NE(info->ItemAt(0, 20), nullptr);
  info->ItemAt(0, 20)->itemId = 7410002;
  // The global only borrows the object that info owns; it is set to null at the end, before info
  // frees it.
  g_pMyInfoState = info.get();
  player_.SetSkillId(0);
  Keys({DIK_SPACE});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetSkillStep(), 21);
  EXPECT_EQ(player_.GetSkillId(), 0) << "no attack value";
  // Busy with the attack: the next press does nothing.
  player_.SetSkillStep(5);
  Keys({});
  Keys({DIK_SPACE});
  ProcessStageKeys(*stage_, &player_);
  EXPECT_EQ(player_.GetSkillStep(), 5);
  g_pMyInfoState = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// A slot released anywhere keeps its fields until the stage's next update sweeps it; the
// overlay pulse moves once per update; a pending leave skips both.
TEST_F(MyStageUpdateTest, OneUpdateSweepsReleasedSlotsAndStepsTheOverlayPulse) {
  LoadMap(1, 1);
  jProject& world = *g_pProject;
  world.monsters[5].typeId = 1006901;
  // A released slot is one with inUse 0 whose other fields are still filled; slot 6 has the same
  // type but is in use, as the counter-example.
  world.monsters[5].inUse = 0;
  world.monsters[6].typeId = 1006901;
  world.monsters[6].inUse = 1;
  world.effects[2].typeId = 3417;
  world.items[1].typeId = 70;
  world.npcs[4].typeId = 4300106;
  world.minimapState = 200;
  world.minimapFlag = 0;

  stage_->BusyCounter = 1;
  // Five updates away from leaving, so the one update below runs with the leave pending but does
  // not carry it out.
  stage_->LeaveCountdown = 5;
  stage_->Update();
  EXPECT_EQ(world.monsters[5].typeId, 1006901) << "a pending leave runs no sweep";
  EXPECT_EQ(world.minimapState, 200);

  // Dropping the busy state alone brings back the normal update, although the countdown has not
  // run out.
  stage_->BusyCounter = 0;
  stage_->Update();
  EXPECT_EQ(world.monsters[5].typeId, 0);
  EXPECT_EQ(world.monsters[6].typeId, 1006901) << "a slot in use is kept";
  EXPECT_EQ(world.effects[2].typeId, 0);
  EXPECT_EQ(world.items[1].typeId, 0);
  EXPECT_EQ(world.npcs[4].typeId, 0);
  // With minimapFlag at 0 the value falls by 4 per update: 200, 196, 192. The update with the
  // pending leave did not count.
  EXPECT_EQ(world.minimapState, 196);
  stage_->Update();
  EXPECT_EQ(world.minimapState, 192);
}

}  // namespace
}  // namespace vaelmoor::test
