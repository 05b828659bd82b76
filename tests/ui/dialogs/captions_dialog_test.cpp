// The item service window (800000) and its mode records, built headless with the game dialogs.
#include "ui/dialogs/captions_dialog.h"

#include <gtest/gtest.h>

#include <set>

#include "dialog_build_fixture.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

// Builds the game dialogs headless and checks the list of mode records against the one window
// those records share. A test calls Build itself, then looks records up by id through
// FindCaptionsMode and CaptionsModeKind and reads the controls through CaptionsDialog. Order in
// the list matters: it settles which of two active modes counts, and the record set up last
// decides where the shared controls are left. Tests that strip the window or clear the list do so
// after Build, to see what InitCaptionsMode makes of it. The layout table is tested at the end
// without any window.
class CaptionsDialogTest : public GameDialogBuildTest {};

TEST_F(CaptionsDialogTest, BuildListsEightySixInactiveModesInBuildOrder) {
  Build();
  // An ASSERT, because the fixed indices up to 85 below would run past the end of a shorter list.
  ASSERT_EQ(CaptionEntryList.size(), 86u);
  std::set<uint32_t> ids;
  int kind_one = 0;
  for (const CaptionsMode& m : CaptionEntryList) {
    // insert reports false for an id already in the set, so a duplicate fails here. With 86
    // different ids between 500001 and 500087, just one of the 87 numbers can be left out, and it
    // is 500073.
    EXPECT_TRUE(ids.insert(m.id).second) << m.id;
    EXPECT_EQ(m.active, 0) << m.id;
    EXPECT_GE(m.id, 500001u);
    EXPECT_LE(m.id, 500087u);
    if (CaptionsModeKind(m.id) == 1) ++kind_one;
  }
  EXPECT_EQ(kind_one, 60);
  EXPECT_FALSE(ids.contains(500073));
  EXPECT_EQ(CaptionEntryList[0].id, 500030u);
  EXPECT_EQ(CaptionsModeKind(500030), 1);
  EXPECT_EQ(CaptionEntryList[58].id, 500014u);
  EXPECT_EQ(CaptionsModeKind(500014), 6);
  EXPECT_EQ(CaptionEntryList[85].id, 500087u);
  EXPECT_EQ(CaptionsModeKind(500087), 3);
  EXPECT_EQ(CaptionsModeKind(500073), 0);
  EXPECT_EQ(GetActiveListEntryId(), 0u);
  // 500040 is switched on first and still wins over 500013, so the order of activation does not
  // decide.
  FindCaptionsMode(500040)->active = 1;
  FindCaptionsMode(500013)->active = 1;
  // 500040 stands later in the list than 500013.
  EXPECT_EQ(GetActiveListEntryId(), 500040u);
}

// Each record keeps the layout kind it was set up with, and the opening reads it there: a
// record set up without the whole window keeps the unbuilt values (id -1, layout 1).
TEST_F(CaptionsDialogTest, ARecordKeepsItsOwnLayoutKind) {
  Build();
  struct Row {
    uint32_t id;
    int32_t kind;
  };
  for (const Row& row :
       {Row{500030, 1}, Row{500013, 13}, Row{500062, 9}, Row{500069, 12}, Row{500015, 4}}) {
    const CaptionsMode* mode = FindCaptionsMode(row.id);
    ASSERT_NE(mode, nullptr) << row.id;
    EXPECT_EQ(mode->layoutKind, row.kind) << row.id;
  }
  const size_t listed = CaptionEntryList.size();
  // Taking away one control is enough to make the window incomplete. InitCaptionsMode still
  // appends a record then, so the list grows by one, but the id 500073 and the kind 7 passed to it
  // are not stored.
  CaptionsDialog().RemoveControl(kCaptionsCombo);
  InitCaptionsMode(500073, 7);
  ASSERT_EQ(CaptionEntryList.size(), listed + 1);
  EXPECT_EQ(CaptionEntryList.back().id, kUnbuiltCaptionsMode);
  EXPECT_EQ(CaptionEntryList.back().layoutKind, 1);
  // The lookup goes by id and the new record carries kUnbuiltCaptionsMode, so the result is the 0
  // of an unknown id, not the record's layout 1.
  EXPECT_EQ(CaptionsModeKind(500073), 0) << "no record was set up with the id";
}

TEST_F(CaptionsDialogTest, WindowHoldsItsControlsHiddenButTheTitle) {
  Build();
  CGUIDialog& d = CaptionsDialog();
  EXPECT_EQ(d.id, kCaptionsDialogId);
  EXPECT_EQ(d.x, 250);
  EXPECT_EQ(d.y, 150);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.sprite, GuiSprite(u"Dialog_Captions.spr"));
  EXPECT_EQ(d.width, GuiFrameWidth(d.sprite, 0));
  // Each group of controls is walked as a run of consecutive ids, so a new id put between the ends
  // of a run has to be a control of the same type and hidden too.
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id) {
    const CGUIControl* c = d.GetControl(id, kGuiSlot);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->visible, 0) << id;
  }
  for (uint32_t id = kCaptionsText1; id <= kCaptionsHelpLine; ++id) {
    const CGUIControl* c = d.GetControl(id, kGuiStatic);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->visible, 0) << id;
  }
  for (uint32_t id = kCaptionsStartButton; id <= kCaptionsCloseButton; ++id) {
    const CGUIControl* c = d.GetControl(id, kGuiButton);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->visible, 0) << id;
  }
  const CGUIControl* start = d.GetControl(kCaptionsStartButton, kGuiButton);
  jSprite* start_sprite = GuiSprite(u"btn_dialog_start.spr");
  EXPECT_EQ(start->width, GuiFrameWidth(start_sprite, 0));
  EXPECT_EQ(start->height, GuiFrameHeight(start_sprite, 0));
  ASSERT_NE(d.GetControl(kCaptionsCombo, kGuiComboBox), nullptr);
  EXPECT_EQ(d.GetControl(kCaptionsCombo, kGuiComboBox)->visible, 0);
  const CGUIControl* title = d.GetControl(kCaptionsTitle, kGuiStatic);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->visible, 1);
  EXPECT_EQ(title->fixed, 1);
  EXPECT_EQ(title->width, 300);
  const CGUIControl* help = d.GetControl(kCaptionsHelpLine, kGuiStatic);
  // The cast drops the fraction: a width of 301 would give 150.
  EXPECT_EQ(help->x, static_cast<int32_t>(d.width * 0.5));
  EXPECT_EQ(help->y, 314);
  EXPECT_EQ(help->width, 240);
  // The last record set up (500087, kind 3) left the shared controls at its places.
  const CaptionsLayout& l = CaptionsLayoutOf(3);
  // The layout arrays count from 0, so the third cell reads slots[2] and the cancel button reads
  // buttons[1].
  EXPECT_EQ(d.GetControl(kCaptionsCell3, kGuiSlot)->x, l.slots[2].x);
  EXPECT_EQ(d.GetControl(kCaptionsCell3, kGuiSlot)->y, l.slots[2].y);
  EXPECT_EQ(d.GetControl(kCaptionsCancelButton, kGuiButton)->x, l.buttons[1].x);
  // Its captions too (60, 167) and (188, 167); 800011 and 800012 last stood where 500015 (kind
  // 4, the last of the build to place them) put them, from the window's y 150.
  const std::pair<int32_t, int32_t> captions[] = {{60, 167}, {188, 167}, {181, 188}, {125, 257}};
  for (uint32_t k = 0; k < 4; ++k) {
    const CGUIControl* c = d.GetControl(kCaptionsText1 + k, kGuiStatic);
    EXPECT_EQ(c->x, captions[k].first) << k;
    EXPECT_EQ(c->y, captions[k].second) << k;
  }
}

TEST_F(CaptionsDialogTest, ModeOfAWindowMissingAControlKeepsItsUnbuiltValues) {
  Build();
  CGUIDialog& d = CaptionsDialog();
  // The dialog itself stays, but InitCaptionsMode finds none of its controls. The list is emptied
  // as well, so the one record left must come from the call below.
  d.RemoveAllControls();
  CaptionEntryList.clear();
  InitCaptionsMode(500001, 1);
  ASSERT_EQ(CaptionEntryList.size(), 1u);
  EXPECT_EQ(CaptionEntryList[0].id, kUnbuiltCaptionsMode);
  EXPECT_EQ(GetActiveListEntryId(), 0u);
}

TEST_F(CaptionsDialogTest, ASecondBuildAfterTheReleaseListsTheModesOnce) {
  Build();
  // The list has to be emptied somewhere between the two builds; if the second only appended, it
  // would hold 172 records.
  ReleaseGameDialogs();
  Build();
  EXPECT_EQ(CaptionEntryList.size(), 86u);
}

TEST(CaptionsLayoutTest, KindsPlaceTheirSlotsAndButtons) {
  struct Row {
    int32_t kind;
    // Bit k stands for the slot or button with index k. 0x1F places slots 0 to 4, and 0x5 places
    // buttons 0 and 2 but not button 1, the cancel button.
    uint8_t slots, buttons;
    bool combo;
  };
  // The two-button kinds (1, 8, 12) leave the cancel button; every other kind places all three.
  const Row rows[] = {{1, 0x01, 0x5, false},  {2, 0x03, 0x7, false}, {3, 0x07, 0x7, false},
                      {4, 0x0F, 0x7, false},  {5, 0x1F, 0x7, false}, {6, 0x01, 0x7, false},
                      {7, 0x1F, 0x7, false},  {8, 0x7F, 0x5, false}, {9, 0x3F, 0x7, false},
                      {10, 0x0F, 0x7, false}, {11, 0x01, 0x7, true}, {12, 0x01, 0x5, false},
                      {13, 0x07, 0x7, false}, {0, 0, 0, false},      {14, 0, 0, false}};
  // The rows for 0 and 14 lie just outside the kinds 1 to 13: CaptionsLayoutOf still returns a
  // layout for them, one that places nothing.
  for (const Row& r : rows) {
    const CaptionsLayout& l = CaptionsLayoutOf(r.kind);
    EXPECT_EQ(l.slotsPlaced, r.slots) << r.kind;
    EXPECT_EQ(l.buttonsPlaced, r.buttons) << r.kind;
    EXPECT_EQ(l.comboPlaced, r.combo) << r.kind;
  }
  // These spot checks read places the masks above mark as used: kind 8 is the one row with a
  // seventh slot, and kind 11 the one with a combo box.
  EXPECT_EQ(CaptionsLayoutOf(8).slots[6].x, 201);
  EXPECT_EQ(CaptionsLayoutOf(11).combo.y, 288);
  EXPECT_EQ(CaptionsLayoutOf(13).buttons[2].x, 158);
}

}  // namespace
}  // namespace vaelmoor::test
