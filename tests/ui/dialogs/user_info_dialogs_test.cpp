// The two player information windows, built headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/user_info_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/user_info_ids.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

class UserInfoDialogsTest : public GameDialogBuildTest {
 protected:
  static UserInfoDialogs& U() { return GetUserInfoDialogs(); }
  // Keeps the order of the control list, so a test can check which controls come last as well as
  // which exist.
  static std::vector<uint32_t> Ids(const CGUIDialog& d) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) ids.push_back(d.controls.GetAt(i)->id);
    return ids;
  }
};

TEST_F(UserInfoDialogsTest, BothStandAtTheirFixedPlaceWithTheSameTextStatics) {
  Build();
  for (const CGUIDialog* d : {&U().UserInfoDialog, &U().MessengerUserInfoDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->x, 270);
    EXPECT_EQ(d->y, 150);
    EXPECT_EQ(d->captionHeight, 20);
    EXPECT_EQ(d->visible, 0);
    // The three statics have the same coordinates in both windows, but the close button depends on
    // each window's own background: 30 pixels in from the right edge of frame 0, so a frame 200
    // wide would put it at 170.
    ExpectControls(*d,
                   {{kUserInfoFigure, kGuiStatic, 33, 73, nullptr},
                    {kUserInfoNameLines, kGuiStatic, 54, 179, nullptr},
                    {kUserInfoCoupleMark, kGuiStatic, 88, 183, nullptr},
                    {1, kGuiButton, GuiFrameWidth(d->sprite, 0) - 30, 7, u"btn_CloseDialog.spr"}});
  }
  EXPECT_EQ(U().UserInfoDialog.sprite, GuiSprite(u"Dialog_UserInfo.spr"));
  EXPECT_EQ(U().MessengerUserInfoDialog.sprite, GuiSprite(u"dialog_mes_userinfo.spr"));
}

TEST_F(UserInfoDialogsTest, OnlyTheWorldsWindowHasTheRequestColumn) {
  Build();
  // The eight requests form one column at x 110, 25 pixels apart: 34 for the first and 34 + 7 * 25
  // = 209 for the last.
  ExpectControls(U().UserInfoDialog,
                 {{kUserInfoFriendButton, kGuiButton, 110, 34, u"btn_friend_ask.spr"},
                  {kUserInfoWhisperButton, kGuiButton, 110, 59, u"btn_whisperforward.spr"},
                  {kUserInfoTradeButton, kGuiButton, 110, 84, u"btn_trade_ask.spr"},
                  {kUserInfoPartyButton, kGuiButton, 110, 109, u"btn_party_ask.spr"},
                  {kUserInfoMatchButton, kGuiButton, 110, 134, u"btn_pvp_ask.spr"},
                  {kUserInfoGuildButton, kGuiButton, 110, 159, u"btn_guildinfo.spr"},
                  {kUserInfoCoupleButton, kGuiButton, 110, 184, u"BTN_COUPLEINFO.spr"},
                  {kUserInfoMasterButton, kGuiButton, 110, 209, u"btn_MasterInfo.spr"}});
  // Counting by type instead of looking up the request ids also catches a button added under some
  // other id.
  const CGUIDialog& m = U().MessengerUserInfoDialog;
  int32_t buttons = 0;
  for (int32_t i = 0; i < m.controls.GetSize(); ++i)
    buttons += m.controls.GetAt(i)->type == kGuiButton ? 1 : 0;
  EXPECT_EQ(buttons, 1) << "the close button only";
}

TEST_F(UserInfoDialogsTest, TheEquipmentGridsDifferAndTheOrderEndsWithThePicture) {
  Build();
  // x and y are the place in the world's window, mx and my the place of the same cell in the
  // messenger's.
  struct Cell {
    uint32_t id;
    int32_t x, y, mx, my;
  };
  // The rows match in height, but the messenger's cells stand 89 or 90 pixels further left (203 to
  // 113 is 90, 278 to 189 is 89). No single offset fits, so both places are written out.
  for (const Cell& c : {Cell{kUserInfoSlot9Equipment, 203, 74, 113, 74},
                        Cell{kUserInfoSlot6Equipment, 278, 73, 189, 73},
                        Cell{kUserInfoSlot4Equipment, 279, 149, 189, 149},
                        Cell{kUserInfoSlot22Equipment, 316, 148, 227, 148},
                        Cell{kUserInfoSlot21Equipment, 279, 32, 189, 32}}) {
    SCOPED_TRACE(c.id);
    ExpectControls(U().UserInfoDialog, {{c.id, kGuiStatic, c.x, c.y, nullptr}});
    ExpectControls(U().MessengerUserInfoDialog, {{c.id, kGuiStatic, c.mx, c.my, nullptr}});
    EXPECT_EQ(U().UserInfoDialog.GetControl(c.id, kGuiStatic)->width, 37);
    EXPECT_EQ(U().MessengerUserInfoDialog.GetControl(c.id, kGuiStatic)->height, 37);
  }
  ExpectControls(U().UserInfoDialog, {{kUserInfoHiddenMark, kGuiStatic, 180, 9, nullptr}});
  ExpectControls(U().MessengerUserInfoDialog, {{kUserInfoHiddenMark, kGuiStatic, 91, 9, nullptr}});
  EXPECT_EQ(U().UserInfoDialog.GetControl(kUserInfoHiddenMark, kGuiStatic)->width, 155);
  for (const CGUIDialog* d : {&U().UserInfoDialog, &U().MessengerUserInfoDialog}) {
    SCOPED_TRACE(d->id);
    // Neither window may contain a control with this id; the lookup gives null when there is none.
    EXPECT_EQ(d->GetControlById(36058), nullptr);
    const std::vector<uint32_t> ids = Ids(*d);
    // The subtraction below is unsigned, so with fewer than two ids it would wrap round to a huge
    // index.
    ASSERT_GE(ids.size(), 2u);
    // The hidden mark must be added after the last equipment cell; a control appended later would
    // break both checks. The totals below add up as 3 + 1 + 19 + 1 = 24 for the messenger's
    // window, and 8 requests more make 32.
    EXPECT_EQ(ids[ids.size() - 2], kUserInfoLastEquipment);
    EXPECT_EQ(ids.back(), kUserInfoHiddenMark);
    // Three texts, the close button, the requests, 19 cells and the picture.
    EXPECT_EQ(ids.size(), d == &U().UserInfoDialog ? 32u : 24u);
  }
}

}  // namespace
}  // namespace vaelmoor::test
