/*
 * Drives buttons with special behaviour through real dialogs, by sending mouse messages and
 * looking at what reaches the fakes. A press or release enters at the dialog, or at GUIManager
 * where windows overlap, is passed to the button under the mouse, and may call a port, move a
 * window, open a popup or add a notice. Events() records the clicks reported to the dialog
 * callback, so a test can tell an action that also clicks from one that swallows the click. Bag
 * extension tests add an inventory and a choice window to the same fixture.
 */
#include "gui/button_actions.h"

#include <vector>

#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "support/card_album_port_fake.h"
#include "support/chat_window_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/field_request_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::Events;

// A button of known size in its own dialog; presses and releases go through the dialog.
class ButtonActionTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The popup dialog is built here because the refusal test reads its text control afterwards;
    // its background sprite is filled in first.
    test::MakeSprite(GlobalSpriteTable()[kMessageBackgroundSlot], {{200, 100}, {201, 101}}, &calls_,
                     &releases_);
    BuildSystemMessageDialog(&test::RecordEvent);
    // The toolkit's reset put the null ports back over the fixture's fakes.
    SetFieldRequestPort(&field_);
    SetFeatureWindowPort(&features_);
  }

  // Adds a 20 by 20 button, by default covering 10 to 30 in both directions inside its dialog, so
  // a click 5 pixels in from the corner hits it. Refresh runs after the size is set. The dialog
  // hands out the pointer, so use the reference only while the dialog lives.
  CGUIButton& Button(CGUIDialog& d, uint32_t id, int32_t x = 10, int32_t y = 10) {
    CGUIButton* b = nullptr;
    d.AddButton(id, x, y, &sprite_, 0, 1, &b);
    b->SetSize(20, 20);
    d.Refresh();
    return *b;
  }
  // Coordinates are screen coordinates: for a dialog not at the origin, add its position to the
  // button's.
  void Press(CGUIDialog& d, int32_t x, int32_t y) {
    d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(x, y));
  }
  void Release(CGUIDialog& d, int32_t x, int32_t y) {
    d.MsgProc(nullptr, WM_LBUTTONUP, 0, test::Pt(x, y));
  }
  void Click(CGUIDialog& d, int32_t x, int32_t y) {
    Press(d, x, y);
    Release(d, x, y);
  }

  jSprite sprite_;
  // Ids in the first list read back as "T" plus the id, which lets tests recognise a message; the
  // second list gives an exact text.
  test::StringTableFixture strings_{{1065215, 1020032, 1020059, 1010141, 110900, 110902},
                                    {{110012, "bag %s %d %n"}}};
  test::FieldRequestPortFake field_;
  test::FeatureWindowPortFake features_;
};

TEST_F(ButtonActionTest, TheWarButtonInTheWarMovesTheFirstWindowAndAsksForItWhenHidden) {
  CGUIDialog& first = Dialog(71018, 40, 50, 100, 100);
  CGUIDialog& second = Dialog(70978, 300, 200, 100, 100);
  first.visible = 0;
  features_.firstWarWindow = &first;
  features_.secondWarWindow = &second;
  features_.warState = 1;
  CGUIDialog& bar = Dialog(71500, 0, 0, 100, 100);
  Button(bar, 71019);
  Click(bar, 15, 15);
  // The number sent names the window wanted: 1 for the first, 0 for the second. The request goes
  // out because the first window is hidden.
  EXPECT_EQ(field_.chaosWarRequests, std::vector<uint32_t>{1});
  // The first window takes over the second one's position, and its hit rectangle must move with
  // it.
  EXPECT_EQ(first.x, 300);
  EXPECT_EQ(first.y, 200);
  EXPECT_EQ(first.rect.left, 300);
  // The press does not take the general frame, and the release still reports the click.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, 71019u);

  // Already shown: moved, nothing asked.
  first.visible = 1;
  first.SetLocation(0, 0);
  Click(bar, 15, 15);
  EXPECT_EQ(field_.chaosWarRequests.size(), 1u);
  EXPECT_EQ(first.x, 300);
}

TEST_F(ButtonActionTest, TheWarButtonOutsideTheWarRefusesWithAPopupAndStillClicks) {
  CGUIDialog& bar = Dialog(71500, 0, 0, 100, 100);
  Button(bar, 71019);
  Click(bar, 15, 15);
  EXPECT_TRUE(field_.chaosWarRequests.empty());
  // The refusal shows a popup and sends no request, but the button still reports its click on
  // release.
  EXPECT_EQ(CurrentMessageBoxKind, kPlainNoticeKind);
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"T1065215");
  EXPECT_EQ(Events().size(), 1u);
}

// The mirror case: the second window moves to the first one's place, 40, 50. No war state is set
// here, so this button does not depend on it as 71019 does.
TEST_F(ButtonActionTest, TheSecondWarButtonAsksForTheSecondWindow) {
  CGUIDialog& first = Dialog(71018, 40, 50, 100, 100);
  CGUIDialog& second = Dialog(70978, 300, 200, 100, 100);
  second.visible = 0;
  features_.firstWarWindow = &first;
  features_.secondWarWindow = &second;
  CGUIDialog& bar = Dialog(71500, 0, 0, 100, 100);
  Button(bar, 70979);
  Click(bar, 15, 15);
  EXPECT_EQ(field_.chaosWarRequests, std::vector<uint32_t>{0});
  EXPECT_EQ(second.x, 40);
  EXPECT_EQ(second.y, 50);
}

TEST_F(ButtonActionTest, TwoPressesOfTheCountdownButtonWithin2400FramesSendOnce) {
  CGUIDialog& bar = Dialog(71500, 0, 0, 100, 100);
  // The countdown runs in the drawing code, so the button needs a sprite with frames before the
  // dialog can be rendered.
  test::MakeSprite(sprite_, {{20, 20}, {20, 20}, {20, 20}}, &calls_, &releases_);
  CGUIButton& b = Button(bar, 71020);
  Click(bar, 15, 15);
  EXPECT_EQ(field_.chaosWarRequests, std::vector<uint32_t>{1});
  EXPECT_EQ(b.countdown, 2400);
  for (int i = 0; i < 2399; ++i) bar.OnRender();  // the drawing counts the countdown down
  // After 2399 draws the countdown stands at 1, so this click is still swallowed; one more draw
  // brings it to 0 and frees the button.
  Click(bar, 15, 15);
  EXPECT_EQ(field_.chaosWarRequests.size(), 1u);
  bar.OnRender();
  EXPECT_EQ(b.countdown, 0);
  EXPECT_EQ(b.countdownActive, 0);
  Click(bar, 15, 15);
  EXPECT_EQ(field_.chaosWarRequests, (std::vector<uint32_t>{1, 1}));
}

TEST_F(ButtonActionTest, ThePetButtonRefusesDuringTheCooldownAndAsksOtherwise) {
  test::OwnStatePortFake own;
  CGUIDialog& bar = Dialog(kPetBarDialogId, 0, 0, 100, 100);
  Button(bar, kPetBarFusionButton);
  // A nonzero cooldown answers with a notice line, not a popup, so the message box kind stays at
  // -1. With the cooldown at 0 the press opens the question popup instead.
  own.petActionCooldown = 400;
  Click(bar, 15, 15);
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1020032");
  EXPECT_EQ(test::NoticeRecords()[0].life, 1600);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  own.petActionCooldown = 0;
  Click(bar, 15, 15);
  EXPECT_EQ(CurrentMessageBoxKind, 70609);
  EXPECT_EQ(Events().size(), 2u);  // the refused press still clicks on release
}

TEST_F(ButtonActionTest, TheBoardThrowHitsExactlyWithinTargetToTargetPlusFive) {
  CGUIDialog& board = Dialog(kYutNoriBoardDialogId, 100, 0, 400, 100);
  Button(board, kYutNoriThrowButton);
  features_.boardGame = true;
  features_.boardTarget = 600;
  // The cases sit on both sides of each edge: for target 600 the gauge values 24 to 29 hit, both
  // ends included, while 23 and 30 miss.
  struct Case {
    int32_t gauge;
    uint8_t hit;
  };
  for (Case c : {Case{23, 0}, Case{24, 1}, Case{29, 1}, Case{30, 0}}) {
    features_.boardGauge = c.gauge;
    // The board starts at x = 100 and the button at 10 inside it, so x = 115 hits it. The press
    // only marks the throw as held; the hit is judged on release.
    Press(board, 115, 15);
    EXPECT_EQ(features_.throwHeld, 1);
    Release(board, 115, 15);
    EXPECT_EQ(features_.throwHeld, 0);
    EXPECT_EQ(features_.throwReleased, 1);
    EXPECT_EQ(features_.throwHit, c.hit) << c.gauge;
  }
}

TEST_F(ButtonActionTest, CardAlbumReleasesGoToTheAlbumWithoutAClick) {
  test::CardAlbumPortFake album;
  CGUIDialog& d = Dialog(kCharacterInfoDialogId, 0, 0, 200, 200);
  Button(d, kCharacterInfoAlbumUpButton);
  Button(d, kSeanceMixWindow, 50, 10);
  Click(d, 15, 15);
  // The dialog's own forwards of the press and the release, and the release itself.
  ASSERT_EQ(album.calls.size(), 3u);
  // On release the button's own call comes before the dialog's forward, so the album sees dialog,
  // button, dialog. Code that relies on this order would notice a swap.
  EXPECT_EQ(album.calls[0].id, kCharacterInfoDialogId);
  EXPECT_EQ(album.calls[1].id, kCharacterInfoAlbumUpButton);
  EXPECT_EQ(album.calls[1].message, static_cast<uint32_t>(WM_LBUTTONUP));
  EXPECT_EQ(album.calls[2].id, kCharacterInfoDialogId);
  EXPECT_TRUE(Events().empty());
  Click(d, 55, 15);  // 70553 is no album control
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, kSeanceMixWindow);
}

TEST_F(ButtonActionTest, SoulWarriorReleasesRefreshTheWindowAndClick) {
  CGUIDialog& d = Dialog(kSoulIconDialogId, 0, 0, 200, 200);
  Button(d, kSoulListUpButton);
  Click(d, 15, 15);
  ASSERT_FALSE(features_.musaCalls.empty());
  // Only the last call is checked, because the release must be the final thing the window hears.
  // Unlike the album controls, this button also reports a click.
  EXPECT_EQ(features_.musaCalls.back().id, kSoulListUpButton);
  EXPECT_EQ(features_.musaCalls.back().message, static_cast<uint32_t>(WM_LBUTTONUP));
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(ButtonActionTest, DraggingTheChatHandleResizesByWholeRowsAndKeepsTheRest) {
  test::ChatWindowPortFake chat;
  CGUIDialog& window = Dialog(kChatWindowDialogId, 0, 300, 300, 200);
  CGUIListBox* list = nullptr;
  window.AddListBox(kChatList, 0, 20, 200, 100, nullptr, 0, 0, &list);
  list->rowHeight = 16;
  CGUIButton& handle = Button(window, kChatSizeHandle, 0, 0);
  // The drag measures movement between noted mouse positions, so a position is noted before each
  // message; the point in the message alone does not drive it.
  NoteMousePosition(5, 305);
  Press(window, 5, 305);
  EXPECT_EQ(ChatResizeDragActive, 1);
  EXPECT_EQ(GuiMouseCaptured, 1);
  // The drag's moves reach the handle wherever the mouse is.
  NoteMousePosition(5, 265);  // 40 pixels up: 2.5 rows
  EXPECT_FALSE(handle.HandleMouse(WM_MOUSEMOVE, 5, 265, 0, test::Pt(5, 265)));
  ASSERT_EQ(chat.resizes.size(), 1u);
  // Moving up 40 pixels with rows of 16 gives two whole rows, 32, and the remaining 8 wait in the
  // accumulator for the next move. Up is positive and makes the window taller.
  EXPECT_EQ(chat.resizes[0], 32);
  EXPECT_EQ(ChatResizeAccumulator, 8);
  Press(window, 5, 305);  // a new press on the handle starts from nothing
  EXPECT_EQ(ChatResizeAccumulator, 0);
}

// Through the manager: once the handle is pressed, a move over another window still resizes the
// chat window, and the window under the mouse gets nothing.
TEST_F(ButtonActionTest, TheChatHandlesDragFollowsTheMouseOverAnotherWindow) {
  test::ChatWindowPortFake chat;
  CGUIDialog& window = Dialog(kChatWindowDialogId, 0, 300, 300, 200);
  CGUIListBox* list = nullptr;
  window.AddListBox(kChatList, 0, 20, 200, 100, nullptr, 0, 0, &list);
  list->rowHeight = 16;
  Button(window, kChatSizeHandle, 0, 0);
  CGUIDialog& other = Dialog(70001, 0, 100, 300, 150);
  // This button covers y 230 to 250 on the screen, so the move to 240 below is right over it and
  // would hover it if the drag did not keep the mouse.
  CGUIButton& under = Button(other, 70002, 0, 130);
  NoteMousePosition(5, 305);
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(5, 305));
  ASSERT_EQ(ChatResizeDragActive, 1);
  // The other window on top again (a press on it would raise it).
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&other));
  GUIManager.dialogList.Add(&other);
  ASSERT_EQ(GUIManager.TopDialog(), &other);
  NoteMousePosition(5, 240);  // 65 pixels up, over the other window's button
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, MK_LBUTTON, test::Pt(5, 240));
  ASSERT_EQ(chat.resizes.size(), 1u);
  // 65 pixels make four rows of 16, which is 64, with 1 pixel left over.
  EXPECT_EQ(chat.resizes[0], 64);
  EXPECT_EQ(under.mouseOver, 0) << "the window under the mouse is not hovered";
}

// The bar ends at y = 100 and the chat window starts at 105, which counts as docked. Growing
// upwards is then refused, though shrinking still works.
TEST_F(ButtonActionTest, TheChatWindowDockedUnderTheTopBarCannotGrowButShrinks) {
  test::ChatWindowPortFake chat;
  Dialog(kGameInfoTabDialogId, 0, 0, 300, 100);
  CGUIDialog& window = Dialog(kChatWindowDialogId, 0, 105, 300, 200);
  CGUIListBox* list = nullptr;
  window.AddListBox(kChatList, 0, 20, 200, 100, nullptr, 0, 0, &list);
  list->rowHeight = 10;
  CGUIButton& handle = Button(window, kChatSizeHandle, 0, 0);
  NoteMousePosition(5, 110);
  Press(window, 5, 110);
  // 30 pixels up would be three rows of 10, but no resize may be sent.
  NoteMousePosition(5, 80);
  handle.HandleMouse(WM_MOUSEMOVE, 5, 80, 0, test::Pt(5, 80));
  EXPECT_TRUE(chat.resizes.empty());
  // Drops whatever the refused drag left behind, so that the next move is measured on its own.
  ChatResizeAccumulator = 0;
  // Two positions are noted because a step runs from the previous one to the current one. Without
  // the first, the step would start at 80 and be 55 pixels down instead of 25.
  NoteMousePosition(5, 110);
  NoteMousePosition(5, 135);
  handle.HandleMouse(WM_MOUSEMOVE, 5, 135, 0, test::Pt(5, 135));
  ASSERT_EQ(chat.resizes.size(), 1u);
  // 25 pixels down are two whole rows of 10, sent as a negative amount.
  EXPECT_EQ(chat.resizes[0], -20);
}

// The bag extension choices of control 11048.
class BagExtensionTest : public ButtonActionTest {
 protected:
  // The inventory gets its grid, five pocket tabs and the extend button, which covers x 100 to 120
  // and y 10 to 30, so tests click at 105, 15. The tabs start unchecked, which the test without a
  // checked tab relies on. The choice window starts hidden.
  void SetUp() override {
    ButtonActionTest::SetUp();
    inventory_ = &Dialog(kInventoryDialogId, 0, 0, 300, 400);
    inventory_->AddInvenListBox(kInventoryGrid, 10, 40, 37, 37, 6, 8, &list_);
    for (uint32_t id = kInventoryPocket1Tab; id <= kInventoryPocket5Tab; ++id)
      inventory_->AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    Button(*inventory_, kInventoryExtendButton, 100, 10);
    choices_ = &Dialog(kInventoryExpandDialogId, 400, 0, 200, 400);
    choices_->visible = 0;
    for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
      choices_->AddRadioButton(id, 2, 0, 0, nullptr, 0, 1, 1, nullptr);
    choices_->AddStatic(kInventoryExpandLabel, 0, 0, nullptr, 0, 1, nullptr);
    choices_->AddStatic(kInventoryExpandMarker, 5, 0, nullptr, 0, 1, nullptr);
  }
  // Lists visible options in id order. It reads the flag of each option, not of the window, so it
  // still reports options after the window has been closed.
  std::vector<uint32_t> Shown() const {
    std::vector<uint32_t> shown;
    for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
      if (choices_->GetRadioButton(id)->visible) shown.push_back(id);
    return shown;
  }

  CGUIDialog* inventory_ = nullptr;
  CGUIDialog* choices_ = nullptr;
  CGUIInvenListBox* list_ = nullptr;
};

TEST_F(BagExtensionTest, TheLevelOfTheCheckedTabChoosesTheChoicesAndTheTextFormatIsChecked) {
  // Tab indexes start at 0, so pocket 3 is tab 2. The grid holds a separate extension level per
  // tab, and the level set below applies to this one.
  inventory_->GetRadioButton(kInventoryPocket3Tab)->checked = 1;  // tab 2
  list_->SetPocketExtension(2, 3);
  Click(*inventory_, 105, 15);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(choices_->visible, 1);
  EXPECT_EQ(choices_->focus, 1);
  // At level 3 two options appear: the plain one and the item one, each three places into its
  // group.
  EXPECT_EQ(Shown(), (std::vector<uint32_t>{kInventoryExpandFirstOption + 3,
                                            kInventoryExpandFirstItemOption + 3}));
  for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
    EXPECT_EQ(choices_->GetRadioButton(id)->checked, 0);
  // The table's text is a format: the tab's name fills %s, the conversions without an argument
  // print as they are.
  EXPECT_EQ(std::u16string(choices_->GetStatic(kInventoryExpandLabel)->text), u"bag T110902 %d %n");
  // The marker moves 23 pixels per level from a base of 155, so level 3 gives 224.
  EXPECT_EQ(choices_->GetStatic(kInventoryExpandMarker)->y, 3 * 23 + 155);
  EXPECT_EQ(choices_->GetStatic(kInventoryExpandMarker)->visible, 1);

  list_->SetPocketExtension(2, 6);
  Click(*inventory_, 105, 15);  // toggles the window away again
  EXPECT_EQ(choices_->visible, 0);
  // The click refreshes the options before it hides the window, so level 6 shows in the flags: the
  // second multi-item option alone.
  EXPECT_EQ(Shown(), (std::vector<uint32_t>{kInventoryExpandFirstMultiItemOption + 1}));
}

TEST_F(BagExtensionTest, NoCheckedTabReadsAsTabMinusOneWithoutLevelOrName) {
  Click(*inventory_, 105, 15);
  EXPECT_TRUE(Shown().empty());
  // The name is empty, which leaves two spaces in a row where %s stood.
  EXPECT_EQ(std::u16string(choices_->GetStatic(kInventoryExpandLabel)->text), u"bag  %d %n");
  // With no tab the level reads as -1, so the marker lands one step above the base, at 132.
  EXPECT_EQ(choices_->GetStatic(kInventoryExpandMarker)->y, -23 + 155);
  // An index outside the tabs, below or above, answers -1 rather than reading past the stored
  // levels.
  EXPECT_EQ(list_->GetPocketExtension(-1), -1);
  EXPECT_EQ(list_->GetPocketExtension(9), -1);
}

TEST_F(BagExtensionTest, OnTheRefusedStagesANoticeAndNothingElse) {
  test::MapLocationPortFake map;
  map.theme = 102;
  map.stage = 55;
  // At this theme and stage the press ends after the notice: the choice window stays hidden and no
  // click is reported.
  Click(*inventory_, 105, 15);
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1010141");
  EXPECT_EQ(choices_->visible, 0);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace vaelmoor
