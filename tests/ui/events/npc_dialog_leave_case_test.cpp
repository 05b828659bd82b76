// The ways out of an NPC conversation: BYE and the script's cancel answer.
#include "ui/events/npc_dialog_leave_case.h"
#include "scripting/npc_dialog_buttons.h"

#include <gtest/gtest.h>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks the two buttons that end an NPC conversation and checks what each leaves behind. Both
// hide the dialog and clear the global hover pointer, but only BYE also hides the quest complete
// button. The NPC dialog is shared between tests, so TearDown removes the controls that SetUp
// added.
class NpcDialogLeaveCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    npc.id = kNpcDialogId;
    npc.AddButton(kNpcSayCompleteButton, 252, 301, nullptr, 0, 1, nullptr);
    npc.AddButton(NpcDialogLeaveCase::kBye, 409, 305, nullptr, 0, 1, &bye_);
    npc.AddButton(NpcDialogLeaveCase::kAnswerCancel, 20, 80, nullptr, 0, 1, &cancel_);
    // Set visible explicitly, so that its being hidden after BYE is a real change.
    npc.GetControl(kNpcSayCompleteButton, kGuiButton)->visible = 1;
    npc.visible = 1;
  }
  void TearDown() override {
    GetNpcQuestDialogs().NpcSayDialog.RemoveAllControls();
    GetNpcQuestDialogs().NpcSayDialog.visible = 0;
    test::UiCaseTest::TearDown();
  }
  CGUIButton* bye_ = nullptr;
  CGUIButton* cancel_ = nullptr;
};

TEST_F(NpcDialogLeaveCaseTest, ByeAndCancelCloseTheDialogAndForgetTheHoveredControl) {
  for (CGUIButton** button : {&bye_, &cancel_}) {
    SCOPED_TRACE((*button)->id);
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    npc.visible = 1;
    // Points at the very button that is clicked, so nullptr afterwards shows that the click
    // cleared it.
    GUIHoverControl = *button;
    Click(*button);
    EXPECT_FALSE(npc.visible);
    EXPECT_EQ(GUIHoverControl, nullptr);
  }
}

TEST_F(NpcDialogLeaveCaseTest, ByeHidesTheQuestCompleteButtonEvenWhenTheDialogIsHidden) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // With the dialog already hidden, BYE must still reach the complete button and must not show the
  // dialog again.
  npc.visible = 0;
  Click(bye_);
  EXPECT_FALSE(npc.GetControl(kNpcSayCompleteButton, kGuiButton)->visible);
  EXPECT_FALSE(npc.visible);

  // BYE has just hidden the button, so it is shown again before cancel is tried.
  npc.GetControl(kNpcSayCompleteButton, kGuiButton)->visible = 1;
  npc.visible = 1;
  Click(cancel_);
  EXPECT_TRUE(npc.GetControl(kNpcSayCompleteButton, kGuiButton)->visible) << "only BYE hides it";
  EXPECT_FALSE(npc.visible);
}

}  // namespace
}  // namespace vaelmoor
