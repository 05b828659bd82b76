// The minimap and its popups as the build leaves them, the minimap's layout as the stage asks for
// it, and which menu each list opens.
#include "ui/dialogs/minimap_dialogs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/gui_services.h"
#include "gui/list_popup_port.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "platform/window_messages.h"
#include "stage/minimap_layout_port.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/list_popup_adapter.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_layout.h"
#include "ui/dialogs/minimap_layout_adapter.h"

namespace vaelmoor {
namespace {

// The minimap's background draws frame 1 at build time; its three frames differ in size.
class MinimapDialogsTest : public test::GameDialogBuildTest {
 protected:
  // The frames have to be swapped after the base SetUp and before Build(), because the build takes
  // the minimap's size from the frame it draws. Three different sizes let each test tell from
  // width and height alone which frame was used.
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    jSprite& map = GlobalSpriteTable()[static_cast<size_t>(GuiSpriteSlot(u"dialog_minimap2.spr"))];
    auto made = test::FramesOfSize({{160, 120}, {232, 170}, {300, 260}});
    // The frames and their count are separate fields and must be replaced together, or the count
    // would no longer describe the frames the sprite holds.
    map.frames = std::move(made->frames);
    map.frameCount = made->frameCount;
    Build();
  }
  static std::tuple<int32_t, int32_t, int32_t, int32_t> RectOf(const CGUIDialog& d) {
    return {d.rect.left, d.rect.top, d.rect.right, d.rect.bottom};
  }
};

TEST_F(MinimapDialogsTest, TheMinimapStandsTopRightInFrameOneAndAloneIsShown) {
  const MinimapDialogs& m = GetMinimapDialogs();
  const CGUIDialog& map = m.MinimapDialog;
  EXPECT_EQ(map.frameIndex, 1);
  EXPECT_EQ(std::pair(map.width, map.height), std::pair(232, 170));
  // Flush with the right edge: 1024 - 232 = 792, using the width of frame 1.
  EXPECT_EQ(std::pair(map.x, map.y), std::pair(1024 - 232, 0));
  EXPECT_EQ(map.captionHeight, 10);
  EXPECT_TRUE(map.visible);
  for (const CGUIDialog* popup :
       {&m.MinimapFriendListDialog, &m.MinimapGuildListDialog, &m.MinimapAreaListDialog,
        &m.MinimapFriendMenuDialog, &m.MinimapAreaMenuDialog})
    EXPECT_FALSE(popup->visible) << popup->id;
  // The map area comes first: the dialog draws it before the rest.
  ASSERT_GT(map.controls.GetSize(), 0);
  EXPECT_EQ(map.controls.GetAt(0)->id, kMinimapView);
  EXPECT_EQ(std::pair(map.controls.GetAt(0)->width, map.controls.GetAt(0)->height),
            std::pair(218, 130));
  // The channel list is part of the minimap dialog itself and not a popup, so it has its own
  // visible flag, which starts cleared.
  const CGUIListControl* channels = map.GetListControl(kMinimapChannelList);
  ASSERT_NE(channels, nullptr);
  EXPECT_FALSE(channels->visible);
  EXPECT_EQ(channels->rowHeight, 13);
  EXPECT_FALSE(map.GetButton(kMinimapChatRoomButton)->visible)
      << "shown only while the chat room is minimised";
}

TEST_F(MinimapDialogsTest, ZoomButtonsEndBelowTheMapAndNonFixedControlsGoWithACleanUp) {
  CGUIDialog& map = GetMinimapDialogs().MinimapDialog;
  EXPECT_EQ(
      std::pair(map.GetButton(kMinimapShrinkButton)->x, map.GetButton(kMinimapShrinkButton)->y),
      std::pair(190, 142));
  EXPECT_EQ(
      std::pair(map.GetButton(kMinimapEnlargeButton)->x, map.GetButton(kMinimapEnlargeButton)->y),
      std::pair(178, 142));
  // Splits the controls in two: the view, the buttons and the tabs are dropped, while the name
  // line, the channel label and the channel list are fixed and survive. After this call a look-up
  // of a dropped id gives null, so callers must check it.
  map.RemoveNonFixedControls();
  for (uint32_t gone : {kMinimapView, kMinimapShrinkButton, kMinimapEnlargeButton, kMinimapAreaTab,
                        kMinimapChatRoomButton, kMinimapNpcSearchTab, kMinimapQuestHelperTab})
    EXPECT_EQ(map.GetControlById(gone), nullptr) << gone;
  for (uint32_t kept : {kMinimapNameLine, kMinimapChannelLabel, kMinimapChannelList})
    EXPECT_NE(map.GetControlById(kept), nullptr) << kept;
}

TEST_F(MinimapDialogsTest, ListPopupsHangRightAlignedUnderTheFrameOneMinimap) {
  const MinimapDialogs& m = GetMinimapDialogs();
  const CGUIDialog& map = m.MinimapDialog;
  for (const CGUIDialog* popup :
       {&m.MinimapFriendListDialog, &m.MinimapGuildListDialog, &m.MinimapAreaListDialog}) {
    SCOPED_TRACE(popup->id);
    // The right edges meet. With the minimap at 792 and 232 wide, a popup 240 wide starts at 792 +
    // 232 - 240 = 784. The y of 170 is the height of frame 1, so the popup begins where the
    // minimap ends.
    EXPECT_EQ(popup->x, map.x + map.width - popup->width);
    EXPECT_EQ(popup->y, 170);
    EXPECT_EQ(popup->captionHeight, 0);
    // The rectangle has to agree with x, y, width and height, as both describe the same place.
    EXPECT_EQ(RectOf(*popup),
              std::tuple(popup->x, popup->y, popup->x + popup->width, popup->y + popup->height));
  }
  // The friend and guild popups differ only in their list's id.
  const CGUIListControl* friends = m.MinimapFriendListDialog.GetListControl(kMinimapFriendList);
  const CGUIListControl* guild = m.MinimapGuildListDialog.GetListControl(kMinimapGuildList);
  ASSERT_NE(friends, nullptr);
  ASSERT_NE(guild, nullptr);
  // Both lists are held to one set of numbers, so a change to the friend list that is not made to
  // the guild list fails here.
  for (const CGUIListControl* list : {friends, guild}) {
    EXPECT_EQ(std::tuple(list->x, list->y, list->width, list->height),
              std::tuple(11, 10, 218, 197));
    EXPECT_EQ(std::tuple(list->scrollBarWidth, list->margin, list->textOffsetX, list->textOffsetY,
                         list->rowHeight),
              std::tuple(16, 10, 51, 4, 20));
    // at() throws on a list without columns, which fails the test instead of reading past the end.
    EXPECT_EQ(list->columnWidths.at(0), 102);
  }
  const CGUIListControl* area = m.MinimapAreaListDialog.GetListControl(kMinimapAreaList);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->columnCount, 3);
  EXPECT_EQ(std::pair(area->columnWidths.at(0), area->columnWidths.at(1)), std::pair(88, 106));
  EXPECT_EQ(area->textOffsetX, 3);
  EXPECT_EQ(area->textOffsetY, 5);
}

TEST_F(MinimapDialogsTest, TheNameMenusWaitAtTheScreenCentreAndAtTheOrigin) {
  const MinimapDialogs& m = GetMinimapDialogs();
  // It is the top left corner that stands at half of 1024 x 768; the menu's own size is not taken
  // off, unlike a centred dialog.
  EXPECT_EQ(std::pair(m.MinimapFriendMenuDialog.x, m.MinimapFriendMenuDialog.y),
            std::pair(512, 384));
  const CGUIDialog& area = m.MinimapAreaMenuDialog;
  EXPECT_EQ(RectOf(area), std::tuple(0, 0, area.width, area.height));
  EXPECT_EQ(area.GetButton(kMinimapAreaPartyButton)->sprite, GuiSprite(u"btn_groupAdd.spr"));
  EXPECT_EQ(m.MinimapFriendMenuDialog.GetButton(kMinimapFriendLetterButton)->sprite,
            GuiSprite(u"btn_letter.spr"));
  for (const CGUIDialog* menu : {&m.MinimapFriendMenuDialog, &area}) {
    EXPECT_EQ(menu->controls.GetSize(), 3);
    EXPECT_EQ(menu->captionHeight, 0);
  }
}

TEST_F(MinimapDialogsTest, TheLayoutFollowsTheMinimapsFrame) {
  MinimapLayoutAdapter layout;
  int32_t w = 0, h = 0;
  // The mode is the index of the frame the minimap shows, and the build leaves it at 1.
  EXPECT_EQ(layout.SizeMode(), 1);
  const struct {
    int32_t mode;
    bool found;
    int32_t w, h;
  } cases[] = {{0, true, 160, 120},
               {1, true, 232, 170},
               {2, true, 300, 260},
               {3, false, 0, 0},
               {-1, false, 0, 0}};
  for (const auto& c : cases) {
    // Cleared for each case so that a size from the case before cannot pass for an answer. Modes 3
    // and -1 lie just outside the three frames on either side; they return false and leave the
    // zeros standing.
    w = h = 0;
    EXPECT_EQ(layout.FrameSize(c.mode, w, h), c.found) << c.mode;
    EXPECT_EQ(std::pair(w, h), std::pair(c.w, c.h)) << c.mode;
  }
  // Changed behind the adapter's back: SizeMode must read the dialog at each call and not keep a
  // copy from when the adapter was made.
  GetMinimapDialogs().MinimapDialog.frameIndex = 2;
  EXPECT_EQ(layout.SizeMode(), 2);
  // The installed adapter answers the stage.
  InstallUi();
  EXPECT_EQ(GetMinimapLayoutPort().SizeMode(), 2);
  ASSERT_TRUE(GetMinimapLayoutPort().FrameSize(0, w, h));
  EXPECT_EQ(std::pair(w, h), std::pair(160, 120));
}

// The map change's layouts through the installed adapter: compact from the large minimap
// passes through the medium places (the lines come back from the large ones), full is medium.
TEST_F(MinimapDialogsTest, TheMapChangesCompactAndFullLayouts) {
  InstallUi();
  CGUIDialog& map = GetMinimapDialogs().MinimapDialog;
  // Going to the large layout first makes this the harder case, because the lines start from
  // places other than the ones the build gave them.
  OnMinimapEnlargeButton();
  ASSERT_EQ(map.frameIndex, 2);
  ASSERT_EQ(map.GetControlById(kMinimapChannelLabel)->x, 450);
  // The channel label has to come from 450 to 150 and the name line to 89. A move that took the
  // medium places as its start without restoring them first would end somewhere else.
  GetMinimapLayoutPort().TakeCompactLayout();
  EXPECT_EQ(map.frameIndex, 0);
  EXPECT_EQ(std::pair(map.width, map.height), std::pair(160, 120));
  const CGUIControl* view = map.GetControlById(kMinimapView);
  // The compact layout hides the map area by shrinking it to nothing; the control itself stays in
  // the dialog.
  EXPECT_EQ(std::pair(view->width, view->height), std::pair(0, 0));
  EXPECT_EQ(map.GetControlById(kMinimapChannelLabel)->x, 150);
  EXPECT_EQ(map.GetControlById(kMinimapNameLine)->x, 89);
  EXPECT_EQ(map.GetButton(kMinimapShrinkButton)->y, 32);

  GetMinimapLayoutPort().TakeFullLayout();
  EXPECT_EQ(map.frameIndex, 1);
  EXPECT_EQ(std::pair(map.width, map.height), std::pair(232, 170));
  // The pointer taken in the compact layout is read again here, so a layout change has to resize
  // the existing control and must not replace it.
  EXPECT_EQ(std::pair(view->width, view->height), std::pair(218, 130));
  EXPECT_EQ(
      std::pair(map.GetButton(kMinimapShrinkButton)->x, map.GetButton(kMinimapShrinkButton)->y),
      std::pair(190, 142));
}

TEST_F(MinimapDialogsTest, AShortBackgroundHasNoFrameForTheLargeMode) {
  jSprite& map = GlobalSpriteTable()[static_cast<size_t>(GuiSpriteSlot(u"dialog_minimap2.spr"))];
  // Replaced after the build, so the dialog is already made and only the adapter's answer depends
  // on the shorter sprite. With two frames the valid modes are 0 and 1, and mode 2 is the first
  // one out of range.
  auto made = test::FramesOfSize({{160, 120}, {232, 170}});
  map.frames = std::move(made->frames);
  map.frameCount = made->frameCount;
  MinimapLayoutAdapter layout;
  // Starting from -1 and not 0 shows that a refusal writes nothing at all, where zeros could not
  // be told from a cleared result.
  int32_t w = -1, h = -1;
  EXPECT_FALSE(layout.FrameSize(2, w, h));
  EXPECT_EQ(std::pair(w, h), std::pair(-1, -1)) << "untouched";
}

TEST_F(MinimapDialogsTest, EachListOpensItsOwnMenuAndTheRowIsKept) {
  ListPopupAdapter popups;
  const MinimapDialogs& m = GetMinimapDialogs();
  // The friend and guild lists share one menu, so code acting on that menu has to know which list
  // opened it. The channel list and the chat room lines have none and expect null.
  const struct {
    uint32_t list;
    const CGUIDialog* menu;
  } cases[] = {{kMinimapFriendList, &m.MinimapFriendMenuDialog},
               {kMinimapGuildList, &m.MinimapFriendMenuDialog},
               {kMinimapAreaList, &m.MinimapAreaMenuDialog},
               {kMessengerFriendList, &GetMessengerDialogs().FriendMenuDialog},
               {kChatRoomMemberList, &GetChatRoomDialogs().ChatRoomMemberMenuDialog},
               {kMinimapChannelList, nullptr},
               {kChatRoomLines, nullptr}};
  // Grows with each case, 3 for the friend list, 4 for the guild list and so on, so that a row
  // left over from an earlier list cannot pass for the one just stored. A list without a menu
  // ignores the store and reads back -1.
  int32_t row = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(popups.ListPopup(c.list), c.menu);
    popups.StoreListRow(c.list, row);
    EXPECT_EQ(ListPopupRow(c.list), c.menu != nullptr ? row : -1);
    ++row;
  }
  // The messenger's entry count comes from this shared state and not from the rows of the list
  // control; the minimap's friend list reports 0 whatever the count here.
  GetMessengerWindowState().FriendCount = 7;
  EXPECT_EQ(popups.ListEntryCount(kMessengerFriendList), 7) << "the friends of the last list";
  EXPECT_EQ(popups.ListEntryCount(kMinimapFriendList), 0);
  EXPECT_FALSE(popups.ListPopupAllowed(kChatRoomMemberList, u"Ann"));
}

// The messenger's friend list opens its menu on a right release only for exactly one selected
// friend among those the last list counted; rows past the count do not take part.
TEST_F(MinimapDialogsTest, RightReleasingOneSelectedFriendOpensTheMessengersFriendMenu) {
  InstallUi();
  // An id listed without a text reads as T and its number, which is how the refusal message is
  // recognised below. It has to outlive the loop, as the message is looked up on each refused
  // release.
  test::StringTableFixture strings{{1044061}};
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  ASSERT_NE(messenger, nullptr);
  CGUIListControl* friends = messenger->GetListControl(kMessengerFriendList);
  ASSERT_NE(friends, nullptr);
  messenger->SetVisible(1);
  friends->visible = 1;
  // All three rows stay in the list for every case; only the counted number of friends and the
  // selection flags change.
  for (const char16_t* name : {u"Ann", u"Bob", u"Cid"})
    ASSERT_EQ(friends->AddRow(name, 0, 0, 1), S_OK);
  const CGUIDialog& menu = GetMessengerDialogs().FriendMenuDialog;
  struct Row {
    int32_t count;
    std::vector<int32_t> selected;
    bool opens;
  };
  // With a count of 2 and rows 1 and 2 selected, row 2 is past the count, so one selected friend
  // remains and the menu opens. With a count of 0 even row 1 is out, leaving none, and with rows 0
  // and 1 out of 3 there are two; both are refused with a message.
  const Row rows[] = {{3, {1}, true}, {2, {1, 2}, true}, {0, {1}, false}, {3, {0, 1}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    GetMessengerWindowState().FriendCount = row.count;
    for (int32_t i = 0; i < 3; ++i) friends->rows[static_cast<size_t>(i)]->selectedFlag = 0;
    for (int32_t i : row.selected) friends->rows[static_cast<size_t>(i)]->selectedFlag = 1;
    // The menu and the message log outlive a pass of the loop, so both are put back before each
    // release; otherwise the second case would find the menu already open from the first.
    GetMessengerDialogs().FriendMenuDialog.SetVisible(0);
    ClearRecentSystemMessages();
    // The release is sent at 0, 0, so the row stored on success has to come from the selection
    // flags and not from a point over a row.
    friends->HandleMouse(WM_RBUTTONUP, 0, 0, 0, 0);
    EXPECT_EQ(menu.visible != 0, row.opens);
    if (row.opens) {
      EXPECT_EQ(ListPopupRow(kMessengerFriendList), 1);
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      // Fatal, as the next line reads the first message.
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T1044061");
    }
  }
}

TEST_F(MinimapDialogsTest, ReleasingAFriendRowOpensTheMenuAtTheCursorAndKeepsTheRow) {
  InstallUi();
  CGUIDialog& list_popup = GetMinimapDialogs().MinimapFriendListDialog;
  list_popup.SetVisible(1);
  CGUIListControl* friends = list_popup.GetListControl(kMinimapFriendList);
  ASSERT_NE(friends, nullptr);
  for (const char16_t* name : {u"Ann", u"Bob"}) ASSERT_EQ(friends->AddRow(name, 0, 0, 1), S_OK);
  // Brings the list's screen rectangle up to date after the popup is shown and filled; the release
  // point below is worked out from it.
  friends->UpdateRects();
  // The row kept for the menu is the list's selected index, set by hand here in place of a press
  // on the row.
  friends->selected = 1;
  // The cursor is deliberately away from the release point passed to the list: the menu must open
  // from GuiMouse, while px and py only have to fall inside the list.
  GuiMouse.x = 600;
  GuiMouse.y = 300;
  const int32_t px = friends->rcScreen.left + 20;
  const int32_t py = friends->rcScreen.top + 10;
  // The last argument packs the point as a mouse message does, y in the high word and x in the low
  // one: 100, 200 becomes 200 * 65536 + 100 = 13107300.
  friends->HandleMouse(WM_LBUTTONUP, px, py, 0, (static_cast<int64_t>(py) << 16) | px);
  const CGUIDialog& menu = GetMinimapDialogs().MinimapFriendMenuDialog;
  EXPECT_TRUE(menu.visible);
  // Centred on the cursor across and starting at it downwards, so a menu 80 wide would stand at
  // 560, 300.
  EXPECT_EQ(std::pair(menu.x, menu.y), std::pair(600 - menu.width / 2, 300));
  EXPECT_EQ(ListPopupRow(kMinimapFriendList), 1);
  EXPECT_FALSE(GetMinimapDialogs().MinimapAreaMenuDialog.visible);
}

}  // namespace
}  // namespace vaelmoor
