// The chat area as the loading chapter builds it: the chat window with its input line and list
// at the bottom-left corner, the filter bar over it and the hidden target menu.
#include "ui/chat_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "resources/ui_sprite_loaders.h"
#include "support/sized_sprite.h"
#include "ui/dialogs/chat_window.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBackgroundW = 420, kBackgroundH = 30;  // slot 2
constexpr int32_t kHandleH = 6;                           // slot 4, frame 1
constexpr int32_t kMenuW = 60, kMenuH = 110;              // slot 7

// Fills three sprite slots with frames of known size, because the chat layout is worked out from
// its sprites. The sprite table, the resolution and the GUI state are global, so TearDown restores
// or clears them.
class ChatDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    // The resolution is saved and pinned to 0, so the screen size stays the same whatever ran
    // before.
    saved_resolution_ = ResolutionIndex;
    ResolutionIndex = 0;
    Give(2, {{kBackgroundW, kBackgroundH}});
    // Two frames of different height show which one the layout uses: with frame 1 the list starts
    // at 6 + 21 = 27, with frame 0 it would start at 31.
    Give(4, {{20, 10}, {20, kHandleH}});
    Give(7, {{kMenuW, kMenuH}});
  }
  void TearDown() override {
    // The dialogs go first, and then the frames they were laid out from.
    ResetUiState();
    for (int32_t slot : {2, 4, 7}) {
      // Frames and count are cleared together, so the slot does not claim frames it no longer has.
      GlobalSpriteTable()[static_cast<size_t>(slot)].frames.reset();
      GlobalSpriteTable()[static_cast<size_t>(slot)].frameCount = 0;
    }
    ResolutionIndex = saved_resolution_;
    ResetGuiState();
  }
  // Moves the frames out of the helper's sprite into the global slot, which then owns them, and
  // marks the images as loaded.
  static void Give(int32_t slot, const std::vector<std::pair<int, int>>& frames) {
    auto made = test::FramesOfSize(frames);
    jSprite& s = GlobalSpriteTable()[static_cast<size_t>(slot)];
    s.frames = std::move(made->frames);
    s.frameCount = made->frameCount;
    s.imagesLoaded = 1;
  }
  static bool InHudList(const CGUIDialog* d) {
    for (int32_t i = 0; i < GUIManager.hudList.GetSize(); ++i)
      if (GUIManager.hudList.GetAt(i) == d) return true;
    return false;
  }

  int32_t saved_resolution_ = 0;
};

TEST_F(ChatDialogsTest, TheChatWindowSitsAtTheBottomLeftWithItsInputLineInsideIt) {
  GetChatDialogs().BuildChatDialogs();
  CGUIDialog* window = FindDialog(kChatWindowDialogId);
  // Compares addresses: the lookup by id must give the very object the accessor returns, not
  // merely a dialog with the same id.
  ASSERT_EQ(window, &GetChatDialogs().Window()) << "found by its id";
  EXPECT_TRUE(InHudList(window));
  EXPECT_EQ(window->visible, 1);
  EXPECT_EQ(window->width, kBackgroundW);
  // The default layout: a 45-pixel list of two blank rows over the input line's background.
  auto* list = static_cast<CGUIListBox*>(window->GetControl(kChatList, kGuiListBox));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->height, 45);
  EXPECT_EQ(list->y, kHandleH + 21);
  EXPECT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(list->rowHeight, 16);
  const CGUIControl* back = window->GetControlById(kChatInputBack);
  ASSERT_NE(back, nullptr);
  // The background starts at 45 + 6 + 9 = 60 and is 30 high, so it ends at 90, inside the window
  // height of 45 + 30 + 6 + 10 = 91.
  EXPECT_EQ(back->y, 45 + kHandleH + 9);
  EXPECT_EQ(window->height, 45 + kBackgroundH + kHandleH + 10);
  EXPECT_EQ(window->x, 0);
  EXPECT_EQ(window->y + window->height, GetScreenHeight()) << "on the screen's bottom edge";
  const auto* line =
      static_cast<CGUIIMEEditBox*>(window->GetControl(kChatInputLine, kGuiIMEEditBox));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x, back->x + 87);
  // That puts the line at 60 + 5 = 65 within the window, which is 26 pixels above the bottom of
  // the screen.
  EXPECT_EQ(line->y, back->y + 5);
  EXPECT_EQ(line->fixed, 1);
  EXPECT_LT(window->y + line->y, GetScreenHeight()) << "the input line shows on the screen";
  EXPECT_EQ(window->GetControlById(kChatTargetButton)->y, window->height - 23);
  EXPECT_EQ(window->GetControlById(kChatSizeHandle)->width, 402);
}

TEST_F(ChatDialogsTest, TheFilterBarLiesOverTheWindowAndTheTargetMenuWaitsHidden) {
  GetChatDialogs().BuildChatDialogs();
  const CGUIDialog& window = GetChatDialogs().Window();
  const CGUIDialog* bar = FindDialog(kChatFilterBarDialogId);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->visible, 1);
  EXPECT_EQ(bar->y, window.y);
  // The loop relies on the filter ids being consecutive and includes both ends.
  for (uint32_t id = kChatFilterFirstBox; id <= kChatAlwaysShownBox; ++id)
    EXPECT_NE(bar->GetControlById(id), nullptr) << id;
  const CGUIDialog* menu = FindDialog(kChatTargetMenuDialogId);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->visible, 0);
  EXPECT_EQ(menu->height, kMenuH + 13);
  EXPECT_EQ(menu->x, 6) << "above the target button";
  // The menu is 110 + 13 = 123 high, so its top is 143 pixels and its bottom 20 pixels above the
  // screen's lower edge.
  EXPECT_EQ(menu->y, GetScreenHeight() + 10 - kBackgroundH - menu->height);
  for (uint32_t id = kChatTargetTab1; id <= kChatTargetTab6; ++id)
    EXPECT_NE(menu->GetControlById(id), nullptr) << id;
}

TEST_F(ChatDialogsTest, ASecondBuildAddsNothingAndTheResetEmptiesTheManager) {
  GetChatDialogs().BuildChatDialogs();
  // The counts after the first build are the baseline; a second build that added its dialogs or
  // controls again would raise them.
  const int32_t dialogs = GUIManager.hudList.GetSize();
  const int32_t controls = GetChatDialogs().Window().controls.GetSize();
  GetChatDialogs().BuildChatDialogs();
  EXPECT_EQ(GUIManager.hudList.GetSize(), dialogs);
  EXPECT_EQ(GetChatDialogs().Window().controls.GetSize(), controls);
  ResetUiState();
  EXPECT_EQ(FindDialog(kChatWindowDialogId), nullptr);
  // The window object itself survives the reset and can still be reached through the accessor;
  // what goes is its controls and its place in the manager.
  EXPECT_EQ(GetChatDialogs().Window().controls.GetSize(), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The stage's start drops a blank first chat line, but never the only line of the list.
TEST_F(ChatDialogsTest, TheStagesStartDropsABlankFirstChatLine) {
  GetChatDialogs().BuildChatDialogs();
  auto* list =
      static_cast<CGUIListBox*>(GetChatDialogs().Window().GetControl(kChatList, kGuiListBox));
  ASSERT_NE(list, nullptr);
  while (list->GetItemCount() > 0) list->RemoveItem(0);
  // The build leaves two blank rows, so the list was emptied above to start from exactly one.
  list->AddItem(u"", 0xFFFFFFFF, 0);
  ActiveChatWindow().ResetFade();
  EXPECT_EQ(list->GetItemCount(), 1) << "a list of one line keeps it";
  // Now the blank row has a successor and may go: blank and hello become hello alone.
  list->AddItem(u"hello", 0xFFFFFFFF, 0);
  ActiveChatWindow().ResetFade();
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(list->GetItem(0)->text), u"hello");
  list->AddItem(u"again", 0xFFFFFFFF, 0);
  // Calls the dropping step directly, without ResetFade, on a list whose first row is hello.
  GetChatDialogs().DropLeadingBlankChatLine(kChatList);
  EXPECT_EQ(list->GetItemCount(), 2) << "a first line with text stays";
  GetChatDialogs().DropLeadingBlankChatLine(20099);  // no such list
  EXPECT_EQ(list->GetItemCount(), 2);
}

}  // namespace
}  // namespace vaelmoor
