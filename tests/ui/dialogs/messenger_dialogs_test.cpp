// The messenger and its companions as the build leaves them.
#include "ui/dialogs/messenger_dialogs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"

namespace vaelmoor {
namespace {

// The base SetUp must come first; the tests then read the built windows and change nothing.
class MessengerDialogsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
  }
};

TEST_F(MessengerDialogsTest, TheTabsStandInScreenOrderWithTheBlockListLast) {
  const CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  const int32_t a = GuiFileWidth(u"radio_1a.spr");
  const int32_t b = GuiFileWidth(u"radio_1b.spr");
  const int32_t c = GuiFileWidth(u"radio_1c.spr");
  const int32_t h = GuiFileWidth(u"radio_1h.spr");
  const int32_t i = GuiFileWidth(u"radio_1i.spr");
  const int32_t f = GuiFileWidth(u"radio_1f.spr");
  // Each tab starts about where the widths before it end, with an overlap of one pixel up to the
  // block tab and two before the followers' tab. With six widths of 50 the places are 10, 59, 108,
  // 157, 205, 255 and 305, so the last two just touch their neighbour.
  const std::vector<std::pair<uint32_t, int32_t>> tabs = {
      {kMessengerFriendsTab, 10},
      {kMessengerPartyTab, a + 9},
      {kMessengerLettersTab, a + b + 8},
      {kMessengerBlockTab, a + b + c + 7},
      {kMessengerFollowersTab, a + b + c + h + 5},
      {kMessengerChatRoomsTab, a + b + c + h + i + 5},
      {kMessengerCoupleTab, a + b + c + h + i + f + 5}};
  for (auto [id, x] : tabs) {
    const CGUIRadioButton* tab = d.GetRadioButton(id);
    ASSERT_NE(tab, nullptr) << id;
    EXPECT_EQ(std::pair(tab->x, tab->y), std::pair(x, 28)) << id;
    EXPECT_EQ(tab->group, 1);
    EXPECT_EQ(tab->checked, id == kMessengerFriendsTab ? 1 : 0) << id;
  }
  // Created before the followers' tabs, it stands after them.
  std::vector<uint32_t> created;
  // Walks the controls in creation order and keeps three tabs, whose order here, couple first,
  // differs from the one on screen. Code that goes by index must not take it for the screen order.
  for (int32_t k = 0; k < d.controls.GetSize(); ++k)
    if (const uint32_t id = d.controls.GetAt(k)->id;
        id == kMessengerFollowersTab || id == kMessengerCoupleTab || id == kMessengerChatRoomsTab)
      created.push_back(id);
  EXPECT_EQ(created, (std::vector<uint32_t>{kMessengerCoupleTab, kMessengerFollowersTab,
                                            kMessengerChatRoomsTab}));
  EXPECT_TRUE(d.GetRadioButton(kMessengerSortRadio0)->checked);
  EXPECT_FALSE(d.GetRadioButton(kMessengerSortRadio0)->fixed);
}

TEST_F(MessengerDialogsTest, ThePagesListsAreHiddenAndThePartyListKeepsItsOwnScrollBar) {
  const CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  // A bare list control supplies the default scroll bar width, so the party list is compared with
  // the class's own value instead of a number.
  const CGUIListControl fresh(nullptr);
  for (uint32_t id :
       {kMessengerRoomList, kMessengerFriendList, kMessengerCheckedList, kMessengerPartyList,
        kMessengerReceivedLetterList, kMessengerSentLetterList, kMessengerBlockList,
        kMessengerBlockSecondList, kMessengerFollowerList, kMessengerGraduateList}) {
    const CGUIListControl* list = d.GetListControl(id);
    ASSERT_NE(list, nullptr) << id;
    EXPECT_FALSE(list->visible) << id;
    EXPECT_EQ(list->scrollBarWidth, id == kMessengerPartyList ? fresh.scrollBarWidth : 16) << id;
  }
  const CGUIListControl* friends = d.GetListControl(kMessengerFriendList);
  // The fourth width is read from the list itself, so this fixes the first three and the count of
  // four, and leaves the last one open.
  EXPECT_EQ(friends->columnWidths, (std::vector<int32_t>{92, 136, 104, friends->columnWidths[3]}));
  EXPECT_EQ(std::tuple(friends->margin, friends->rowHeight, friends->textOffsetY),
            std::tuple(10, 22, 5));
  // Adding to and blocking from the block list share one rectangle.
  const CGUIControl* add = d.GetButton(kMessengerBlockAddButton);
  const CGUIControl* block = d.GetButton(kMessengerBlockFriendButton);
  EXPECT_EQ(std::tuple(add->x, add->y, add->width), std::tuple(block->x, block->y, block->width));
  // Both loops step through a run of ids, so an id added inside either range must belong to a
  // hidden static or a hidden button respectively.
  for (uint32_t id = kMessengerCouplePartnerName; id <= kMessengerCoupleChannelText; ++id)
    EXPECT_FALSE(d.GetStatic(id)->visible) << id;
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    EXPECT_FALSE(d.GetButton(id)->visible) << id;
}

TEST_F(MessengerDialogsTest, TheEmptyCompanionsKeepTheirCentredRectangles) {
  const MessengerDialogs& m = GetMessengerDialogs();
  for (const CGUIDialog* d : {&m.FollowerInviteDialog, &m.ChangeFeeRatioDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->controls.GetSize(), 0);
    // The right and bottom edges are the rounded left and top plus the full size. For a width of
    // 301 that is 362 and 663, where 512 + 150 would be one short.
    EXPECT_EQ(std::tuple(d->rect.left, d->rect.top, d->rect.right, d->rect.bottom),
              std::tuple(512 - d->width / 2, 384 - d->height / 2, 512 - d->width / 2 + d->width,
                         384 - d->height / 2 + d->height));
  }
  // The window is 83 pixels taller than its picture, and the centring above uses that larger
  // height.
  EXPECT_EQ(m.ChangeFeeRatioDialog.height, GuiFileHeight(u"dialog_ChangeRatio.spr") + 83);
  EXPECT_EQ(m.FollowerInviteDialog.frameIndex, 1);
  EXPECT_EQ(m.BlockNameDialog.GetStatic(kBlockNamePrompt)->width, 150);
  EXPECT_FALSE(m.MasterInfoDialog.GetListControl(kMasterInfoFollowerList)->visible);
  EXPECT_EQ(m.FriendMenuDialog.GetButton(kFriendMenuGuildInfoButton)->y, 79);
}

}  // namespace
}  // namespace vaelmoor
