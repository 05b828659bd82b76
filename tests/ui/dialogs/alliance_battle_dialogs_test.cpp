// The alliance, application and join-list dialogs, the soul box ranking and the battle windows,
// built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/alliance_battle_dialogs.h"

#include <gtest/gtest.h>

#include <numeric>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/alliance_battle_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/item_processing_ids.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

// Checks the order of the dialog table and the layout that the real build gives the alliance,
// join-list, ranking and battle windows. The order test only reads the table through Row; the
// others call Build, which runs the system pass and then the game pass, and then look at the
// dialogs through A(). ExpectControls compares place, flags and picture row by row, and what it
// does not cover, such as widths and list columns, is checked after it. Picture sizes come from
// the base fixture, so places that depend on a picture are computed from it and not written as
// fixed numbers.
class AllianceBattleDialogsTest : public GameDialogBuildTest {
 protected:
  static AllianceBattleDialogs& A() { return GetAllianceBattleDialogs(); }
  // Looking up by id and type code together is what makes the static_cast valid: only a control
  // filed as a list control can match.
  static const CGUIListControl* List(const CGUIDialog& d, uint32_t id) {
    return static_cast<const CGUIListControl*>(d.GetControl(id, kGuiListControl));
  }
};

// Build order is read straight from the table, so no dialog has to be built here.
TEST_F(AllianceBattleDialogsTest, TheSevenFollowTheSecondEventChoiceAndTheBattlesComeLater) {
  const uint32_t seven[] = {kAllianceCreateDialogId, kAllianceListDialogId, kAllianceInfoDialogId,
                            kCwProcDialogId,         kCwJoinListDialogId,   kSoulBoxRankingDialogId,
                            kPwJoinListDialogId,     kTorvaMixtureDialogId};
  // Eight ids give seven steps, each compared with the one before. Row returns -1 for an id the
  // table lacks, so two missing neighbours fail as well: -1 against an expected 0.
  for (size_t i = 1; i < std::size(seven); ++i)
    EXPECT_EQ(Row(seven[i]), Row(seven[i - 1]) + 1) << seven[i];
  EXPECT_EQ(Row(kAllServerBattleRequestDialogId), Row(kBattleRequestDialogId) + 1);
  EXPECT_EQ(Row(kBattleVersusListDialogId), Row(kAllServerBattleRequestDialogId) + 1);
  EXPECT_EQ(Row(kVideoCaptureInfoDialogId), Row(kBattleVersusListDialogId) + 1);
  // The battle windows only have to come somewhere after this row, while among themselves they
  // must be adjacent.
  EXPECT_GT(Row(kBattleRequestDialogId), Row(kPwJoinListDialogId));
}

TEST_F(AllianceBattleDialogsTest, TheAllianceDialogsAreCentredWithTheirControls) {
  // The strings must be in place before Build, since the create dialog's text is filled in during
  // the build and is expected to read "Found" from 1111057.
  StringTableFixture strings({1111058}, {{1111057, "Found"}});
  Build();
  for (const CGUIDialog* d : {&A().AllianceCreateDialog, &A().AllianceListDialog,
                              &A().AllianceInfoDialog, &A().CwProcDialog, &A().CwJoinListDialog,
                              &A().SoulBoxRankingDialog, &A().PwJoinListDialog}) {
    SCOPED_TRACE(d->id);
    // Half of 1024 and of 768, less half the dialog by integer division: a width of 101 gives 512
    // - 50 = 462.
    EXPECT_EQ(d->x, 512 - d->width / 2);
    EXPECT_EQ(d->y, 384 - d->height / 2);
    EXPECT_EQ(d->captionHeight, 20);
    EXPECT_EQ(d->visible, 0);
    // The close button hangs from the right edge of the dialog's own picture, 30 in from frame 0's
    // width: a picture 100 wide puts it at x 70.
    ExpectControls(*d,
                   {{1, kGuiButton, GuiFrameWidth(d->sprite, 0) - 30, 7, u"btn_CloseDialog.spr"}});
  }
  const CGUIDialog& create = A().AllianceCreateDialog;
  ExpectControls(
      create, {{kAllianceCreateText, kGuiStatic, 24, 45, nullptr},
               {kAllianceCreateFirstNameEdit, kGuiIMEEditBox, 95, 247, nullptr},
               {kAllianceCreateSecondNameEdit, kGuiIMEEditBox, 95, 277, nullptr},
               {kAllianceCreateOkButton, kGuiButton, 52, 347, u"btn_allicreate_ok.spr"},
               {kAllianceCreateCancelButton, kGuiButton, 117, 347, u"btn_allicreate_cancel.spr"}});
  const auto* text =
      static_cast<const CGUIStatic*>(create.GetControl(kAllianceCreateText, kGuiStatic));
  EXPECT_EQ(text->width, 171);
  EXPECT_EQ(std::u16string(text->text), u"Found");
  EXPECT_EQ(create.GetControl(kAllianceCreateSecondNameEdit, kGuiIMEEditBox)->width, 100);

  ExpectControls(A().AllianceListDialog,
                 {{kAllianceListViewButton, kGuiButton, 79, 346, u"btn_alliview.spr"},
                  {kAllianceList, kGuiListControl, 18, 71, nullptr}});
  const CGUIListControl* all = List(A().AllianceListDialog, kAllianceList);
  EXPECT_EQ(all->height, 250);
  EXPECT_EQ(all->columnCount, 2);
  EXPECT_EQ(all->columnWidths[0], 84);
  EXPECT_EQ(all->rowHeight, 23);

  ExpectControls(A().AllianceInfoDialog,
                 {{kAllianceInfoFirstText, kGuiStatic, 116, 75, nullptr},
                  {kAllianceInfoFirstText + 2, kGuiStatic, 116, 157, nullptr},
                  {kAllianceInfoLastText, kGuiStatic, 116, 226, nullptr}});
  const CGUIDialog& info = A().AllianceInfoDialog;
  // Position in the control list is creation order, so the last entry having id 1 shows that the
  // close button was added after the texts.
  EXPECT_EQ(info.controls.GetAt(info.controls.GetSize() - 1)->id, 1u) << "close made last";
  ExpectControls(A().CwProcDialog,
                 {{kCwProcOkButton, kGuiButton, 50, 342, u"btn_cw_proc_ok.spr"},
                  {kCwProcCancelButton, kGuiButton, 123, 342, u"btn_cw_proc_cancel.spr"}});
  ExpectControls(A().SoulBoxRankingDialog, {{kSoulBoxRankingBoard, kGuiStatic, 95, 75, nullptr}});
}

TEST_F(AllianceBattleDialogsTest, TheTwoJoinListsShareIdsAndOnlyTheFirstHasFixedButtons) {
  Build();
  ExpectControls(A().CwJoinListDialog,
                 {{kCwJoinButton, kGuiButton, 36, 416, u"btn_cw_joinok.spr"},
                  {kCwJoinCancelButton, kGuiButton, 122, 416, u"btn_cw_joincancel.spr"},
                  {kJoinListGameClock, kGuiStatic, 20, 20, nullptr},
                  {kJoinList, kGuiListControl, 18, 93, nullptr}});
  // The trailing 0 is the fixed flag; the rows without it take the default of 1. Places and
  // pictures match the first list, so this flag is what sets the two windows' buttons apart.
  ExpectControls(A().PwJoinListDialog,
                 {{kPwJoinButton, kGuiButton, 36, 416, u"btn_cw_joinok.spr", 0},
                  {kPwJoinCancelButton, kGuiButton, 122, 416, u"btn_cw_joincancel.spr", 0},
                  {kJoinListGameClock, kGuiStatic, 20, 20, nullptr},
                  {kJoinList, kGuiListControl, 18, 93, nullptr}});
  // The same id in both dialogs must lead to two separate lists, which is why each lookup goes
  // through its own dialog.
  EXPECT_NE(List(A().CwJoinListDialog, kJoinList), List(A().PwJoinListDialog, kJoinList));
  EXPECT_EQ(List(A().PwJoinListDialog, kJoinList)->height, 227);
}

TEST_F(AllianceBattleDialogsTest, TheBattleWindowsStandAtTheirPlaceAndTheVersusListIsHidden) {
  Build();
  struct Request {
    const CGUIDialog* d;
    uint32_t send, picture, close;
    const char16_t* send_file;
  };
  // The two request windows share one layout and differ in their control ids and in the send
  // button's picture.
  for (const Request& r :
       {Request{&A().BattleRequestDialog, kBattleRequestSendButton, kBattleRequestPicture,
                kBattleRequestCloseButton, u"btn_Battle_Send_ok.spr"},
        Request{&A().AllServerBattleRequestDialog, kAllServerBattleSendButton,
                kAllServerBattlePicture, kAllServerBattleCloseButton,
                u"btn_Battle_Send2_ok.spr"}}) {
    SCOPED_TRACE(r.d->id);
    EXPECT_EQ(r.d->x, 360);
    EXPECT_EQ(r.d->y, 60);
    // The rectangle must have moved along with x, not stayed where the dialog was created.
    EXPECT_EQ(r.d->rect.left, 360);
    EXPECT_EQ(r.d->captionHeight, 20);
    ExpectControls(*r.d, {{r.send, kGuiButton, 110, 260, r.send_file},
                          {r.picture, kGuiStatic, 150, 100, u"btn_Battle_Send_Cancle.spr"},
                          {r.close, kGuiButton, 173, 259, u"btn_dialog_close.spr"}});
    // The picture is a static control that takes its width from its sprite file, so the expected
    // value is read from the same file.
    EXPECT_EQ(r.d->GetControl(r.picture, kGuiStatic)->width,
              GuiFileWidth(u"btn_Battle_Send_Cancle.spr"));
  }
  const CGUIDialog& versus = A().BattleVersusListDialog;
  EXPECT_EQ(versus.x, 360);
  // The last two values are fixed 1 and visible 0: the list exists after the build but starts
  // hidden.
  ExpectControls(versus, {{kBattleVersusCloseButton, kGuiButton, 217, 368, u"btn_dialog_close.spr"},
                          {kBattleVersusList, kGuiListControl, 20, 115, nullptr, 1, 0}});
  const CGUIListControl* list = List(versus, kBattleVersusList);
  EXPECT_EQ(list->width, 451);
  EXPECT_EQ(list->scrollBarWidth, 18);
  EXPECT_EQ(list->textOffsetY, 3);
  // Asserted because index 5 is read below. The six widths add up to 470, which is 19 more than
  // the list's own 451, and the last column takes 100 of them.
  ASSERT_EQ(list->columnWidths.size(), 6u);
  EXPECT_EQ(std::accumulate(list->columnWidths.begin(), list->columnWidths.end(), 0), 470);
  EXPECT_EQ(list->columnWidths[5], 100);
}

}  // namespace
}  // namespace vaelmoor::test
