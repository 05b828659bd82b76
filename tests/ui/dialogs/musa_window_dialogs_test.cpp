/*
 * Drives the soul windows without a screen: mouse messages go in by control id, and the tests read
 * back the window's state, which controls are shown and the bytes of the requests sent. The
 * player's grade, the map and the other outside facts come from a fake state port, and a second
 * fake keeps each request instead of sending it. The window object, the cursor and the held item
 * are globals shared by the tests, so the fixture resets state and sets its ports before it builds
 * the dialogs. A derived fixture adds the real window adapter, so that a press on the skill list
 * control travels through the port to what the cursor holds.
 */
#include "ui/dialogs/musa_window_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/screen_size.h"
#include "dialog_build_fixture.h"
#include "field/field_state.h"
#include "gui/field_request_port.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_services.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/musa_window.h"
#include "objects/musa_window_adapter.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/window_messages.h"
#include "support/field_request_port_fake.h"
#include "support/musa_state_port_fake.h"

namespace vaelmoor {
namespace {

// The built soul-warrior windows with a grade-10 local player.
class MusaWindowDialogsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    ResetObjectsState();
    ResetFieldState();
    // The resets above put the null ports back.
    SetFieldRequestPort(&requests_);
    SetMusaStatePort(&state_);
    // The fake reaches the player by pointer, so a test can change player_ after the build, such
    // as its soul form, and the window sees it at the next click.
    state_.player = &player_;
    Build();
  }
  void TearDown() override {
    // Runs while state_ and player_ still exist, as they are members of this fixture and are
    // destroyed only after TearDown.
    ResetObjectsState();
    GameDialogBuildTest::TearDown();
  }
  static MusaWindowDialogs& W() { return GetMusaWindowDialogs(); }
  static MusaWindow& M() { return g_MusaWindow; }
  static void Fill(int32_t count) {
    // Ids follow on from 8843801, so Fill(3) gives 8843801, 8843802 and 8843803. Slots from count
    // on are left as they were: a smaller Fill after a larger one does not empty the rest.
    for (int32_t k = 0; k < count; ++k) M().m_aSlot[static_cast<size_t>(k)] = {8843801 + k, 3, 0};
  }
  static bool Click(int32_t id, uint32_t message = WM_LBUTTONUP) {
    // Skips the hit test: the control is named by id and the position passed is 0, 0. Handlers
    // that depend on a place read GuiMouse, so a test must set that first. The result is what
    // HandleMouse returns, which is not a sign that an action was done.
    return M().HandleMouse(id, message, 0, 0);
  }
  static bool ControlShown(const CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    // Looks only at the control's own flag, not at whether its dialog is shown. A missing control
    // counts as hidden, so a false result does not prove that the control exists.
    return c != nullptr && c->visible != 0;
  }
  static std::vector<int32_t> ListEntries() {
    // Only the first m_nListCount entries are in use; the rest of the array is left out of the
    // comparison.
    return {M().m_anListEntry.begin(), M().m_anListEntry.begin() + M().m_nListCount};
  }
  // Moves the cursor over a cell of the soul window's slot grid.
  static void PointAtCell(int32_t cell) {
    const CGUIControl* grid = W().SoulWindow.GetControlById(kSoulSlotGrid);
    // A fatal check in a helper ends the helper alone, so the calling test would go on with the
    // cursor unmoved.
    ASSERT_NE(grid, nullptr);
    // Cells are 38 pixels square, six to a row, and the 5 keeps the point off the border. Cell 9
    // is column 3 of row 1, so it gives 119 across and 43 down from the grid's corner.
    GuiMouse.x = W().SoulWindow.x + grid->x + 38 * (cell % 6) + 5;
    GuiMouse.y = W().SoulWindow.y + grid->y + 38 * (cell / 6) + 5;
  }

  test::MusaStatePortFake state_;
  test::FieldRequestPortFake requests_;
  jObject_MyPlayer player_;
};

TEST_F(MusaWindowDialogsTest, TheWindowsAreBuiltAsTheyStart) {
  const CGUIDialog& icon = W().IconWindow;
  EXPECT_EQ(icon.id, kSoulIconDialogId);
  EXPECT_EQ(icon.x, 0);
  EXPECT_EQ(icon.y, GuiFileHeight(u"Dialog_charinfo.spr"));
  EXPECT_EQ(icon.height, GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
  // The caption takes up the whole folded window, not just a strip at the top.
  EXPECT_EQ(icon.captionHeight, icon.height);
  EXPECT_EQ(icon.visible, 1);
  for (uint32_t id : {kSoulIcon, kSoulPointBar, kSoulExpBar, kSoulPointBarHover, kSoulExpBarHover})
    EXPECT_TRUE(ControlShown(icon, id));
  // The list and its two buttons are made by the build but hidden; unfolding only shows them, so
  // they can be looked up by id at any time.
  for (uint32_t id : {kSoulList, kSoulListUpButton, kSoulListDownButton})
    EXPECT_FALSE(ControlShown(icon, id)) << id;
  EXPECT_EQ(icon.GetControlById(kSoulExpBar)->frameIndex, 1u);

  const CGUIDialog& soul = W().SoulWindow;
  EXPECT_EQ(soul.visible, 0);
  EXPECT_EQ(soul.captionHeight, 40);
  EXPECT_NE(soul.GetSColListBox(kSoulSkillList), nullptr);
  EXPECT_FALSE(ControlShown(soul, kSkillWindowList));
  EXPECT_FALSE(ControlShown(soul, kSoulSkillPanel));
  // The folded panel starts 18 pixels inside the right edge of the window.
  EXPECT_EQ(soul.GetControlById(kSoulSkillPanel)->x, soul.width - 18);
  EXPECT_EQ(soul.GetControlById(kSoulWindowExpBar)->width, 232);
  EXPECT_EQ(W().HelpWindow.visible, 0);
  EXPECT_EQ(W().HelpWindow2.visible, 0);
  EXPECT_EQ(W().HelpWindow2.width, GuiFileWidth(u"spr_JQV_Soul_Help_.spr", 1));
}

TEST_F(MusaWindowDialogsTest, TheIconUnfoldsTheSoulListAndFoldsItAgain) {
  Fill(7);
  M().m_nUsableSlots = 7;
  const int32_t folded = W().IconWindow.height;
  EXPECT_TRUE(Click(kSoulIcon));
  EXPECT_EQ(ListEntries(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  // Five entries of 32 pixels and 28 more make the window 188 pixels taller. The list control is
  // 160 high, just the five entries, though seven slots are filled.
  EXPECT_EQ(W().IconWindow.height, folded + 32 * 5 + 28);
  const CGUIControl* list = W().IconWindow.GetControlById(kSoulList);
  EXPECT_EQ(list->width, 34);
  EXPECT_EQ(list->height, 160);
  for (uint32_t id : {kSoulList, kSoulListUpButton, kSoulListDownButton})
    EXPECT_TRUE(ControlShown(W().IconWindow, id));

  // The list starts at 5: 5, 6, 0, 1, 2; up moves the start to 6, down back to 4.
  M().m_nListStart = 5;
  M().FillList();
  EXPECT_EQ(ListEntries(), (std::vector<int32_t>{5, 6, 0, 1, 2}));
  Click(kSoulListUpButton);
  EXPECT_EQ(M().m_nListStart, 6);
  // Set back without FillList, because the down button rebuilds the entries itself from the new
  // start of 4.
  M().m_nListStart = 5;
  Click(kSoulListDownButton);
  EXPECT_EQ(M().m_nListStart, 4);
  EXPECT_EQ(ListEntries(), (std::vector<int32_t>{4, 5, 6, 0, 1}));

  Click(kSoulIcon);
  EXPECT_EQ(W().IconWindow.height, folded);
  for (uint32_t id : {kSoulList, kSoulListUpButton, kSoulListDownButton})
    EXPECT_FALSE(ControlShown(W().IconWindow, id));
}

TEST_F(MusaWindowDialogsTest, TheListStepsSkipEmptySlots) {
  // Of six usable slots only 0 and 3 are filled. Up from 0 passes 1 and 2 and stops at 3, up again
  // passes 4 and 5 and wraps to 0, and down from 0 wraps to 5, passes 4 and stops at 3.
  M().m_aSlot[0] = {8843801, 1, 0};
  M().m_aSlot[3] = {8843804, 1, 0};
  M().m_nUsableSlots = 6;
  M().m_nListStart = 0;  // the unfold's start; a new session keeps the last one
  Click(kSoulListUpButton);
  EXPECT_EQ(M().m_nListStart, 3);
  Click(kSoulListUpButton);
  EXPECT_EQ(M().m_nListStart, 0) << "wraps past the usable slots";
  Click(kSoulListDownButton);
  EXPECT_EQ(M().m_nListStart, 3);
}

TEST_F(MusaWindowDialogsTest, TheIconRefusesBelowGradeTenAndWhileARequestWaits) {
  Fill(3);
  state_.grade = 9;
  Click(kSoulIcon);
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList));
  Click(kSoulIcon, WM_RBUTTONUP);
  EXPECT_EQ(W().SoulWindow.visible, 0);
  // Gives the hover a soul to show, so that the grade alone decides between the two tooltip kinds
  // below.
  M().m_nEquippedSlot = 0;
  Click(kSoulIcon, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTooltipKind, -1) << "grade 9 hovers the kind -1 tooltip";
  // The tooltip is on even though its kind is -1, so the flag and the kind must be read together;
  // -1 does not mean that nothing is shown.
  EXPECT_EQ(M().m_bTooltip, 1);

  state_.grade = 10;
  Click(kSoulIcon, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTooltipKind, 0);
  // A time other than 0 means that a request waits for its answer. The grade is 10 by now, so this
  // is the only reason left for the refusal.
  M().m_nEquipRequestTime = 1234;
  Click(kSoulIcon);
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList)) << "an equip request waits";
}

TEST_F(MusaWindowDialogsTest, PickingAListEntrySendsTheEquipRequestUnlessItIsEquipped) {
  Fill(3);
  M().m_nUsableSlots = 4;
  M().m_nEquippedSlot = 0;
  Click(kSoulIcon);
  const CGUIControl* list = W().IconWindow.GetControlById(kSoulList);
  GuiMouse.x = W().IconWindow.x + list->x + 3;
  // Entries are 32 pixels high, so 67 pixels below the top of the list falls in entry 2, which
  // holds slot 2 as the list starts at slot 0.
  GuiMouse.y = W().IconWindow.y + list->y + 32 * 2 + 3;
  Click(kSoulList, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTargetSlot, 2);
  EXPECT_EQ(M().m_bHoverEntry, 1);
  Click(kSoulList);
  ASSERT_EQ(requests_.sent.size(), 1u);
  // Byte 12 of the request is the slot number, not the soul's id, and bytes 2 and 3 hold 615 with
  // the low byte first.
  EXPECT_EQ(requests_.sent[0][12], 2);
  EXPECT_EQ(GetLe16(requests_.sent[0].data() + 2), 615);
  EXPECT_EQ(M().m_bEquipRequested, 1);
  EXPECT_NE(M().m_nEquipRequestTime, 0u);
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList)) << "a pick folds the list";

  // No answer arrives in the test, so the wait is ended by hand; otherwise the icon would refuse
  // to unfold again.
  M().m_nEquipRequestTime = 0;
  Click(kSoulIcon);
  GuiMouse.y = W().IconWindow.y + list->y + 3;
  Click(kSoulList, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTargetSlot, 0);
  Click(kSoulList);
  // The count is still the 1 from the first pick. The list folds all the same, so folding is no
  // proof that a request went out.
  EXPECT_EQ(requests_.sent.size(), 1u) << "the equipped soul is not asked for again";
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList));
}

TEST_F(MusaWindowDialogsTest, TheCursorLeavingTheIconWindowFoldsTheList) {
  Fill(2);
  Click(kSoulIcon);
  ASSERT_TRUE(ControlShown(W().IconWindow, kSoulList));
  GuiMouse.x = W().IconWindow.x + 10;
  GuiMouse.y = W().IconWindow.y + 10;
  Click(kSoulIconDialogId, WM_MOUSEMOVE);
  EXPECT_TRUE(ControlShown(W().IconWindow, kSoulList)) << "still inside";
  // Only x moves, to 5 pixels past the right edge, while y stays inside: leaving on one side is
  // enough to fold the list.
  GuiMouse.x = W().IconWindow.x + W().IconWindow.width + 5;
  Click(kSoulIconDialogId, WM_MOUSEMOVE);
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList));
  EXPECT_EQ(W().IconWindow.height, GuiFileHeight(u"Dialog_JQV_Zuv.spr"));
}

TEST_F(MusaWindowDialogsTest, ARightClickOpensTheSoulWindowOnTheEquippedSoul) {
  Fill(3);
  M().m_nEquippedSlot = 1;
  // Differs from the equipped slot on purpose, so the check below shows that opening the window
  // moves the selection to the equipped soul.
  M().m_nSelectedSlot = 2;
  M().m_bIconPulse = 1;
  EXPECT_TRUE(Click(kSoulIcon, WM_RBUTTONUP));
  EXPECT_EQ(W().SoulWindow.visible, 1);
  EXPECT_EQ(M().m_bIconPulse, 0);
  EXPECT_EQ(M().m_nSelectedSlot, 1);
  // The test does not fix which tip is shown, only that the index lies in 0 to 7.
  EXPECT_GE(M().m_nTipIndex, 0);
  EXPECT_LT(M().m_nTipIndex, 8);
}

TEST_F(MusaWindowDialogsTest, OnTheNoSoulsMapARightClickOnlyShowsTheRedNotice) {
  state_.mapTheme = 106;
  // Compared as a difference, since the notice lines are global and may already hold some.
  const int32_t lines = MainNoticeLines.count;
  Click(kSoulIcon, WM_RBUTTONUP);
  EXPECT_EQ(W().SoulWindow.visible, 0);
  EXPECT_EQ(MainNoticeLines.count, lines + 1);
}

TEST_F(MusaWindowDialogsTest, TheGridSelectsOnlyFilledUsableCells) {
  Fill(7);
  // Seven slots are filled but five usable, so cells 5 and 6 hold a soul and are still locked. The
  // click on cell 6 must leave the selection at 3.
  M().m_nUsableSlots = 5;
  W().SoulWindow.SetVisible(1);
  PointAtCell(3);
  Click(kSoulSlotGrid);
  EXPECT_EQ(M().m_nSelectedSlot, 3);
  PointAtCell(6);  // filled, but locked
  Click(kSoulSlotGrid);
  EXPECT_EQ(M().m_nSelectedSlot, 3);
  PointAtCell(9);
  Click(kSoulSlotGrid, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_bTooltip, 0) << "an empty cell shows no soul tooltip";
  PointAtCell(4);
  Click(kSoulSlotGrid, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTargetSlot, 4);
  EXPECT_EQ(M().m_nTooltipKind, 0);
  // The screen corner is off the grid, and the move there has to clear the kind of 0 left by cell
  // 4.
  GuiMouse.x = 0;
  GuiMouse.y = 0;
  Click(kSoulSlotGrid, WM_MOUSEMOVE);
  EXPECT_EQ(M().m_nTooltipKind, -1);
}

TEST_F(MusaWindowDialogsTest, EquipSendsOnlyForAnotherFilledSlotWithNoRequestWaiting) {
  // Each refusal has one cause: first the selected slot is the equipped one, then another slot is
  // selected but a time of 5 marks a waiting request. Clearing the time lets the same click
  // through.
  Fill(3);
  M().m_nEquippedSlot = 0;
  M().m_nSelectedSlot = 0;
  Click(kSoulEquipButton);
  EXPECT_TRUE(requests_.sent.empty()) << "already equipped";
  M().m_nSelectedSlot = 1;
  M().m_nEquipRequestTime = 5;
  Click(kSoulEquipButton);
  EXPECT_TRUE(requests_.sent.empty()) << "a request waits";
  M().m_nEquipRequestTime = 0;
  Click(kSoulEquipButton);
  ASSERT_EQ(requests_.sent.size(), 1u);
  EXPECT_EQ(requests_.sent[0][12], 1);

  // A double click on a cell selects it and equips it at once.
  M().m_nEquipRequestTime = 0;
  W().SoulWindow.SetVisible(1);
  PointAtCell(2);
  // Returns false although the request is sent, so the result must not be taken as failure.
  EXPECT_FALSE(Click(kSoulSlotGrid, WM_LBUTTONDBLCLK));
  ASSERT_EQ(requests_.sent.size(), 2u);
  EXPECT_EQ(requests_.sent[1][12], 2);
}

TEST_F(MusaWindowDialogsTest, DeleteAsksOnlyWithMoreThanOneSoul) {
  Fill(1);
  M().m_nSelectedSlot = 0;
  Click(kSoulDeleteButton);
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind) << "the last soul cannot be deleted";
  Fill(3);
  M().m_nSelectedSlot = 2;
  Click(kSoulDeleteButton);
  EXPECT_EQ(CurrentMessageBoxKind, 18047);
  // The box carries the selected slot, 2, for the step after the answer; it is the slot number and
  // not the soul's id.
  EXPECT_EQ(SystemMessageDialog.gameValues[0], 2);
}

TEST_F(MusaWindowDialogsTest, AHeldItemOrAnOpenInventoryExtensionTakesTheClick) {
  Fill(2);
  HeldItemRef.Set(1001, 2, 5);
  EXPECT_FALSE(Click(kSoulIcon));
  // -1 and 0xFF are the empty values of a held item. The click is used up by the drop, returns
  // false and never reaches the icon, so a second click is needed to unfold the list.
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(HeldItemRef.container, 0xFF);
  EXPECT_FALSE(ControlShown(W().IconWindow, kSoulList)) << "the click only dropped the hold";

  state_.autoHunt = true;
  EXPECT_FALSE(Click(kSoulIcon));
  // Put back so that the last part of the test is decided by the held slot content alone.
  state_.autoHunt = false;

  HeldSlotContent.id = 30101;
  M().m_bTooltip = 1;
  M().m_nDrainTime = 99;
  // A release with a held skill empties the hold, hides the tooltip and sets the drain time to 0.
  Click(1);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(M().m_bTooltip, 0);
  EXPECT_EQ(M().m_nDrainTime, 0u);
}

TEST_F(MusaWindowDialogsTest, TheHelpButtonFoldsTheSoulPanelInSoulForm) {
  CGUIDialog& soul = W().SoulWindow;
  const int32_t base = soul.width;
  // Puts the window in its unfolded state by hand: 94 pixels wider, with the panel shown. The help
  // button has to undo exactly this, so a window 614 wide goes back to 520.
  soul.width = base + 94;
  soul.GetControlById(kSoulSkillPanel)->visible = 1;
  soul.SetVisible(1);
  player_.m_soulForm = 1;
  Click(kSoulHelpButton);
  EXPECT_EQ(W().HelpWindow.visible, 1);
  EXPECT_EQ(soul.width, base);
  EXPECT_FALSE(ControlShown(soul, kSoulSkillPanel));
  // This control keeps its distance from the right edge and has to move with it when the window
  // narrows.
  EXPECT_EQ(soul.GetControlById(1)->x, base - 26);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

class MusaSkillPickUpTest : public MusaWindowDialogsTest {
 protected:
  void SetUp() override {
    MusaWindowDialogsTest::SetUp();
    // The hold is global, and the tests that expect -1 would fail on a skill left by an earlier
    // test.
    HeldSlotContent.Clear();
    Fill(3);
    // Equipped and selected are the same slot and the player is in soul form, which together let a
    // skill be taken; the refusal test breaks one condition at a time.
    M().m_nEquippedSlot = 0;
    M().m_nSelectedSlot = 0;
    player_.m_soulForm = 1;
    W().SoulWindow.x = 40;
    W().SoulWindow.y = 30;
    // Follows the move to 40, 30 so that the controls' places match the window's new position
    // before a press is aimed at them.
    W().SoulWindow.Refresh();
    SetMusaWindowPort(&adapter_);
  }
  void TearDown() override {
    // The port points at adapter_, a member of this fixture, so it is taken out before anything
    // else is torn down.
    SetMusaWindowPort(nullptr);
    HeldSlotContent.Clear();
    MusaWindowDialogsTest::TearDown();
  }
  // A left press on the skill list over step k's square.
  static void PressStep(int32_t k) {
    const SoulPoint& p = M().m_aPoint[static_cast<size_t>(k)];
    CGUIListBoxSCol* list = W().SoulWindow.GetSColListBox(kSoulSkillList);
    ASSERT_NE(list, nullptr);
    // Goes in at the list control and not at the window, unlike Click, so the port and the adapter
    // take part. The 20 puts the point inside the square: step 7 at 329, 128 is pressed at 389,
    // 178 on the screen.
    list->HandleMouse(WM_LBUTTONDOWN, W().SoulWindow.x + p.x + 20, W().SoulWindow.y + p.y + 20, 0,
                      0);
  }

  MusaWindowAdapter adapter_;
};

TEST_F(MusaSkillPickUpTest, TheBuildSetsTheEightSkillPagePoints) {
  EXPECT_EQ(M().m_aPoint[0].x, 467);
  EXPECT_EQ(M().m_aPoint[0].y, 319);
  EXPECT_EQ(M().m_aPoint[7].x, 329);
  EXPECT_EQ(M().m_aPoint[7].y, 128);
}

TEST_F(MusaSkillPickUpTest, APressOnTheEquippedSoulsPageHoldsThatStepsSkill) {
  const SoulDef* def = M().FindSoulDef(8843801);
  ASSERT_NE(def, nullptr);
  PressStep(3);
  // The skill id is the soul's base plus the step, so step 3 gives skillBase + 3, and the step is
  // also kept in second.
  EXPECT_EQ(HeldSlotContent.id, def->skillBase + 3);
  EXPECT_EQ(HeldSlotContent.first, 7) << "source tab 7";
  EXPECT_EQ(HeldSlotContent.second, 3);
}

TEST_F(MusaSkillPickUpTest, NothingIsTakenFromStepZeroAnotherSoulOrOutsideSoulForm) {
  PressStep(0);
  EXPECT_EQ(HeldSlotContent.id, -1) << "step 0 cannot be taken";
  M().m_nSelectedSlot = 1;
  PressStep(3);
  EXPECT_EQ(HeldSlotContent.id, -1) << "the page shows a soul that is not equipped";
  // Restored so that the last press fails for the missing soul form and not for the selection.
  M().m_nSelectedSlot = 0;
  player_.m_soulForm = 0;
  PressStep(3);
  EXPECT_EQ(HeldSlotContent.id, -1) << "outside soul form";
}

TEST_F(MusaWindowDialogsTest, RelayoutCentresTheSoulAndHelpWindows) {
  // Moved off first, because the build may already have centred them and an empty Relayout would
  // then pass.
  W().SoulWindow.x = W().SoulWindow.y = 0;
  W().HelpWindow.x = W().HelpWindow.y = 0;
  W().IconWindow.x = 0;
  M().Relayout();
  const CGUIDialog* both[] = {&W().SoulWindow, &W().HelpWindow};
  for (const CGUIDialog* d : both) {
    // Each window is centred by its own size, so the two differ in position when their sizes do.
    EXPECT_EQ(d->x, GetScreenWidth() / 2 - d->width / 2) << d->id;
    EXPECT_EQ(d->y, GetScreenHeight() / 2 - d->height / 2) << d->id;
  }
  EXPECT_EQ(W().IconWindow.x, 0) << "the icon window stays under the character window";
}

}  // namespace
}  // namespace vaelmoor
