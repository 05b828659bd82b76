// The look dialogs' steppers and apply, the name edit's cancel and box replies, and the jewel
// change's close.
#include "ui/events/look_change_case.h"
#include "gui/event_notice_ids.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "stage/look_change_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/leave_stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the look dialogs' buttons through the real click path and checks the shared look state,
// the one message the apply sends and the name edit's replies. SetUp fills small look tables and
// puts every stepper and start button on one dialog, so Press can reach them all by id. Reply
// makes a message box button on demand for the tests that answer a question. The dialogs are
// fixture members listed in GUIManager, so they have to leave that list before the fixture ends.
class LookChangeCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->Character().sex = 1;
    LookTables& t = GetLookTables();
    // Index 0 holds gender 1's looks and index 1 gender 2's. The four lists have different lengths
    // (2, 3, 4 and 1), so a stepper that used the wrong list would stop at the wrong entry.
    t.eyes[0] = {101, 102};
    t.eyes[1] = {201, 202, 203};
    t.hair[0] = {301, 302, 303, 304};
    t.hair[1] = {401};
    arrows_.id = kSexChangeDialogId;
    for (uint32_t id :
         {kSexChangeFacePrevButton, kSexChangeFaceNextButton, kSexChangeHairPrevButton,
          kSexChangeHairNextButton, kSexChangeBodyPrevButton, kSexChangeBodyNextButton,
          kHairChangePrevButton, kHairChangeNextButton, kEyeChangePrevButton, kEyeChangeNextButton,
          kHairChangeStartButton, kEyeChangeStartButton})
      arrows_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
  }
  void TearDown() override {
    for (CGUIDialog* d : {&hair_, &eye_, &name_, &menu_, &box_})
      for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
        if (GUIManager.dialogList.GetAt(i) == d) GUIManager.dialogList.Remove(i);
    UiCaseTest::TearDown();
  }
  void Press(uint32_t id, int times = 1) {
    for (int i = 0; i < times; ++i) Click(arrows_.GetButton(id));
  }
  // Any earlier button with this id is removed first, so a repeated reply does not leave two. The
  // box is listed again only when another dialog is on top, as happens once the menu has been
  // added.
  CGUIControl* Reply(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    if (GUIManager.dialogList.GetSize() == 0 || GUIManager.TopDialog() != &box_)
      GUIManager.dialogList.Add(&box_);
    return box_.GetButton(id);
  }
  static LookChangeState& S() { return GetLookChangeState(); }

  CGUIDialog arrows_, hair_, eye_, name_, menu_, box_;
  test::StringTableFixture strings_{{1074168}};
};

TEST_F(LookChangeCaseTest, TheArrowsStopAtTheFirstAndTheLastEntry) {
  // Gender 1 steps through the gender-2 lists in the gender change.
  Press(kSexChangeFacePrevButton);
  EXPECT_EQ(S().LookFaceIndex, 0);
  // A press that cannot move still stores the current entry: the index stays 0, and the item
  // becomes 201, the first of the gender-2 list.
  EXPECT_EQ(S().LookFaceItem, 201);
  // Three entries allow two steps, 0 to 1 to 2; the other three presses stay on 203.
  Press(kSexChangeFaceNextButton, 5);
  EXPECT_EQ(S().LookFaceIndex, 2);
  EXPECT_EQ(S().LookFaceItem, 203);
  Press(kSexChangeFacePrevButton);
  EXPECT_EQ(S().LookFaceItem, 202);
  Press(kSexChangeHairNextButton, 3);
  EXPECT_EQ(S().LookHairIndex, 0) << "a one-entry list";
  EXPECT_EQ(S().LookHairItem, 401);
  // The hair and eye changes use the own gender's lists and share one preview.
  Press(kHairChangeNextButton, 9);
  EXPECT_EQ(S().LookPreviewIndex, 3);
  EXPECT_EQ(S().LookPreviewItem, 304);
  Press(kHairChangePrevButton, 9);
  EXPECT_EQ(S().LookPreviewIndex, 0);
  EXPECT_EQ(S().LookPreviewItem, 301);
  // The index is 0 after the hair presses above, and the eye list of gender 1 has two entries, so
  // four presses stop at index 1 with 102.
  Press(kEyeChangeNextButton, 4);
  EXPECT_EQ(S().LookPreviewIndex, 1);
  EXPECT_EQ(S().LookPreviewItem, 102);
  Press(kEyeChangePrevButton);
  EXPECT_EQ(S().LookPreviewItem, 101);
}

TEST_F(LookChangeCaseTest, TheCostumeStepperStopsAtFourAndFollowsTheGender) {
  // Seven presses stop at index 4. The item numbers are not evenly spaced: index 3 gives 8140012
  // and index 4 gives 8160012, so the item cannot be worked out by adding a fixed step.
  Press(kSexChangeBodyNextButton, 7);
  EXPECT_EQ(S().LookBodyIndex, 4);
  EXPECT_EQ(S().LookBodyItem, 8160012);
  Press(kSexChangeBodyPrevButton);
  EXPECT_EQ(S().LookBodyItem, 8140012);
  // Only the gender changes here and the index stays at 3. Stepping down to 0 then gives 8110011,
  // the other gender's item for the first place.
  g_pMyInfoState->Character().sex = 2;
  Press(kSexChangeBodyPrevButton, 6);
  EXPECT_EQ(S().LookBodyIndex, 0);
  EXPECT_EQ(S().LookBodyItem, 8110011);
}

TEST_F(LookChangeCaseTest, AnotherGenderValueRefusesTheGenderChangeAndAnEmptyListChangesNothing) {
  g_pMyInfoState->Character().sex = 0;
  Press(kSexChangeFaceNextButton);
  Press(kSexChangeBodyNextButton);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1074168", u"T1074168"}));
  EXPECT_EQ(S().LookFaceItem, 0);
  EXPECT_EQ(S().LookBodyItem, 0);
  g_pMyInfoState->Character().sex = 2;
  // With gender 2 the eye change reads eyes[1]. Once that is empty there is nothing to step to,
  // and the marker 77 shows that the preview was not overwritten.
  GetLookTables().eyes[1].clear();
  S().LookPreviewItem = 77;
  Press(kEyeChangeNextButton);
  EXPECT_EQ(S().LookPreviewItem, 77);
  EXPECT_EQ(S().LookPreviewIndex, 0);
}

TEST_F(LookChangeCaseTest, TheApplySendsTheItemAndTheChoiceAndClosesBothDialogs) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // Both dialogs are shown although only the hair change is applied, since the apply is expected
  // to close the two together.
  for (CGUIDialog* d : {&hair_, &eye_}) {
    d->id = d == &hair_ ? kHairChangeDialogId : kEyeChangeDialogId;
    d->visible = 1;
    GUIManager.dialogList.Add(d);
  }
  S().lookItemPocket = 5;
  S().lookItemSlot = 17;
  // Two steps from index 0 reach the third hair entry, 303, which is the value expected at byte 16
  // of the message.
  Press(kHairChangeNextButton, 2);
  Press(kHairChangeStartButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 635);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "serial 0";
  EXPECT_EQ(sent[0][12], 5);
  EXPECT_EQ(sent[0][13], 17);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 303u);
  EXPECT_FALSE(hair_.visible);
  EXPECT_FALSE(eye_.visible);
}

TEST_F(LookChangeCaseTest, TheNameEditsRepliesClearAndTheLastStartsTheReturn) {
  name_.id = kNameEditDialogId;
  name_.visible = 1;
  name_.AddIMEEditBox(kNameEditFirstEdit, u"ab", 20, 0, 0, 0, 80, 16, 1, nullptr);
  name_.AddIMEEditBox(kNameEditSecondEdit, u"cd", 20, 0, 0, 0, 80, 16, 1, nullptr);
  name_.AddButton(kNameEditCancelButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&name_);
  // Any value other than -1 would do here; it makes the reset by the reply visible.
  S().NameEditPending = 4;
  Click(Reply(36026));
  EXPECT_EQ(S().NameEditPending, -1);
  EXPECT_FALSE(name_.visible);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(name_.GetIMEEditBox(kNameEditFirstEdit)->buffer.text, u"");
  EXPECT_EQ(name_.GetIMEEditBox(kNameEditSecondEdit)->buffer.text, u"");

  name_.visible = 1;
  // Text is put back into the second field so that the cancel has something to clear after the
  // earlier reply emptied both.
  name_.GetIMEEditBox(kNameEditSecondEdit)->buffer.SetText(u"x", 1);
  Click(name_.GetButton(kNameEditCancelButton));
  EXPECT_FALSE(name_.visible);
  EXPECT_EQ(name_.GetIMEEditBox(kNameEditSecondEdit)->buffer.text, u"");

  // The return is the menu button's click sent through the menu's own callback: a menu without
  // one starts nothing.
  test::LeaveStagePortFake leave;
  menu_.id = kSystemMenuDialogId;
  menu_.AddButton(kSystemMenuChannelSelectButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&menu_);
  S().NameEditPending = 2;
  // Without a callback on the menu the forwarded click goes nowhere, but the reply still resets
  // the pending value and hides its box.
  Click(Reply(36028));
  EXPECT_EQ(S().NameEditPending, -1);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(std::find(leave.calls.begin(), leave.calls.end(), "autohunt"), leave.calls.end());
  menu_.callback = &OnGUIEvent;
  Click(Reply(36028));
  EXPECT_NE(std::find(leave.calls.begin(), leave.calls.end(), "autohunt"), leave.calls.end())
      << "the character-select return started";
}

}  // namespace
}  // namespace vaelmoor
