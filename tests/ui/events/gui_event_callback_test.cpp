// The one callback of the in-game dialogs: its click sound, combo pre-dispatch, id remapping,
// auto-hunt gate, case selection and common exit.
#include "ui/events/gui_event_callback.h"
#include "ui/dialogs/system_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gui/captions_window_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "support/auto_hunt_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/events/dialog_close_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Records each case it runs as (code, id); can delete a control or clear the remembered one.
class RecordingCase final : public GuiEventHandler {
 public:
  // The run is recorded before the control is touched, so it counts even when the case deletes its
  // own control or refuses. A refusal is returned as false, which makes the callback leave without
  // its common exit.
  bool OnGuiEvent(GuiEvent& event) override {
    runs.push_back({event.code, event.id});
    // Takes the dialog from the control itself, so the clicked control must still be attached to
    // one when the case starts.
    if (remove_clicked && event.control != nullptr) event.control->dialog->RemoveControl(event.id);
    if (clear) event.control = nullptr;
    return !refuse;
  }
  std::vector<std::pair<uint32_t, uint32_t>> runs;
  bool remove_clicked = false;
  bool clear = false;
  bool refuse = false;
};

// Calls the real callback with a dialog that the fixture owns. GUI state, UI state and the event
// table are shared by the whole process, so they are reset before and after each test.
class GuiEventCallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    // Starting from an empty table means that a click reaches just the cases a test registers
    // itself.
    GetGuiEventTable().Clear();
    dialog_.id = kInventoryDialogId;
    dialog_.visible = 1;
    dialog_.callback = &OnGUIEvent;
  }
  void TearDown() override {
    // The table refers to the registered case objects and does not own them. Those local to a test
    // body are already gone here, so their entries must be dropped before anything else can look
    // them up.
    GetGuiEventTable().Clear();
    dialog_.RemoveAllControls();
    ResetUiState();
    ResetGuiState();
  }
  CGUIButton* Button(uint32_t id, int32_t x = 0) {
    CGUIButton* b = nullptr;
    dialog_.AddButton(id, x, 0, nullptr, 0, 1, &b);
    b->SetSize(10, 10);
    return b;
  }
  // The refresh recomputes the control's screen rectangle from its dialog's place.
  bool Refreshed(const CGUIControl& c) const { return c.rcScreen.left == dialog_.x + c.x; }

  CGUIDialog dialog_;
  RecordingCase case_;
};

TEST_F(GuiEventCallbackTest, ClickSoundsByDialogAndId) {
  test::ScratchDir scratch;
  test::RecordingSoundPlayer sounds(
      {test::RecordingSoundPlayer::kSelectSound, "sound/Ui_Effect/UI_infoselect.wav"});
  struct Case {
    uint32_t dialog, id, code;
    int32_t sound;  // 0: none
  };
  // The dialog id matters as well as the control id: button 7 gives 406 in dialog 21000 but 401 in
  // the inventory, and the monster info button sounds in the first and is silent in the second.
  // The last row shows that an event other than a click makes no sound.
  for (const Case& c :
       {Case{21000, kInfoMonsterInfoButton, kGuiEventClicked, 406},
        Case{21000, 7, kGuiEventClicked, 406}, Case{kInventoryDialogId, 7, kGuiEventClicked, 401},
        Case{kInventoryDialogId, kInfoMonsterInfoButton, kGuiEventClicked, 0},
        Case{kInventoryDialogId, kMonsterDictionaryCloseButton, kGuiEventClicked, 0},
        Case{kInventoryDialogId, kMonsterDictionaryNextButton, kGuiEventClicked, 0},
        Case{kInventoryDialogId, 7, kGuiEventCheckChanged, 0}}) {
    SCOPED_TRACE(c.id);
    dialog_.id = c.dialog;
    CGUIButton* b = Button(c.id);
    // The recorder keeps the sounds of earlier rows, so a row is judged by how much the list grew.
    const size_t before = sounds.Started().size();
    OnGUIEvent(c.code, c.id, b);
    const auto started = sounds.Started();
    if (c.sound == 0) {
      EXPECT_EQ(started.size(), before);
    } else {
      ASSERT_EQ(started.size(), before + 1);
      EXPECT_EQ(started.back().id, c.sound);
    }
    // Some ids appear in several rows, so the old button must go before the next one with that id
    // is added.
    dialog_.RemoveAllControls();
  }
}

TEST_F(GuiEventCallbackTest, AComboChangeRunsItsWorkAndThenTheCase) {
  RecordingCase combo;
  // The id is entered in two tables. The combo work runs first and does not use the event up, so
  // the ordinary case still gets it with the code unchanged.
  GetGuiEventTable().comboChanges.Register(kChangeFeeRatioCombo, combo);
  GetGuiEventTable().cases.Register(kChangeFeeRatioCombo, case_);
  CGUIButton* b = Button(kChangeFeeRatioCombo);
  OnGUIEvent(kGuiEventComboSelection, kChangeFeeRatioCombo, b);
  ASSERT_EQ(combo.runs.size(), 1u);
  ASSERT_EQ(case_.runs.size(), 1u);
  EXPECT_EQ(case_.runs[0].first, static_cast<uint32_t>(kGuiEventComboSelection));
  // The same id with a click code skips the combo table but still reaches the case, whose count
  // goes from 1 to 2.
  OnGUIEvent(kGuiEventClicked, kChangeFeeRatioCombo, b);
  EXPECT_EQ(combo.runs.size(), 1u) << "only a selection change";
  EXPECT_EQ(case_.runs.size(), 2u);
}

TEST_F(GuiEventCallbackTest, WhileAutoHuntRunsOnlyItsIdsAct) {
  test::AutoHuntPortFake hunt;
  hunt.running = true;
  RecordingCase help;
  GetGuiEventTable().cases.Register(kSystemMenuGameEndButton, case_);
  GetGuiEventTable().cases.Register(kSystemMenuHelpButton, help);
  CGUIButton* leave = Button(kSystemMenuGameEndButton, 5);
  CGUIButton* helpButton = Button(kSystemMenuHelpButton, 20);
  // Moving the dialog after its buttons were built leaves their screen rectangles out of date, so
  // a refresh can be seen: the leave button at 5 must then start at 40 + 5 = 45.
  dialog_.x = 40;
  OnGUIEvent(kGuiEventClicked, kSystemMenuHelpButton, helpButton);
  EXPECT_TRUE(help.runs.empty());
  EXPECT_FALSE(Refreshed(*helpButton)) << "no refresh either";
  OnGUIEvent(kGuiEventClicked, kSystemMenuGameEndButton, leave);
  EXPECT_EQ(case_.runs.size(), 1u);
  EXPECT_TRUE(Refreshed(*leave));
  // The same click on the same button now gets through, which shows that the running hunt alone
  // held it back.
  hunt.running = false;
  OnGUIEvent(kGuiEventClicked, kSystemMenuHelpButton, helpButton);
  EXPECT_EQ(help.runs.size(), 1u);
}

TEST_F(GuiEventCallbackTest, QuestButtonRangeHasItsBounds) {
  GetGuiEventTable().RegisterQuestButtons(case_);
  RecordingCase own;
  // 49010 lies inside the quest range, so both the single entry and the range could answer it.
  GetGuiEventTable().cases.Register(49010, own);
  // The range runs from 40001 to 49499 with both ends included. Of the six ids, 40000 and 49500
  // fall outside it and reach no case, 49010 goes to its own, and the remaining three go to the
  // range.
  for (uint32_t id : {40000u, 40001u, 45000u, 49010u, 49499u, 49500u})
    OnGUIEvent(kGuiEventClicked, id, Button(id));
  EXPECT_EQ(case_.runs,
            (std::vector<std::pair<uint32_t, uint32_t>>{
                {kGuiEventClicked, 40001}, {kGuiEventClicked, 45000}, {kGuiEventClicked, 49499}}));
  EXPECT_EQ(own.runs.size(), 1u) << "an own case comes before the range";
}

TEST_F(GuiEventCallbackTest, CommonExitRefreshesTheVisibleDialogOfTheRememberedControl) {
  GetGuiEventTable().cases.Register(5, case_);
  CGUIButton* b = Button(5, 7);
  CGUIButton* other = Button(6, 11);
  // The dialog is moved before each step so that an old rectangle cannot pass for a fresh one.
  // Here the button at 7 must start at 37 afterwards.
  dialog_.x = 30;
  OnGUIEvent(kGuiEventClicked, 5, b);
  EXPECT_TRUE(Refreshed(*b));

  // The rectangle still says 37 while a refresh would give 67, so the next two checks can tell
  // that none took place.
  dialog_.x = 60;
  case_.refuse = true;
  OnGUIEvent(kGuiEventClicked, 5, b);
  EXPECT_FALSE(Refreshed(*b)) << "a refusal leaves without it";
  case_.refuse = false;
  case_.clear = true;
  OnGUIEvent(kGuiEventClicked, 5, b);
  EXPECT_FALSE(Refreshed(*b)) << "a cleared control refreshes nothing";
  case_.clear = false;

  // A case that deletes the clicked control: the control lives until the call returns, and the
  // dialog it was taken from is still refreshed.
  case_.remove_clicked = true;
  // The clicked button is gone after this call, so the other one serves as the witness: at 11 it
  // must start at 90 + 11 = 101.
  dialog_.x = 90;
  const int32_t before = dialog_.controls.GetSize();
  OnGUIEvent(kGuiEventClicked, 5, b);
  EXPECT_EQ(dialog_.controls.GetSize(), before - 1);
  // The removed control is kept on a pending list while the callback runs. Nothing may be left
  // there once the outermost call has returned.
  EXPECT_EQ(PendingControlDeletes(), 0);
  EXPECT_TRUE(Refreshed(*other));

  // The last refresh left the other button at 101, and the new place would give 131, so a refresh
  // of the hidden dialog would show.
  dialog_.x = 120;
  dialog_.visible = 0;
  OnGUIEvent(kGuiEventClicked, 6, other);
  EXPECT_FALSE(Refreshed(*other)) << "a hidden dialog is not refreshed";
}

// Three entries cover three outcomes. Entry 0 is enabled and runs the case of the id it stores,
// entry 2 is disabled but has an amount and runs its offer, and entry 1 is disabled without an
// amount and runs nothing.
TEST_F(GuiEventCallbackTest, ConvenienceStaticsStandForTheirEntries) {
  GetGuiEventTable().cases.Register(kInfoInventoryButton, case_);
  RecordingCase shifted;
  GetGuiEventTable().cases.Register(kInventoryConvenienceFirstOffer + 2, shifted);
  RecordingCase free_entry;
  // Registered so that a click on entry 1 would be noticed if it were wrongly turned into an
  // offer.
  GetGuiEventTable().cases.Register(kInventoryConvenienceFirstOffer + 1, free_entry);
  UiState& ui = GetUiState();
  // The target id is stored low byte first in bytes 4 and 5 of the entry. Both must be written,
  // because this id does not fit in one byte.
  ui.ConvenientFunctionPage[0].bytes[4] = kInfoInventoryButton & 0xFF;
  ui.ConvenientFunctionPage[0].bytes[5] = kInfoInventoryButton >> 8;
  ui.ConvenientFunctionPage[2].bytes[4] = 1;
  ui.ConvenientFunctionPage[2].bytes[12] = 100;  // an amount: the entry asks to be taken
  ui.ConvenientFunctionPage[1].bytes[4] = 2;     // a target but no amount: nothing to take
  // Entry 0 alone is enabled; the other entries keep the 0 from the reset.
  ui.ConvenientFunctionEnabled[0] = 1;
  OnGUIEvent(kGuiEventClicked, kInventoryConvenienceFirstEntry,
             Button(kInventoryConvenienceFirstEntry));
  OnGUIEvent(kGuiEventClicked, kInventoryConvenienceFirstEntry + 2,
             Button(kInventoryConvenienceFirstEntry + 2));
  OnGUIEvent(kGuiEventClicked, kInventoryConvenienceFirstEntry + 1,
             Button(kInventoryConvenienceFirstEntry + 1));  // empty entry: stays 11063
  EXPECT_EQ(case_.runs.size(), 1u);
  EXPECT_EQ(shifted.runs.size(), 1u) << "a disabled entry with an amount stands for the id + 4";
  EXPECT_TRUE(free_entry.runs.empty()) << "without an amount the click does nothing";
  // The entry under the mouse decides, whichever of the four raised the click.
  GUIHoverControl = Button(kInventoryConvenienceFirstEntry + 2);
  // The click carries the id of entry 1, which did nothing before, but the pointer rests on entry
  // 2, so the offer of entry 2 runs a second time.
  OnGUIEvent(kGuiEventClicked, kInventoryConvenienceFirstEntry + 1,
             Button(kInventoryConvenienceFirstEntry + 1));
  EXPECT_EQ(shifted.runs.size(), 2u);
  // The same click id again, now with the pointer on entry 0, runs that entry's target instead.
  GUIHoverControl = Button(kInventoryConvenienceFirstEntry);
  OnGUIEvent(kGuiEventClicked, kInventoryConvenienceFirstEntry + 1,
             Button(kInventoryConvenienceFirstEntry + 1));
  EXPECT_EQ(case_.runs.size(), 2u);
  // The pointer must not outlive the button, which the teardown removes with the dialog's
  // controls.
  GUIHoverControl = nullptr;
}

TEST_F(GuiEventCallbackTest, TheSharedCloseButtonsHideTheirDialog) {
  DialogCloseCase close_case;
  // One object answers all the shared close ids, so it has to find the dialog to hide from the
  // event and cannot remember one.
  for (uint32_t id : DialogCloseCase::kIds) GetGuiEventTable().cases.Register(id, close_case);
  for (uint32_t id :
       std::initializer_list<uint32_t>{1, kSoulSecondHelpButton, kOrbrinEventCloseButton800,
                                       kEventIntegrationCloseButton, kCaptionsCloseButton}) {
    SCOPED_TRACE(id);
    dialog_.visible = 1;
    // Focus and the mouse-over mark are set by hand so that the close has something to clear; left
    // alone, they would still be there when the dialog is shown again.
    dialog_.focus = 1;
    dialog_.AddStatic(9, 0, 0, nullptr, 0, 0, nullptr);  // a run-time control
    CGUIButton* close = Button(id);
    close->mouseOver = 1;
    OnGUIEvent(kGuiEventClicked, id, close);
    EXPECT_FALSE(dialog_.visible);
    EXPECT_EQ(dialog_.focus, 0);
    EXPECT_EQ(close->mouseOver, 0);
    EXPECT_NE(dialog_.GetControlById(9), nullptr)
        << "only some dialogs drop their run-time controls";
    dialog_.RemoveAllControls();
  }
  // Id 2 is not one of the shared close ids, so registering them must leave it without a case.
  EXPECT_EQ(GetGuiEventTable().cases.Find(2), nullptr);
}

TEST_F(GuiEventCallbackTest, ClosingTheInventoryNarrowsIt) {
  DialogCloseCase close_case;
  GetGuiEventTable().cases.Register(1, close_case);
  dialog_.id = kInventoryDialogId;
  // The test dialog has no background, so the width must come out as 0 + 31 = 31, whatever it was
  // before.
  dialog_.width = 500;  // widened by its extra page
  CGUIButton* close = Button(1);
  OnGUIEvent(kGuiEventClicked, 1, close);
  EXPECT_EQ(dialog_.width, 31) << "the background's width (none here) + 31";
  // The rectangle is kept separately from the width field, so both must follow the change.
  EXPECT_EQ(dialog_.rect.right - dialog_.rect.left, 31);
}

}  // namespace
}  // namespace vaelmoor
