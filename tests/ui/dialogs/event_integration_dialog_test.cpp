// The integrated event window 73001 built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/event_integration_dialog.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

// Builds the game dialogs and compares the integrated event window with tables of expected
// positions, sizes and starting states. Each test calls Build() before it reads the window that
// D() returns. Controls are looked up by id and kind together, then checked singly or in rows
// through ExpectControls. Runs of controls are addressed as a first id plus an index, so the tests
// also pin down the order of those ids.
class EventIntegrationDialogTest : public GameDialogBuildTest {
 protected:
  static CGUIDialog& D() { return EventIntegrationDialog(); }
};

TEST_F(EventIntegrationDialogTest, ItStandsFiftyPixelsAboveTheCentreWithItsTabsStacked) {
  Build();
  const CGUIDialog& d = D();
  EXPECT_EQ(d.id, kEventIntegrationDialogId);
  EXPECT_EQ(d.captionHeight, 20);
  // 512 and 384 are half of the 1024 x 768 screen. The window's size is halved in whole numbers,
  // so a width of 601 gives 512 - 300 = 212.
  EXPECT_EQ(d.x, 512 - d.width / 2);
  EXPECT_EQ(d.y, 384 - d.height / 2 - 50);
  EXPECT_EQ(d.visible, 0);
  // The total catches a control that is added or lost anywhere in the window, which the rows below
  // would not notice.
  EXPECT_EQ(d.controls.GetSize(), 96);
  // The comeback and tag tabs are expected at the same place, (14, 120), one tab height below
  // attendance; the close button follows the window's right edge.
  ExpectControls(
      d, {{kEventIntegrationCloseButton, kGuiButton, d.width - 25, 8, u"btn_attenditem_close.spr"},
          {kEventAttendanceTab, kGuiButton, 14, 74, u"btn_IntergrationAttendance.spr"},
          {kEventComebackTab, kGuiButton, 14, 120, u"btn_IntergrationComback.spr"},
          {kEventTagTab, kGuiButton, 14, 120, u"btn_IntergrationTag.spr"},
          {kEventAttendancePicture, kGuiStatic, 161, 0, u"img_AttendItem_main.spr"},
          {kEventComebackPicture, kGuiStatic, 161, 0, u"img_Comeback_main.spr", 1, 0},
          {kEventTagPicture, kGuiStatic, 161, 47, u"img_Tag_Main.spr", 1, 0}});
}

TEST_F(EventIntegrationDialogTest, ExactlySevenRewardSlotsFrom202To748) {
  Build();
  const CGUIDialog& d = D();
  for (uint32_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const CGUIControl* slot = d.GetControl(kEventRewardCell1 + k, kGuiSlot);
    ASSERT_NE(slot, nullptr);
    // Slots are 91 pixels apart, so the last one, k = 6, stands at 202 + 546 = 748.
    EXPECT_EQ(slot->x, 202 + 91 * static_cast<int32_t>(k));
    EXPECT_EQ(slot->y, 385);
    EXPECT_EQ(slot->width, 70);
  }
  EXPECT_EQ(d.GetControl(kEventRewardCell7, kGuiSlot)->x, 748);
  // The id after the seventh cell must not be a slot. The lookup also asks for the kind, so a
  // control of another kind with that id would not fail this.
  EXPECT_EQ(d.GetControl(kEventRewardCell7 + 1, kGuiSlot), nullptr);
  // This x hangs on the width of the comeback picture and not on the window's own width, so a new
  // picture moves the date.
  EXPECT_EQ(d.GetControl(kEventComebackDate, kGuiStatic)->x,
            GuiFileWidth(u"dialog_comeback_main.spr") + 30);
  ExpectControls(
      d, {{kEventAttendanceText, kGuiStatic, d.width / 2 - 303, d.height / 2 - 74, nullptr, 1, 0},
          {kEventAttendButton, kGuiButton, d.width / 2 - 5, d.height - 55,
           u"Btn_13th_AttendItem_AttendOK.spr", 1, 0}});
}

TEST_F(EventIntegrationDialogTest, TheBingoBoardAndLinesAreSizelessTaggedButtons) {
  Build();
  const CGUIDialog& d = D();
  for (int32_t k = 0; k < 25; ++k) {
    SCOPED_TRACE(k);
    // The cast relies on the kind passed to the lookup: kGuiButton is what makes the result a
    // CGUIButton.
    const auto* cell = static_cast<const CGUIButton*>(
        d.GetControl(kEventBingoFirstCell + static_cast<uint32_t>(k), kGuiButton));
    ASSERT_NE(cell, nullptr);
    // The board is numbered row by row, five cells to a row: k = 7 is column 2 of row 1, at x 228
    // + 126 = 354 and y 165 + 63 = 228.
    EXPECT_EQ(cell->x, 228 + 63 * (k % 5));
    EXPECT_EQ(cell->y, 165 + 63 * (k / 5));
    EXPECT_EQ(cell->width, 0);
    EXPECT_EQ(cell->height, 0);
    EXPECT_EQ(cell->visible, 0);
    // The button carries its own index on the board, counted from 0, so this value has to stay in
    // step with the id's offset.
    EXPECT_EQ(cell->userValue1, k);
  }
  struct Line {
    int32_t k, x, y;
  };
  for (const Line& l : {Line{0, 544, 168}, Line{4, 544, 420}, Line{5, 544, 483}, Line{6, 481, 483},
                        Line{10, 229, 483}, Line{11, 166, 483}}) {
    SCOPED_TRACE(l.k);
    const auto* line = static_cast<const CGUIButton*>(
        d.GetControl(kEventBingoFirstLine + static_cast<uint32_t>(l.k), kGuiButton));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, l.x);
    EXPECT_EQ(line->y, l.y);
    EXPECT_EQ(line->userValue1, l.k);
    EXPECT_EQ(line->width, 0);
  }
  EXPECT_EQ(d.GetControl(kEventBingoSideButton1, kGuiButton)->width, 0);
  EXPECT_EQ(d.GetControl(kEventClaimButton, kGuiButton)->width, 0);
}

TEST_F(EventIntegrationDialogTest, TheLevelUpDonationAndTagPagesStartHiddenWithTheirTexts) {
  Build();
  const CGUIDialog& d = D();
  // Grade buttons are sampled at their ends: the first id at x 264, the fourth after it at 704,
  // and the last id at the same 704 but lower, at y 511.
  ExpectControls(d,
                 {{kEventFirstGradeButton, kGuiButton, 264, 323, u"btn_receive_5216.spr"},
                  {kEventFirstGradeButton + 4, kGuiButton, 704, 323, u"btn_receive_5216.spr"},
                  {kEventLastGradeButton, kGuiButton, 704, 511, u"btn_receive_5216.spr"},
                  {kEventDonateButton, kGuiButton, 526, 540, u"btn_DonateStone_Donate.spr", 1, 0},
                  {kEventTagGauge, kGuiStatic, 236, 212, u"img_DonateStone_ProgressBar.spr", 1, 0},
                  {kEventTagCell2, kGuiSlot, 492, 313, nullptr, 1, 0},
                  {kEventTagOpenButton, kGuiButton, 529, 419, u"btn_Tag_Open.spr", 1, 0},
                  {kEventTagStamp, kGuiStatic, 740, 470, u"img_Attend_stamp.spr", 1, 0}});
  // The texts are wrapped in std::u16string so that their characters are compared and not their
  // addresses.
  for (uint32_t id : {kEventDonationCount, kEventDonationProgress, kEventDonationDate, kEventLevel})
    EXPECT_EQ(std::u16string(static_cast<const CGUIStatic*>(d.GetControl(id, kGuiStatic))->text),
              u"0")
        << id;
  struct List {
    uint32_t id;
    int32_t x, y, column;
    int8_t inset;
  };
  for (const List& l :
       {List{kEventCalendar, 161, 47, 482, 5}, List{kEventFirstIconStrip, 248, 215, 524, 1},
        List{kEventSecondIconStrip, 248, 407, 524, 1}}) {
    SCOPED_TRACE(l.id);
    const auto* list = static_cast<const CGUIListBoxMCol*>(d.GetControl(l.id, kGuiListBoxMCol));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x, l.x);
    EXPECT_EQ(list->y, l.y);
    // Two columns and a bar of 16 make the width: the calendar is 2 * 482 + 16 = 980 wide and each
    // icon strip 2 * 524 + 16 = 1064.
    EXPECT_EQ(list->width, 2 * l.column + 16) << "the scroll bar widens it";
    EXPECT_EQ(list->visible, 0);
    EXPECT_EQ(list->inset, l.inset);
    EXPECT_EQ(list->margin, 10);
  }
}

}  // namespace
}  // namespace vaelmoor::test
