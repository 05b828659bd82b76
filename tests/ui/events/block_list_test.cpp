// The block page of the messenger window, filled by the block list (3051) and changed by the
// answers to a block (3053) and an unblock (3055) that the messenger hands to the dialog layer.
#include "ui/events/block_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_port.h"
#include "net/wire_bytes.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class BlockListTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
  }
  void TearDown() override {
    SetMessengerPort(nullptr);
    GameDialogBuildTest::TearDown();
  }
  // A 3051 of `count` name fields from offset 2, each as the list gives it ("" for an empty one).
  static void SendList(const std::vector<std::string>& names) {
    std::vector<uint8_t> m(2 + 20 * names.size(), 0);
    PutLe16(m.data(), 3051);
    for (size_t i = 0; i < names.size(); ++i)
      std::memcpy(m.data() + 2 + 20 * i, names[i].data(), names[i].size());
    GetMessengerPort().Dispatch(3051, m.data(), static_cast<int32_t>(m.size()));
  }
  // The 28-byte record the messenger hands over for a 3053 or 3055 with result 0.
  static void SendAnswer(uint16_t id, const std::string& name) {
    std::vector<uint8_t> m(28, 0);
    PutLe16(m.data(), id);
    std::memcpy(m.data() + 8, name.data(), name.size());
    GetMessengerPort().Dispatch(id, m.data(), 28);
  }
  static CGUIListControl& First() {
    return *FindDialog(kMessengerDialogId)->GetListControl(kMessengerBlockList);
  }
  static CGUIListControl& Second() {
    return *FindDialog(kMessengerDialogId)->GetListControl(kMessengerBlockSecondList);
  }
  static std::vector<std::u16string> Names(const CGUIListControl& list) {
    std::vector<std::u16string> names;
    for (int32_t r = 0; r < list.GetRowCount(); ++r) names.push_back(list.GetRow(r)->cells.at(0));
    return names;
  }
  static std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n < to; ++n) names.push_back("n" + std::to_string(n));
    return names;
  }
  static std::vector<std::u16string> Wide(const std::vector<std::string>& names) {
    std::vector<std::u16string> wide;
    for (const std::string& n : names) wide.emplace_back(n.begin(), n.end());
    return wide;
  }
};

TEST_F(BlockListTest, TheListFillsTheFirstColumnWithTheFirstTenAndTheSecondWithTheNextTen) {
  ASSERT_NE(FindDialog(kMessengerDialogId), nullptr);
  SendList(Numbered(0, 25));
  EXPECT_EQ(Names(First()), Wide(Numbered(0, 10)));
  EXPECT_EQ(Names(Second()), Wide(Numbered(10, 20))) << "names 20-24 are not read";
  EXPECT_EQ(First().GetRow(0)->colour, 0xFF969696u);

  // A second list replaces both columns; an empty name is skipped and the next still go first.
  std::vector<std::string> names = {"a", "b", "c", "", "e"};
  SendList(names);
  EXPECT_EQ(Names(First()), (std::vector<std::u16string>{u"a", u"b", u"c", u"e"}));
  EXPECT_TRUE(Names(Second()).empty());

  // A name of all 20 bytes ends at its field; a cut message reads as empty names.
  SendList({std::string(20, 'z')});
  EXPECT_EQ(Names(First()), std::vector<std::u16string>{std::u16string(20, u'z')});
  GetMessengerPort().Dispatch(3051, nullptr, 0);
  EXPECT_TRUE(Names(First()).empty());
}

TEST_F(BlockListTest, ABlockedNameGoesToTheFirstColumnWhileItHasRoomThenToTheSecond) {
  SendList(Numbered(0, 14));
  SendAnswer(3053, "Eve");
  EXPECT_EQ(Names(Second()).size(), 5u);
  EXPECT_EQ(Names(Second()).back(), u"Eve");
  EXPECT_EQ(Second().GetRow(4)->colour, 0xFF969696u);

  SendList({"a"});
  SendAnswer(3053, "Eve");
  EXPECT_EQ(Names(First()), (std::vector<std::u16string>{u"a", u"Eve"}));

  // Both columns full: the name is dropped.
  SendList(Numbered(0, 20));
  SendAnswer(3053, "Eve");
  EXPECT_EQ(Names(First()), Wide(Numbered(0, 10)));
  EXPECT_EQ(Names(Second()), Wide(Numbered(10, 20)));
}

TEST_F(BlockListTest, AnUnblockRemovesTheSelectedRowsWhateverNameTheAnswerCarries) {
  SendList(Numbered(0, 12));
  SendAnswer(3055, "n0");  // nothing selected: nothing removed
  EXPECT_EQ(Names(First()).size(), 10u);
  EXPECT_EQ(Names(Second()).size(), 2u);

  First().GetRow(3)->selectedFlag = 1;
  Second().GetRow(1)->selectedFlag = 1;
  SendAnswer(3055, "someone else");
  EXPECT_EQ(Names(First()), (std::vector<std::u16string>{u"n0", u"n1", u"n2", u"n4", u"n5", u"n6",
                                                         u"n7", u"n8", u"n9"}));
  EXPECT_EQ(Names(Second()), std::vector<std::u16string>{u"n10"});
}

}  // namespace
}  // namespace vaelmoor
