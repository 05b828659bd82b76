// The ranking event dialog's pages: the reward tabs filled by their group from the ranking event
// table, the page-2 button's layout and request, the ranking page requests and the way back.
#include "ui/events/ranking_event_handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/ranking_event_ids.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the ranking event dialog by pressing its controls, then reads back the lists, the visible
// and checked flags, the page value and the packets sent. The fixture rebuilds the shared dialog
// bare and loads a small reward table, so a press passes through the handlers and leaves its
// result in the dialog or in the sent packets. Reading the sent packets also empties them, so a
// test discards earlier traffic before the press it wants to measure. The dialog and the table are
// globals that outlive a test, which is why teardown clears both.
struct RewardRow {
  uint32_t key;
  uint16_t group;
  uint32_t item;
};

class RankingEventHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper only leaves that helper; this wrapper stops the setup as
    // well when the connection fails.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    CGUIDialog& d = Dialog();
    // The dialog is one shared object, so controls are cleared before the same ids are added
    // again.
    d.RemoveAllControls();
    d.id = kRankingEventDialogId;
    for (uint32_t id :
         {kRankingEventPointRewardList, kRankingEventRankRewardList, kRankingEventRankingList})
      ASSERT_TRUE(d.AddListBoxMCol(id, 0, 0, 151, 39, 10, nullptr));
    for (uint32_t id : {kRankingEventRewardPageButton, kRankingEventRankingPageButton})
      d.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    // Relies on the tab ids being consecutive, from the point reward tab through to the cut line
    // tab.
    for (uint32_t id = kRankingEventPointRewardTab; id <= kRankingEventCutLineTab; ++id)
      d.AddRadioButton(id, 1, 0, 0, nullptr, 0, 1, 0, nullptr);
    Click(kRankingEventRewardPageButton);  // registered and harmless without a table
    // Drops whatever the connection and the press above have sent, so tests start with nothing
    // pending.
    Sent();
    // Group 100 has two rows, keys 1 and 4, with other groups between them, so a tab must filter
    // the whole table and keep key order. Group 300 belongs to neither reward tab.
    WriteRewards({{1, 100, 8000001}, {2, 200, 8000002}, {3, 300, 8000003}, {4, 100, 8000004}});
  }
  // The dialog and table go back to empty before the base fixture takes down its own state.
  void TearDown() override {
    g_pRankingEventTbl.reset();
    Dialog().RemoveAllControls();
    Dialog().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Dialog() { return GetEventLeagueDialogs().RankingEventDialog; }
  static CGUIListBoxMCol& List(uint32_t id) { return *Dialog().GetListBoxMCol(id); }
  static uint8_t Shown(uint32_t id) { return Dialog().GetControlById(id)->visible; }
  static uint8_t Checked(uint32_t id) { return Dialog().GetRadioButton(id)->checked; }
  // This overload hides the base one, so the qualified name is needed to reach the version that
  // takes a control.
  static void Click(uint32_t id) { UiCaseTest::Click(Dialog().GetControlById(id)); }
  // Collects the item ids in line order, so a comparison checks order and duplicates as well as
  // content.
  static std::vector<uint32_t> Items(uint32_t list) {
    std::vector<uint32_t> items;
    for (int32_t i = 0; i < List(list).RewardLines.GetSize(); ++i)
      items.push_back(List(list).GetItemD(i)->itemId);
    return items;
  }
  // The table's 34-byte rows: key, group, two words, the text, then the reward item and its
  // count.
  static void WriteRewards(const std::vector<RewardRow>& rows) {
    TblFileWriter table;
    // The columns are declared in the order the record below writes them: code 5 goes with a
    // 32-bit value, 3 with a 16-bit one, 1 with a byte and 7 with the text. A change to one list
    // has to be made in the other.
    table.Column(5, "nID").Column(3, "group").Column(5, "a").Column(5, "b").Column(7, "szText");
    table.Column(5, "item").Column(1, "c").Column(1, "count").Column(3, "d");
    table.Column(5, "e").Column(5, "f");
    for (const RewardRow& r : rows)
      table.Record()
          .U32(r.key)
          .U16(r.group)
          .U32(0)
          .U32(0)
          .Text("")
          .U32(r.item)
          .U8(0)
          .U8(2)
          .U16(0)
          .U32(0)
          .U32(0);
    // The file is written before the table object is made, since that object is handed no rows.
    table.WriteChart("tb_RankingEvent.tbl");
    g_pRankingEventTbl = std::make_unique<RankingEventTbl>();
  }
  // Returns the page numbers asked for since packets were last read, in sending order. Packets
  // other than type 839 are skipped but still consumed, so a second call reports only newer
  // requests.
  std::vector<uint32_t> RequestedPages() {
    std::vector<uint32_t> pages;
    for (const auto& m : Sent()) {
      if (Type(m) != 839) continue;
      EXPECT_EQ(m.size(), 16u);
      // The page is the 32-bit little-endian value at offset 12, the last four of the packet's 16
      // bytes.
      pages.push_back(GetLe32(m.data() + 12));
    }
    return pages;
  }
};

TEST_F(RankingEventHandlersTest, EachRewardTabShowsOnlyItsGroupOnceInKeyOrder) {
  Click(kRankingEventPointRewardTab);
  // The second press would leave four lines instead of two if the handler appended to the list.
  Click(kRankingEventPointRewardTab);
  EXPECT_EQ(Items(kRankingEventPointRewardList), (std::vector<uint32_t>{8000001, 8000004}))
      << "emptied before filling";
  EXPECT_TRUE(Items(kRankingEventRankRewardList).empty());
  EXPECT_EQ(Shown(kRankingEventPointRewardList), 1);
  EXPECT_EQ(Shown(kRankingEventRankRewardList), 0);
  EXPECT_EQ(Checked(kRankingEventPointRewardTab), 1);
  EXPECT_EQ(Checked(kRankingEventRankRewardTab), 0);

  Click(kRankingEventRankRewardTab);
  // Changing tab empties the list being left as well as hiding it.
  EXPECT_TRUE(Items(kRankingEventPointRewardList).empty());
  EXPECT_EQ(Items(kRankingEventRankRewardList), (std::vector<uint32_t>{8000002}))
      << "group 300 never shows";
  EXPECT_EQ(Shown(kRankingEventPointRewardList), 0);
  EXPECT_EQ(Shown(kRankingEventRankRewardList), 1);
  EXPECT_EQ(Checked(kRankingEventPointRewardTab), 0);
  EXPECT_EQ(Checked(kRankingEventRankRewardTab), 1);
  EXPECT_EQ(Shown(kRankingEventRankingPageButton), 1);
  EXPECT_TRUE(RequestedPages().empty()) << "the reward tabs ask nothing";
}

TEST_F(RankingEventHandlersTest, ThePageTwoButtonAsksTheFirstPageAndItsTabsAskTheirOwn) {
  Click(kRankingEventPointRewardTab);
  Click(kRankingEventRankingPageButton);
  EXPECT_TRUE(Items(kRankingEventPointRewardList).empty());
  EXPECT_EQ(Shown(kRankingEventPointRewardList), 0);
  EXPECT_EQ(Shown(kRankingEventRankRewardList), 0);
  EXPECT_EQ(Shown(kRankingEventRankingList), 1);
  EXPECT_EQ(Shown(kRankingEventPointRewardTab), 0);
  EXPECT_EQ(Shown(kRankingEventRankRewardTab), 0);
  EXPECT_EQ(Shown(kRankingEventFirstRankTab), 1);
  EXPECT_EQ(Checked(kRankingEventFirstRankTab), 1);
  EXPECT_EQ(Checked(kRankingEventCutLineTab), 0);
  // The page value is 2 on the ranking page and 0 on the reward page.
  EXPECT_EQ(Dialog().gameValues[kRankingPageValue], 2);
  EXPECT_EQ(RequestedPages(), std::vector<uint32_t>{1});

  Click(kRankingEventCutLineTab);
  Click(kRankingEventFirstRankTab);
  // The request for page 1 made by the button was consumed by the check above, so only the two tab
  // presses appear here.
  EXPECT_EQ(RequestedPages(), (std::vector<uint32_t>{2, 1}));
}

// The NPC's button opens page 1 on the first tab (the tab radios' group cleared), with the
// group-100 rewards listed once however often it is pressed, and asks for the event's data. The
// page value it sets is the one the page buttons keep.
TEST_F(RankingEventHandlersTest, TheNpcButtonOpensPageOneOnTheFirstTabAndAsksForTheData) {
  // Starting from the ranking page makes the later page value of 0 a real change from 2.
  Click(kRankingEventRankingPageButton);
  ASSERT_EQ(Dialog().gameValues[kRankingPageValue], 2);
  // Discards the page request just made, as each pass below expects exactly one packet.
  Sent();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Hidden again on each pass, so the second press must also show the dialog itself.
    Dialog().visible = 0;
    // The event is raised directly with the button's id and no control, because this fixture
    // builds no NPC dialog.
    OnGUIEvent(kGuiEventClicked, 49351, nullptr);
    EXPECT_EQ(Dialog().visible, 1);
    EXPECT_EQ(Dialog().gameValues[kRankingPageValue], 0);
    EXPECT_EQ(Items(kRankingEventPointRewardList), (std::vector<uint32_t>{8000001, 8000004}));
    EXPECT_EQ(Shown(kRankingEventPointRewardList), 1);
    EXPECT_EQ(Shown(kRankingEventRankingList), 0);
    EXPECT_EQ(Checked(kRankingEventPointRewardTab), 1);
    EXPECT_EQ(Checked(kRankingEventRankRewardTab), 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 837);
    // Twelve bytes end where the page number of an 839 request would begin, so this request
    // carries no such field.
    EXPECT_EQ(sent[0].size(), 12u);
  }
}

TEST_F(RankingEventHandlersTest, BackToPageOneEmptiesTheRankingAndShowsTheFirstTabSendingNothing) {
  Click(kRankingEventRankingPageButton);
  // Puts one entry in the ranking list, so finding it empty later shows that the way back cleared
  // it.
  ASSERT_EQ(List(kRankingEventRankingList).AddRankEntry(0, std::vector<uint8_t>(32, 1).data()),
            S_OK);
  // Drops the request sent on opening the ranking page, leaving only what the way back might send.
  Sent();
  Click(kRankingEventRewardPageButton);
  EXPECT_EQ(List(kRankingEventRankingList).RankEntries.GetSize(), 0);
  EXPECT_EQ(Dialog().visible, 1);
  EXPECT_EQ(Dialog().gameValues[kRankingPageValue], 0);
  for (uint32_t id : {kRankingEventRankingPageButton, kRankingEventPointRewardList,
                      kRankingEventPointRewardTab, kRankingEventRankRewardTab})
    EXPECT_EQ(Shown(id), 1) << id;
  for (uint32_t id : {kRankingEventFirstRankTab, kRankingEventCutLineTab,
                      kRankingEventRankRewardList, kRankingEventRankingList})
    EXPECT_EQ(Shown(id), 0) << id;
  EXPECT_EQ(Checked(kRankingEventPointRewardTab), 1);
  EXPECT_EQ(Checked(kRankingEventRankRewardTab), 0);
  EXPECT_EQ(Items(kRankingEventPointRewardList), (std::vector<uint32_t>{8000001, 8000004}));
  EXPECT_TRUE(RequestedPages().empty());
}

}  // namespace
}  // namespace vaelmoor
