// A press on the letter bell: the bell hides, the received letters are asked for, and the
// letter window opens on its received-letters page through the installed page.
#include "ui/events/letter_bell_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "messenger_case_fixture.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "platform/rect.h"
#include "stage/letter_bell.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor::test {
namespace {

// Presses the letter bell at a real screen point and follows the effects into the messenger window
// and the requests sent. SetUp builds a one-frame bell, places it near the bottom of the screen
// and takes the hit point from its draw box, so the tests depend on the bell being started and
// positioned first. The information window is built and listed too, because opening the messenger
// goes through its button. The tests then compare the page number, the controls' visibility and
// the request ids.
class LetterBellPageTest : public MessengerCaseTest {
 protected:
  void SetUp() override {
    MessengerCaseTest::SetUp();
    BuildInformationWindowDialog();
    GUIManager.dialogList.Add(&GetMenuDialogs().InformationWindowDialog);
    GUIManager.dialogList.Add(&Window());
    motions_ = MakeMotionSet({{u"rest", {Frame(3)}}});
    sprite_ = MakeSprite({{20, 16}}, &draws_);
    bell_.sprite = sprite_.get();
    bell_.motionSet = motions_.get();
    StartLetterBell(&bell_);
    bell_.SetPos(312.0, GetScreenHeight() - 35.0);
    Rect box;
    ASSERT_TRUE(bell_.GetDrawBox(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, &box));
    // The middle of the draw box is used rather than the bell's position, so the press lands on
    // the sprite wherever its frame is drawn relative to that position.
    hit_x_ = (box.left + box.right) / 2;
    hit_y_ = (box.top + box.bottom) / 2;
    Requests();  // what the links sent while the fixture connected
  }
  void TearDown() override {
    // The list is emptied first, then the messenger window is hidden and the information window
    // loses its controls. Both windows outlive the test, so a visible window or old controls would
    // otherwise reach the next one.
    GUIManager.dialogList.RemoveAll();
    Window().SetVisible(0);
    GetMenuDialogs().InformationWindowDialog.RemoveAllControls();
    MessengerCaseTest::TearDown();
  }
  // Returns 255 for a control that does not exist, which keeps it apart from 0 for a hidden one. A
  // check for 0 therefore also proves that the control is there.
  static uint8_t ShownOf(uint32_t id) {
    const CGUIControl* c = Window().GetControlById(id);
    return c != nullptr ? c->visible : 255;
  }
  // Counts the messages whose first two bytes, read as a little-endian number, equal the id.
  static int32_t Ids(uint16_t id, const std::vector<std::vector<uint8_t>>& sent) {
    int32_t n = 0;
    for (const auto& m : sent) n += GetLe16(m.data()) == id ? 1 : 0;
    return n;
  }

  std::vector<DrawCall> draws_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
  jObject bell_;
  int32_t hit_x_ = 0, hit_y_ = 0;
};

TEST_F(LetterBellPageTest, APressBesideTheBellOrOnAHiddenBellDoesNothing) {
  // The sprite is 20 wide, so 200 to the right of its middle is well outside the box.
  EXPECT_FALSE(PressLetterBell(&bell_, hit_x_ + 200, hit_y_));
  bell_.SetVisible(0);
  EXPECT_FALSE(PressLetterBell(&bell_, hit_x_, hit_y_));
  EXPECT_FALSE(PressLetterBell(nullptr, hit_x_, hit_y_));
  EXPECT_EQ(Ids(3900, Requests()), 0);
  EXPECT_EQ(Window().visible, 0);
}

TEST_F(LetterBellPageTest, ThePressHidesTheBellAsksForTheLettersAndOpensTheReceivedPage) {
  CGUIListControl* received = Window().GetListControl(kMessengerReceivedLetterList);
  ASSERT_NE(received, nullptr);
  // Four rows are put in before the press because the row buttons checked at the end follow the
  // number of letters in the list.
  for (int32_t k = 0; k < 4; ++k) received->AddRow(u"row", 0xFFFFFFFFu, 0, 0);
  ASSERT_TRUE(PressLetterBell(&bell_, hit_x_, hit_y_));
  EXPECT_EQ(bell_.IsVisible(), 0);
  const auto sent = Requests();
  int32_t letters = 0;
  for (const auto& m : sent) {
    if (GetLe16(m.data()) != 3900) continue;
    ++letters;
    // Byte 2 is the first one after the two-byte id, so the message needs at least three bytes
    // before it is read.
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m[2], 0) << "the received box";
  }
  EXPECT_EQ(letters, 1);
  EXPECT_EQ(Ids(3600, sent), 1) << "the messenger button opened the window";
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(MessengerPage(Window()), 3);
  for (uint32_t id : {kMessengerFriendList, kMessengerPartyList, kMessengerSentLetterList,
                      kMessengerCheckedList, kMessengerRoomList})
    EXPECT_EQ(ShownOf(id), 0) << id;
  EXPECT_EQ(ShownOf(kMessengerReceivedLetterList), 1);
  // The friends page's buttons are gone; the letter page's are there.
  EXPECT_EQ(Window().GetControlById(kMessengerWhisperButton), nullptr);
  for (uint32_t id :
       {kMessengerLetterWriteTab, kMessengerReceivedLettersTab, kMessengerSentLettersTab,
        kMessengerLetterDeleteAllButton, kMessengerLetterDeleteButton, kMessengerLetterReplyButton,
        kMessengerLetterText})
    EXPECT_NE(Window().GetControlById(id), nullptr) << id;
  const CGUIControl* remove = Window().GetControlById(kMessengerLetterDeleteButton);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->x, 178);
  const CGUIRadioButton* tab = Window().GetRadioButton(kMessengerReceivedLettersTab);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->checked, 1);
  // Four letters from the first shown row: buttons 0 to 3 show, the rest stay hidden.
  for (uint32_t k = 0; k < 10; ++k)
    EXPECT_EQ(ShownOf(kMessengerReceivedItemRowFirst + k), k < 4 ? 1 : 0) << "row button " << k;
  // These controls may be missing (255) or hidden (0); either is accepted, and only a visible one
  // fails.
  for (uint32_t id : {kMessengerMasterCounterA, kMessengerMasterCounterB, kMessengerFollowerList,
                      kMessengerGraduateList})
    EXPECT_NE(ShownOf(id), 1) << id;
}

TEST_F(LetterBellPageTest, AnOpenWindowStaysOpenAndOnlyChangesPage) {
  Window().SetVisible(1);
  // The page is set to 0 through the returned reference, so the 3 expected below can only come
  // from the press.
  MessengerPage(Window()) = 0;
  ASSERT_TRUE(PressLetterBell(&bell_, hit_x_, hit_y_));
  const auto sent = Requests();
  EXPECT_EQ(Ids(3900, sent), 1);
  EXPECT_EQ(Ids(3600, sent), 0) << "the messenger button is not pressed again";
  EXPECT_EQ(Window().visible, 1);
  EXPECT_EQ(MessengerPage(Window()), 3);
}

}  // namespace
}  // namespace vaelmoor::test
