/*
 * Checks the plain text list: its line limit as a log, the splitting of multi-line texts, the
 * selection after removals, the wheel, and the double click that picks a chat partner from a line.
 * Lists are built in a dialog at the origin and called directly. The chat tests add a second
 * dialog whose caption shows the chosen name, and read the choice back from a fake port. What a
 * double click does depends on the list's id.
 */
#include "gui/gui_list_box.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/chat_ids.h"
#include "gui/gui_static.h"
#include "gui/shop_window_ids.h"
#include "gui_test_support.h"
#include "support/chat_target_port_fake.h"
#include "support/own_state_port_fake.h"

namespace vaelmoor {
namespace {

using test::Pt;

// A text list of 20-pixel lines, 100 pixels high, at (10, 10) of a dialog at the origin.
class TextListBoxTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dialog_ = &Dialog(100, 0, 0, 400, 400);
  }
  CGUIListBox& List(uint32_t id) {
    CGUIListBox* list = nullptr;
    EXPECT_TRUE(dialog_->AddListBox(id, 10, 10, 200, 100, nullptr, 0, 0, &list));
    // The row height is set before Refresh, so that the layout already reckons with 100 / 20 = 5
    // lines to a page.
    list->rowHeight = 20;
    dialog_->Refresh();
    return *list;
  }
  static std::u16string Text(const CGUIListBox& list, int32_t i) {
    return list.GetItem(i) != nullptr ? std::u16string(list.GetItem(i)->text) : u"<none>";
  }
  CGUIDialog* dialog_ = nullptr;
};

// Each line's data is its running number. The 102nd line pushes out number 0, so number 1 becomes
// the first. The selection drops from 5 to 4 and thereby stays on the line with data 5. A null
// text is refused.
TEST_F(TextListBoxTest, ALogKeepsTheNewest101LinesAndItsSelectionFollows) {
  CGUIListBox& log = List(kTradeChatList);
  for (int i = 0; i < 101; ++i)
    ASSERT_EQ(log.AddItem(std::u16string(1, static_cast<char16_t>(u'0' + i % 10)).c_str(), 0, i),
              S_OK);
  EXPECT_EQ(log.GetItemCount(), 101);
  log.selected = 5;
  ASSERT_EQ(log.AddItem(u"new", 0xFF00FF00, 7), S_OK);
  EXPECT_EQ(log.GetItemCount(), 101);
  EXPECT_EQ(log.GetItem(0)->data, 1u);
  EXPECT_EQ(log.selected, 4);
  EXPECT_EQ(log.GetItem(4)->data, 5u);
  EXPECT_EQ(Text(log, 100), u"new");
  EXPECT_EQ(log.GetItem(100)->colour, 0xFF00FF00u);
  EXPECT_EQ(log.AddItem(nullptr, 0, 0), E_FAIL);
}

// Two line feeds in a row make an empty line, so "a\n\nb" gives three items, while an empty text
// adds none and fails. Inserting "x\ny" at 1 gives a, x, y, an empty line and b; index 9 is then
// past the count of 5.
TEST_F(TextListBoxTest, MultiLineTextsSplitAtLineFeeds) {
  CGUIListBox& list = List(5000);
  ASSERT_EQ(list.AddMultiLineItem(u"a\n\nb", 1, 2), S_OK);
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(Text(list, 0), u"a");
  EXPECT_EQ(Text(list, 1), u"");
  EXPECT_EQ(Text(list, 2), u"b");
  EXPECT_EQ(list.AddMultiLineItem(u"", 1, 2), E_FAIL);
  EXPECT_EQ(list.GetItemCount(), 3);
  ASSERT_EQ(list.InsertMultiLineItem(1, u"x\ny", 0, 0), S_OK);
  EXPECT_EQ(Text(list, 1), u"x");
  EXPECT_EQ(Text(list, 2), u"y");
  EXPECT_EQ(Text(list, 3), u"");
  EXPECT_EQ(list.InsertItem(9, u"far", 0, 0), E_INVALIDARG);

  struct Case {
    std::u16string_view text;
    size_t lines;
  };
  // A line feed ends a line but does not begin another: "a\n" is one line and "\n\n" is two.
  for (const Case c : {Case{u"a\n", 1}, Case{u"\n\n", 2}, Case{u"", 0}, Case{u"a\nb", 2}})
    EXPECT_EQ(SplitTextLines(c.text).size(), c.lines);
  // Texts beyond 1,023 characters are cut there; a line beyond 255 is cut to the item's text.
  const std::u16string longText = std::u16string(1020, u'q') + u"\nrest";
  const auto lines = SplitTextLines(longText);
  ASSERT_EQ(lines.size(), 2u);
  // The 1,020 letters and the line feed use up 1,021 characters, so only two of "rest" fit within
  // 1,023.
  EXPECT_EQ(lines[1], u"re");
  ASSERT_EQ(list.AddItem(std::u16string(300, u'w').c_str(), 0, 0), S_OK);
  EXPECT_EQ(Text(list, list.GetItemCount() - 1).size(), 255u);
}

// Selecting 9 is clamped to the last line, 1. Each time the selected last line goes, the selection
// steps back by one, until an empty list leaves it at -1.
TEST_F(TextListBoxTest, RemovingTheSelectedLastLineMovesTheSelection) {
  CGUIListBox& list = List(5000);
  list.AddItem(u"a", 0, 0);
  list.AddItem(u"b", 0, 0);
  list.SelectItem(9);
  EXPECT_EQ(list.selected, 1);
  list.RemoveItem(1);
  EXPECT_EQ(list.selected, 0);
  list.RemoveItem(0);
  EXPECT_EQ(list.selected, -1);
  list.RemoveItem(0);  // nothing left: nothing happens
  EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(TextListBoxTest, AWheelNotchDownScrollsThreeLines) {
  CGUIListBox& list = List(5000);
  for (int i = 0; i < 20; ++i) list.AddItem(u"line", 0, 0);
  EXPECT_TRUE(list.HandleMouse(WM_MOUSEWHEEL, 50, 50, MakeWParam(0, static_cast<uint16_t>(-120)),
                               Pt(50, 50)));
  EXPECT_EQ(list.scrollBar.position, 3);
}

class ChatListTest : public TextListBoxTest {
 protected:
  void SetUp() override {
    TextListBoxTest::SetUp();
    chat_ = &Dialog(kChatWindowDialogId, 0, 400, 300, 200);
    ASSERT_TRUE(chat_->AddStatic(kChatTargetCaption, 0, 0, nullptr, 0, 1, &target_));
    own_.ownName = u"Me";
    // Here own_ answers for the player's name, "Me", which the list compares with the name in the
    // line.
    SetOwnStatePort(&own_);  // the toolkit reset put the null one back
  }
  // The list is emptied first, so the line is row 0 and the fixed point (20, 15), 5 pixels below
  // the list's top, always hits it.
  void DoubleClick(CGUIListBox& list, std::u16string_view line) {
    list.RemoveAllItems();
    list.AddItem(std::u16string(line).c_str(), 0, 0);
    list.HandleMouse(WM_LBUTTONDBLCLK, 20, 15, 0, Pt(20, 15));
  }
  CGUIDialog* chat_ = nullptr;
  CGUIStatic* target_ = nullptr;
  test::ChatTargetPortFake targets_;
  test::OwnStatePortFake own_;
};

TEST_F(ChatListTest, ADoubleClickOnAChatLinePicksItsNameWithoutTheTag) {
  CGUIListBox& list = List(kChatList);
  DoubleClick(list, u"[Guild]Alice : hello");
  ASSERT_EQ(targets_.targets.size(), 1u);
  EXPECT_EQ(targets_.targets[0], u"Alice");
  ASSERT_EQ(targets_.modes.size(), 1u);
  EXPECT_EQ(targets_.modes[0], std::make_pair(3, 1));
  EXPECT_EQ(std::u16string(target_->text), u"Alice");

  // The first line has no space before its colon, and the second carries the player's own name in
  // another case. Neither adds a target, so the count stays at 1.
  DoubleClick(list, u"ab: short");
  DoubleClick(list, u"me : my own line");
  EXPECT_EQ(targets_.targets.size(), 1u);

  // Names longer than the chat name field are cut to 19 characters.
  DoubleClick(list, std::u16string(30, u'n') + u" : hi");
  ASSERT_EQ(targets_.targets.size(), 2u);
  EXPECT_EQ(targets_.targets[1], std::u16string(19, u'n'));

  // The line has the right form, but this list's id is not the chat list's, so the double click
  // picks nobody.
  CGUIListBox& other = List(5000);
  DoubleClick(other, u"Bob : hi");
  EXPECT_EQ(targets_.targets.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor
