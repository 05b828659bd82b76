// The event and crafting windows' buttons: the close buttons that empty their slots, the event
// dialog's statics, the caption input's cancel, the NPC warp and the forwarding rows.
#include "ui/events/event_crafting_case.h"
#include "gui/item_processing_ids.h"
#include "gui/shared_control_ids.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/ox_quiz_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/gamble_system_port_fake.h"
#include "support/ox_quiz_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/mixture_handlers.h"
#include "ui/inventory/inventory_state.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses buttons of the event and crafting windows and checks the slots, statics, shared state
// and messages they change. Dialog makes windows that the fixture owns and lists in GUIManager,
// where code that looks a window up by id can find them. Button and FilledSlot add the controls
// that a case needs. Some tests use the program's own shared dialogs instead and must empty those
// themselves, because TearDown frees only the fixture's. The quiz and gamble tests read their
// outcome from fakes of those systems.
class EventCraftingCaseTest : public test::UiCaseTest {
 protected:
  EventCraftingCaseTest() {
    // The code page is a global that governs how text becomes bytes, so it is fixed for the test
    // and put back in TearDown.
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = saved_code_page_;
    // The manager's list holds plain pointers, so it is emptied before the dialogs behind them are
    // freed.
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    test::UiCaseTest::TearDown();
  }
  CGUIDialog& Dialog(uint32_t id, bool visible = true) {
    // Each dialog is allocated on its own, so a reference handed out earlier stays valid when the
    // vector grows.
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.visible = visible ? 1 : 0;
    GUIManager.dialogList.Add(&d);
    return d;
  }
  // Returns the button already there before adding one, so repeated presses use the same control
  // and a page's own button is preferred.
  static CGUIButton* Button(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    if (b == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    return b;
  }
  // Gives the slot an item with pocket 3 and cell 4. A cleared slot has ContentId -1, so emptying
  // it shows.
  static CGUISlot* FilledSlot(CGUIDialog& d, uint32_t id) {
    CGUISlot* slot = nullptr;
    d.AddSlot(id, 0, 0, 0, 32, 32, 1, &slot);
    slot->SetContent(8890065, 3, 4);
    return slot;
  }

  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{{1071016, 1140041, 1010179, 1010057, 110021}};
};

TEST_F(EventCraftingCaseTest, TheItemWindowsCloseButtonsEmptyTheirSlotsAndHideTheWindow) {
  struct Row {
    uint32_t dialog, close;
    std::vector<uint32_t> slots;
  };
  for (const Row& row :
       {Row{kChestnutDialogId, kChestnutCancelButton, {kChestnutFirstSlot, kChestnutSecondSlot}},
        Row{kEnchantRepairDialogId, kEnchantRepairNoButton, {kEnchantRepairCell}},
        Row{kSoulInitDialogId, kSoulInitCancelButton, {kSoulInitSlot}}}) {
    SCOPED_TRACE(row.close);
    CGUIDialog& d = Dialog(row.dialog);
    std::vector<CGUISlot*> slots;
    for (uint32_t id : row.slots) slots.push_back(FilledSlot(d, id));
    // Set again for every window, so the passes for the other two show that they leave it alone.
    Inventory().ChestnutPending = 1;
    CGUIButton* close = Button(d, row.close);
    // The close button is given the hover mark so that its clearing can be seen.
    close->mouseOver = 1;
    Click(close);
    EXPECT_FALSE(d.visible);
    EXPECT_EQ(close->mouseOver, 0);
    for (CGUISlot* slot : slots) EXPECT_EQ(slot->ContentId, -1);
    // Only the chestnut window waits for its items.
    EXPECT_EQ(Inventory().ChestnutPending, row.dialog == kChestnutDialogId ? 0 : 1);
  }
  // Without a control nothing is emptied.
  CGUIDialog& chestnut = Dialog(kChestnutDialogId);
  CGUISlot* kept = FilledSlot(chestnut, kChestnutFirstSlot);
  // A visible chestnut window is in the list, yet it stays as it was: the button's id alone is not
  // enough to reach it.
  OnGUIEvent(kGuiEventClicked, kChestnutCancelButton, nullptr);
  EXPECT_EQ(kept->ContentId, 8890065);
  EXPECT_TRUE(chestnut.visible);
}

TEST_F(EventCraftingCaseTest, TheEventDialogShowsItsOwnInstancesStaticAndNeverHidesIt) {
  // Two instances with the same id: each button shows the static of its own instance.
  CGUIDialog& a = Dialog(kSharedEventDialogId);
  CGUIDialog& b = Dialog(kSharedEventDialogId);
  CGUIStatic* a_static = nullptr;
  CGUIStatic* b_static = nullptr;
  a.AddStatic(kGoldPigShortageLine, 0, 0, nullptr, 0, 1, &a_static);
  b.AddStatic(kHolidayDressShortageLine, 0, 0, nullptr, 0, 1, &b_static);
  a_static->visible = 0;
  b_static->visible = 0;
  Click(Button(b, kHolidayDressShortageButton));
  EXPECT_TRUE(b_static->visible);
  EXPECT_FALSE(a_static->visible);
  Click(Button(a, kGoldPigShortageButton));
  EXPECT_TRUE(a_static->visible);
  // A second press leaves the static shown, so the button does not toggle it.
  Click(Button(a, kGoldPigShortageButton));
  EXPECT_TRUE(a_static->visible);

  // Instance C's two closes hide their own instance only.
  CGUIDialog& c = Dialog(kSharedEventDialogId);
  for (uint32_t close : {70403u, 70519u}) {
    c.visible = 1;
    Click(Button(c, close));
    EXPECT_FALSE(c.visible) << close;
    EXPECT_TRUE(a.visible);
  }
}

TEST_F(EventCraftingCaseTest, TheCaptionInputsCancelEmptiesItsEditAndHidesTheWindow) {
  // This is the program's own number window, and the cancel button is placed on the NPC dialog
  // instead. The case must therefore fetch the window itself, and must not hide the dialog whose
  // button was clicked.
  CGUIDialog& input = GetItemProcessingDialogs().NumberEntryDialog;
  input.id = kNpcNumberEntryDialogId;
  input.visible = 1;
  CGUIIMEEditBox* edit = nullptr;
  input.AddIMEEditBox(70481, u"", 10, 100, 0, 0, 100, 20, 1, &edit);
  edit->buffer.SetText(u"1234", 4);
  CGUIDialog& npc = Dialog(kNpcDialogId);
  Click(Button(npc, 70480));
  EXPECT_EQ(edit->buffer.GetLength(), 0);
  EXPECT_FALSE(input.visible);
  EXPECT_TRUE(npc.visible);
}

TEST_F(EventCraftingCaseTest, TheNpcWarpClosesTheNpcDialogAndSendsTheMoveUnchecked) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  Click(Button(npc, 70482));
  EXPECT_FALSE(npc.visible);
  // The NPC dialog is not owned by the fixture, so the added button has to be removed by hand.
  npc.RemoveAllControls();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 12 header bytes, four 16-bit fields and two 32-bit fields: 12 + 8 + 8 = 28.
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(Type(sent[0]), 133);
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 42);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 4);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1955);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 1340);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 0u);
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
}

TEST_F(EventCraftingCaseTest, TheMixtureStartsOnlyWithAFreePlayerAndThreeUsableSources) {
  CGUIDialog& d = Dialog(kTorvaMixtureDialogId);
  CGUISlot* sources[3] = {};
  // The three source cells have consecutive ids, with the main source first.
  for (uint32_t k = 0; k < 3; ++k)
    d.AddSlot(kTorvaMixtureFirstCell + k, 0, 0, 0, 32, 32, 1, &sources[k]);
  CGUIButton* start = Button(d, kTorvaMixtureStartButton);
  // One set of sources and whether it starts. The table accepts pocket 1 or 2 for the first
  // source, 3 for the second and 1 or 3 for the third. Cells must lie from 0 to 23, so 23 passes
  // while 24 and -1 do not. The last row stands for three empty slots.
  struct Row {
    int32_t pocket[3];
    int32_t cell[3];
    bool starts;
  };
  // 24 usable cells in a pocket without extensions.
  const Row kRows[] = {{{1, 3, 1}, {0, 0, 0}, true},   {{2, 3, 3}, {23, 23, 23}, true},
                       {{3, 3, 1}, {0, 0, 0}, false},  {{1, 2, 1}, {0, 0, 0}, false},
                       {{1, 3, 4}, {0, 0, 0}, false},  {{1, 3, 1}, {24, 0, 0}, false},
                       {{1, 3, 1}, {0, -1, 0}, false}, {{-1, -1, -1}, {-1, -1, -1}, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.pocket[0] << row.pocket[1] << row.pocket[2] << " "
                                    << row.cell[0] << row.cell[1] << row.cell[2]);
    // The running flag must be cleared each pass, or an earlier start would decide the next one.
    // The progress of 7 is a marker: a start sets it to 0 and a refusal leaves it.
    ResetMixtureState();
    GetMixtureState().MixtureProgress = 7;
    for (int k = 0; k < 3; ++k) sources[k]->SetContent(8000001, row.pocket[k], row.cell[k]);
    Click(start);
    EXPECT_EQ(GetMixtureState().MixtureRunning, row.starts ? 1 : 0);
    EXPECT_EQ(GetMixtureState().MixtureProgress, row.starts ? 0u : 7u);
  }

  // A running mixing is not started again; a held player is refused in red first.
  GetMixtureState().MixtureProgress = 40;
  Click(start);
  EXPECT_EQ(GetMixtureState().MixtureProgress, 40u);
  ResetMixtureState();
  // These are the sources of the first accepted row again, so only the player's state can be the
  // reason for the refusal.
  for (int k = 0; k < 3; ++k) sources[k]->SetContent(8000001, k == 1 ? 3 : 1, 0);
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  // A non-zero air state is what makes this player count as not free.
  player.m_airState = 1;
  Click(start);
  // The stage and the player are locals, so the global pointer is cleared before they go.
  g_pMyStage = nullptr;
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1010179));
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<2>(NewestNotice()), 50);
  EXPECT_EQ(std::get<4>(NewestNotice()), 1600);
  EXPECT_EQ(GetMixtureState().MixtureRunning, 0);
}

TEST_F(EventCraftingCaseTest, TheOxQuizButtonsSendTheTypedQuestionWithTheirAnswer) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& gm = Dialog(kOxQuizGmWindow);
  CGUIIMEEditBox* edit = nullptr;
  gm.AddIMEEditBox(kOxQuizQuestionEdit, u"", 200, 1800, 24, 45, 350, 110, 0, &edit);
  for (const auto& [button, answer] :
       {std::pair{kOxQuizAnswerOButton, 1}, std::pair{kOxQuizAnswerXButton, 0}}) {
    SCOPED_TRACE(button);
    gm.visible = 1;
    // The text is typed again for each button because a successful send empties the edit. Its
    // length of 16 counts the letters, spaces and question mark.
    edit->buffer.SetText(u"Is the moor wet?", 16);
    Click(Button(gm, button));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The answer takes byte 12 and the question the 400 bytes from 13 to 412. Three more bytes
    // bring the total of 413 up to 416.
    ASSERT_EQ(sent[0].size(), 416u);
    EXPECT_EQ(Type(sent[0]), 494);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "sent without a serial";
    // The O button sends 1 and the X button sends 0.
    EXPECT_EQ(sent[0][12], answer);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 13)), "Is the moor wet?");
    EXPECT_EQ(sent[0][412], 0);
    EXPECT_EQ(edit->buffer.GetLength(), 0);
    EXPECT_FALSE(gm.visible);
  }

  // A question that fills the field still ends in its terminator; a longer one reads as empty.
  gm.visible = 1;
  // Writes the buffer directly, past any limit of the edit. 399 letters fill bytes 13 to 411 and
  // leave byte 412 for the terminator.
  edit->buffer.text = std::u16string(399, u'q');
  Click(Button(gm, kOxQuizAnswerOButton));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][13 + 398], 'q');
  EXPECT_EQ(sent[0][13 + 399], 0);
  gm.visible = 1;
  // 400 letters leave no room for the terminator, so nothing is sent rather than a cut question.
  edit->buffer.text = std::u16string(400, u'q');
  Click(Button(gm, kOxQuizAnswerOButton));
  EXPECT_TRUE(Sent().empty());
  // The refused text is still in the edit and would otherwise spoil the empty case that follows.
  edit->buffer.Clear();

  // An empty question: a box for a game master only, never a message.
  for (int32_t level : {0, 2}) {
    AccountLevel = level;
    ClearRecentSystemMessages();
    gm.visible = 1;
    Click(Button(gm, kOxQuizAnswerXButton));
    EXPECT_EQ(BoxTexts().size(), level == 0 ? 0u : 1u);
    EXPECT_TRUE(gm.visible);
  }
  // The account level is a global, so it goes back to 0 for the tests that follow.
  AccountLevel = 0;
  EXPECT_TRUE(Sent().empty());
  gm.RemoveAllControls();
  // Without the window nothing happens.
  OnGUIEvent(kGuiEventClicked, kOxQuizAnswerOButton, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventCraftingCaseTest, TheOxQuizLeaveReplyLeavesOnlyAJoinedQuizAndHidesTheBox) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::OxQuizPortFake quiz;
  CGUIDialog& box = Dialog(kSystemMessageDialogId);
  for (bool joined : {false, true}) {
    SCOPED_TRACE(joined);
    quiz.joined = joined;
    // The first pass hid the box, so it is shown again for the second.
    box.visible = 1;
    Click(Button(box, 70466));
    EXPECT_FALSE(box.visible);
    // The counter runs across both passes; it is still 1 at the end because the first pass added
    // nothing.
    EXPECT_EQ(quiz.leaves, joined ? 1 : 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), joined ? 1u : 0u);
    if (!joined) continue;
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Type(sent[0]), 498);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    EXPECT_EQ(sent[0][12], 0);
  }
}

TEST_F(EventCraftingCaseTest, TheGambleStartsAtItsCounterAndBothButtonsWaitWhileItIsBusy) {
  test::GambleSystemPortFake gamble;
  CGUIDialog& window = Dialog(70484);
  struct Row {
    bool busy;
    uint32_t counter;
    bool starts, resets;
  };
  // Starting needs an idle system with the counter at 255: 254 and 0 do nothing. Resetting needs
  // only an idle system, whatever the counter says. The busy row has a counter beyond 255 to show
  // that being busy blocks both.
  for (const Row& row : {Row{false, 255, true, true}, Row{false, 254, false, true},
                         Row{true, 300, false, false}, Row{false, 0, false, true}}) {
    SCOPED_TRACE(testing::Message() << row.busy << " " << row.counter);
    gamble.busy = row.busy;
    gamble.counter = row.counter;
    gamble.calls.clear();
    window.visible = 1;
    Click(Button(window, 70486));
    EXPECT_EQ(gamble.calls,
              row.starts ? std::vector<std::string>{"start"} : std::vector<std::string>{});
    EXPECT_TRUE(window.visible);
    // Cleared between the two clicks, so each check sees the calls of one button.
    gamble.calls.clear();
    Click(Button(window, 70487));
    EXPECT_EQ(gamble.calls,
              row.resets ? std::vector<std::string>{"reset"} : std::vector<std::string>{});
    // The second button hides the window even when the system is busy and no reset is made.
    EXPECT_FALSE(window.visible);
  }
  // A full bag shows its box but starts all the same.
  gamble.busy = false;
  gamble.counter = 255;
  gamble.calls.clear();
  ClearRecentSystemMessages();
  // Fills pocket 1 up to cell 71, well past the 24 cells usable without extensions.
  for (int32_t k = 0; k < 72; ++k) state_->ItemAt(1, k)->itemId = 8000001 + k;
  Click(Button(window, 70486));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(110021)});
  EXPECT_EQ(gamble.calls, std::vector<std::string>{"start"});
}

TEST_F(EventCraftingCaseTest, TheAmountWindowReplacesTheNpcDialogAndChecksTheTypedAmount) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.visible = 1;
  CGUIDialog& input = GetItemProcessingDialogs().NumberEntryDialog;
  input.id = kNpcNumberEntryDialogId;
  input.visible = 0;
  Click(Button(npc, 70483));
  EXPECT_FALSE(npc.visible);
  EXPECT_TRUE(input.visible);
  // None of these controls were added by the test, so the NPC's button must have built them.
  for (uint32_t id : {1u, 70479u, 70480u}) EXPECT_NE(input.GetButton(id), nullptr) << id;
  CGUIIMEEditBox* edit = input.GetIMEEditBox(70481);
  ASSERT_NE(edit, nullptr);
  // A second press rebuilds rather than adds a second edit box.
  Click(Button(npc, 70483));
  int32_t edits = 0;
  // Counts by walking the controls, since a lookup by id would stop at the first match and hide a
  // duplicate.
  for (int32_t i = 0; i < input.controls.GetSize(); ++i)
    if (const CGUIControl* c = input.controls.GetAt(i); c != nullptr && c->id == 70481) ++edits;
  EXPECT_EQ(edits, 1);

  // The money held is the upper limit: 5001 is refused and 5000, all of it, goes through.
  state_->Pockets().money = 5000;
  // The second press rebuilt the window's controls, so the earlier pointer must not be used and
  // the edit is fetched again.
  edit = input.GetIMEEditBox(70481);
  edit->buffer.text = u"5001";
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1071016));
  // An amount above the money held stays in the edit to be corrected, while one that is too small,
  // such as 999, is wiped.
  EXPECT_EQ(edit->buffer.text, u"5001");
  edit->buffer.text = u"999";
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1140041));
  EXPECT_EQ(edit->buffer.text, u"");
  Click(input.GetButton(70479));
  EXPECT_EQ(BoxTexts().back(), StringText(1140041)) << "an empty box reads 0";
  EXPECT_TRUE(Sent().empty());
  edit->buffer.text = u"5000";
  Click(input.GetButton(70479));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 517);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 5000u);
  EXPECT_EQ(edit->buffer.text, u"");
  // Both dialogs are shared and would carry these controls into the next test.
  input.RemoveAllControls();
  npc.RemoveAllControls();
}

}  // namespace
}  // namespace vaelmoor
