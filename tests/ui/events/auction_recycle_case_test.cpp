// The auction and recycle windows' buttons: the item search window's question, its
// registration by the item's pocket and the reply that shows it again.
#include "ui/events/auction_recycle_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui_list_box_mcol.h"
#include "gui/system_message_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/auction_state.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// A pocket-3 and a pocket-4 item by id range.
constexpr int32_t kPocket3Item = 8890065;
constexpr int32_t kPocket4Item = 8980140;

// Presses the buttons of the auction item search window and reads back the message boxes and field
// messages they cause. The window is one shared dialog that outlives a test, so teardown strips
// its controls and hides it before the base class cleans up; otherwise a list or a shown window
// would carry over into the next test.
class AuctionRecycleCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override { state_->loaded = 1; }
  void TearDown() override {
    Search().RemoveAllControls();
    Search().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Search() { return GetAuctionDialogs().AuctionItemSearchDialog; }
  // Adds the button the first time an id is asked for and finds the same one afterwards, so
  // repeated presses within a test don't stack up duplicates.
  static CGUIButton* Button(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    if (b == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    return b;
  }
  // Takes the pocket number counted from 1 and turns it into an array index: Put(3, 40, item)
  // writes pockets[2][40]. The slot is used as it is.
  void Put(int32_t pocket, int32_t slot, int32_t item) {
    state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)].itemId =
        item;
  }
  static std::vector<int32_t> Kinds() {
    std::vector<int32_t> kinds;
    for (const auto& r : RecentSystemMessages()) kinds.push_back(r.kind);
    return kinds;
  }

  test::StringTableFixture strings_{{1074210, 1074590, 1074585, 1074581}};
};

TEST_F(AuctionRecycleCaseTest, TheSearchWindowAsksOnlyWithASelectedRow) {
  Search().id = kAuctionSearchDialogId;
  Search().visible = 1;
  CGUIListBoxMCol* list = nullptr;
  Search().AddListBoxMCol(kAuctionSearchList, 0, 0, 200, 20, 5, &list);
  ASSERT_NE(list, nullptr);
  list->selected = -1;
  Click(Button(Search(), kAuctionSearchRowButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074210)});
  EXPECT_EQ(Kinds(), std::vector<int32_t>{kPlainNoticeKind});

  ClearRecentSystemMessages();
  // With a row selected the same button puts its question under a kind of its own, where the
  // refusal above came as a plain notice.
  list->selected = 2;
  Click(Button(Search(), kAuctionSearchRowButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074590)});
  EXPECT_EQ(Kinds(), std::vector<int32_t>{kAuctionSearchRowQuestion});
}

TEST_F(AuctionRecycleCaseTest, RegisteringTheSearchItemGoesByItsPocket) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Search().id = kAuctionSearchDialogId;
  Search().visible = 1;
  // Not held: the refusal.
  GetAuctionState().AuctionSearchItemId = kPocket3Item;
  Click(Button(Search(), kAuctionSearchButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074585)});

  // A pocket-3 item asks first.
  ClearRecentSystemMessages();
  Put(3, 40, kPocket3Item);
  Click(Button(Search(), kAuctionSearchButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1074581)});
  EXPECT_EQ(Kinds(), std::vector<int32_t>{kAuctionSearchRegisterQuestion});

  // A pocket-4 item registers at once.
  ClearRecentSystemMessages();
  Put(4, 71, kPocket4Item);
  GetAuctionState().AuctionSearchItemId = kPocket4Item;
  Click(Button(Search(), kAuctionSearchButton));
  EXPECT_TRUE(RecentSystemMessages().empty());
  // This is the test's first read of Sent(), so the count of one also shows that the refusal and
  // the question before it sent nothing.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 80u);
  EXPECT_EQ(Type(sent[0]), 901);
  // The slot comes before the pocket, and the pocket keeps its count from 1: slot 71 of pocket 4
  // goes out as 71, 4.
  EXPECT_EQ(sent[0][76], 71);
  EXPECT_EQ(sent[0][77], 4);
}

TEST_F(AuctionRecycleCaseTest, TheReplyOf70791ShowsTheSearchWindowAndKeepsTheBox) {
  Search().id = kAuctionSearchDialogId;
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  Click(Button(box, kAuctionShowSearchYesButton));
  EXPECT_TRUE(Search().visible);
  EXPECT_TRUE(box.visible);
}

}  // namespace
}  // namespace vaelmoor
