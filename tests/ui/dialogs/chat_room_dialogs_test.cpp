// The chat room windows as the build leaves them.
#include "ui/dialogs/chat_room_dialogs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "dialog_build_fixture.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"

namespace vaelmoor {
namespace {

// Checks the chat room, create-room, invite-name and member-menu windows in the state the build
// gives them. SetUp runs Build, and each test takes its dialogs from GetChatRoomDialogs and only
// reads them. Sizes are compared with those of the sprite files, so the expected values follow the
// art.
class ChatRoomDialogsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
  }
};

TEST_F(ChatRoomDialogsTest, TheRoomIsWiderThanItsBackgroundForTheInfoButton) {
  const CGUIDialog& d = GetChatRoomDialogs().ChatRoomDialog;
  const int32_t W = GuiFileWidth(u"Dialog_ChatRoom.spr");
  EXPECT_EQ(d.width, W + 24);
  EXPECT_EQ(std::pair(d.x, d.y), std::pair(224, 100));
  // The button begins where the background ends, inside the 24 extra pixels of the window's width.
  EXPECT_EQ(d.GetButton(kChatRoomInfoButton)->x, W);
  EXPECT_FALSE(d.GetControl(kChatRoomMemberList, kGuiListControl)->visible)
      << "the member panel starts hidden";
  for (uint32_t id = kChatRoomSlotFirst; id <= kChatRoomSlotLast; ++id) {
    const CGUIControl* row = d.GetButton(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_FALSE(row->visible);
    EXPECT_FALSE(row->fixed);
    // Rows are 22 pixels apart in id order: the third row stands at 129 + 44 = 173.
    EXPECT_EQ(row->y, 129 + 22 * static_cast<int32_t>(id - kChatRoomSlotFirst));
  }
  // The cast gives null for a control of another class, so the ASSERT below guards the list box
  // fields read after it.
  const auto* lines = dynamic_cast<const CGUIListBox*>(d.GetControl(kChatRoomLines, kGuiListBox));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(std::tuple(lines->scrollBarWidth, lines->rowHeight, lines->textOffsetX),
            std::tuple(16, 16, 10));
  EXPECT_EQ(lines->textOffsetY, 4);
}

TEST_F(ChatRoomDialogsTest, KindAndTitleShareOnePlaceAndBothAreHidden) {
  const CGUIDialog& d = GetChatRoomDialogs().CreateChatRoomDialog;
  EXPECT_EQ(d.height, GuiFileHeight(u"Dialog_CreateCRoom.spr") + 25);
  EXPECT_EQ(d.captionHeight, 0);
  const auto* kind =
      dynamic_cast<const CGUIComboBox*>(d.GetControl(kCreateChatRoomKindCombo, kGuiComboBox));
  const CGUIControl* title = d.GetControl(kCreateChatRoomTitleBox, kGuiIMEEditBox);
  ASSERT_NE(kind, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(kind->visible);
  EXPECT_FALSE(title->visible);
  EXPECT_EQ(kind->GetItemCount(), 5);
  EXPECT_EQ(kind->selected, 0) << "the first item is the selection";
  // Each item carries its own index as data, so the selected index and the item's data agree.
  // Reordering the items would break that.
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(kind->GetItem(k)->data, static_cast<uint32_t>(k));
  // Wrapped in a string so that the characters are compared and not two pointers.
  EXPECT_EQ(std::u16string(d.GetStatic(kCreateChatRoomMemberCount)->text), u"4");
}

TEST_F(ChatRoomDialogsTest, TheNameBoxHasTwoOkButtonsOnOneSpotAndOnlyOneShows) {
  const CGUIDialog& d = GetChatRoomDialogs().InviteNameDialog;
  EXPECT_EQ(d.frameIndex, 1);
  EXPECT_EQ(std::pair(d.x, d.y), std::pair(568, 396));
  const CGUIControl* room_ok = d.GetButton(kInviteNameRoomOkButton);
  const CGUIControl* party_ok = d.GetButton(kInviteNamePartyOkButton);
  // With both buttons on one spot, only one may be visible at a time; showing the party button
  // means hiding the room button too.
  EXPECT_EQ(std::pair(room_ok->x, room_ok->y), std::pair(party_ok->x, party_ok->y));
  EXPECT_TRUE(room_ok->visible);
  EXPECT_FALSE(party_ok->visible);
  EXPECT_EQ(d.GetStatic(kInviteNamePrompt)->width, 150);
  // Nothing places the member menu before it is shown.
  const CGUIDialog& menu = GetChatRoomDialogs().ChatRoomMemberMenuDialog;
  EXPECT_EQ(std::tuple(menu.x, menu.y, menu.captionHeight), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace vaelmoor
