// The single-player infinity dungeon's windows: the ranking lists of message 845, the cash-use
// window's options and count, and its confirmation.
#include "features/infinity_dungeon/infinity_dungeon_1p_ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/features_state.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/npc_dialog_ids.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Exercises the shared display that InfDunDisplay returns along two paths. Message 845 passes from
// Deliver through the event windows port and fills one of the two ranking windows. The cash-use
// window is then opened, its options are switched, and ConfirmUseCash checks them against the
// items in the pockets before it sends packet 846. The paths meet in the best record: an entry
// ranking stores it, and it decides whether option A is offered.
class InfinityDungeon1PUITest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a called function ends just that function; the wrapper makes SetUp
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    ClientCodePage = 949;
    ResetFeaturesState();
    SetEventWindowsPort(&messages_);
    // One build under the entry ranking's id makes the end ranking and the cash-use window too, so
    // the tests use them without building more.
    test::BuildFeatureDialogRow(InfinityDungeon1PUI::kEnterRankDialogId);
    npc_.id = kNpcDialogId;
    // Shown from the start as an indicator: a ranking that is accepted hides this window, a
    // refused one leaves it open.
    npc_.visible = 1;
    GUIManager.dialogList.Add(&npc_);
  }
  void TearDown() override {
    SetEventWindowsPort(nullptr);
    GUIManager.dialogList.RemoveAll();
    ResetFeaturesState();
    // The code page is a global, so it is put back for the tests that follow.
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static InfinityDungeon1PUI& Ui() { return InfDunDisplay(); }
  static std::u16string Text(const CGUIDialog& d, uint32_t id) { return d.GetStatic(id)->text; }
  static uint8_t Checked(uint32_t id) { return Ui().useCashDialog.GetCheckBox(id)->checked; }
  // Writes a stack straight into pocket 3, the one in which the confirmation looks for both the
  // ticket and the cash-use item.
  void Hold(size_t cell, int32_t item, int16_t count) {
    ItemData& r = state_->Pockets().pockets[3][cell];
    r.itemId = item;
    r.Count = count;
  }

  // A ranking list of `kind`: the own record, the second row and `listed` ranked entries.
  struct Entry {
    uint32_t rank;
    const char* name;
    int32_t stage;
    int32_t seconds;
  };
  // The kind sits at byte 12 and records of 32 bytes follow from byte 16: the own one at 16, the
  // second at 48, the ranked ones from 80. Those get the ranks 1, 2, 3 and so on, and a time of
  // 3661 seconds.
  static std::vector<uint8_t> RankList(uint32_t kind, const Entry& own, const Entry& second,
                                       size_t listed, int32_t listStage = 7) {
    // The vector starts out zeroed, so records that are not written have rank 0, and that ends the
    // list.
    std::vector<uint8_t> m(InfinityDungeon1PUI::kRankListSize);
    WriteFieldMsgHeader(m.data(), 845, static_cast<uint16_t>(m.size()), 0);
    PutLe32(m.data() + 12, kind);
    auto put = [&m](size_t n, const Entry& e) {
      InfDunRankEntry r{};
      r.rank = e.rank;
      // strncpy adds no terminator when the source fills the field, so test names must be shorter
      // than it; the zeroed record then supplies the end.
      std::strncpy(r.name, e.name, sizeof(r.name));
      r.stage = e.stage;
      r.seconds = e.seconds;
      // Copied as bytes, since the buffer promises no alignment for a record.
      std::memcpy(m.data() + 16 + 32 * n, &r, sizeof(r));
    };
    put(0, own);
    put(1, second);
    for (size_t i = 0; i < listed; ++i)
      put(2 + i, Entry{static_cast<uint32_t>(i + 1), "Runner", listStage, 3661});
    return m;
  }
  static void Deliver(const std::vector<uint8_t>& m) {
    OnEventWindowHandOff(845, m.data(), m.size());
  }

  EventWindowsAdapter messages_;
  CGUIDialog npc_;
  // The two strings the confirmation may show: 1073077 when the ticket is missing, 1064204 when
  // there are too few cash-use items.
  test::StringTableFixture strings_{{1073077, 1064204}};
};

TEST_F(InfinityDungeon1PUITest, TheWindowsAreBuiltWithTheirControls) {
  const CGUIDialog& enter = Ui().enterRankDialog;
  EXPECT_EQ(enter.id, 908u);
  EXPECT_EQ(enter.captionHeight, 20);
  for (uint32_t id = 71702; id <= 71709; ++id) EXPECT_NE(enter.GetStatic(id), nullptr) << id;
  ASSERT_NE(enter.GetListControl(71710), nullptr);
  // The list starts hidden; a ranking that fills it makes it visible.
  EXPECT_EQ(enter.GetListControl(71710)->visible, 0);
  EXPECT_NE(enter.GetButton(71711), nullptr);
  EXPECT_EQ(Ui().endRankDialog.id, 71713u);
  EXPECT_EQ(Ui().endRankDialog.GetStatic(71716)->y, 62);
  EXPECT_NE(Ui().endRankDialog.GetButton(71724), nullptr);
  const CGUIDialog& cash = Ui().useCashDialog;
  EXPECT_EQ(cash.id, 71725u);
  for (uint32_t id : {913u, 914u, 915u, 916u}) {
    ASSERT_NE(cash.GetCheckBox(id), nullptr) << id;
    EXPECT_EQ(cash.GetCheckBox(id)->checked, 0);
  }
  EXPECT_EQ(cash.GetButton(71730)->x, 74);
  // a second build adds nothing
  test::BuildFeatureDialogRow(InfinityDungeon1PUI::kEnterRankDialogId);
  EXPECT_EQ(Ui().useCashDialog.controls.GetSize(), cash.controls.GetSize());
}

TEST_F(InfinityDungeon1PUITest, AnEntryRankingFillsTheHeaderRowsAndTheListThenOpens) {
  Deliver(RankList(0, {9, "Self", -3, 3661}, {0, "", 0, 0}, 50, -2));
  const CGUIDialog& enter = Ui().enterRankDialog;
  EXPECT_EQ(npc_.visible, 0);
  EXPECT_TRUE(enter.visible);
  EXPECT_FALSE(Ui().endRankDialog.visible);
  // The own rank cell shows a dash although the record says 9, while name and time are filled in.
  // The second record has rank 0 and shows dashes in its four cells.
  EXPECT_EQ(Text(enter, 71702), u"-");
  EXPECT_EQ(Text(enter, 71703), u"Self");
  EXPECT_EQ(Text(enter, 71704), u"0");  // a negative stage shows 0 in a header row
  EXPECT_EQ(Text(enter, 71705), u"01:01:01");
  for (uint32_t id = 71706; id <= 71709; ++id) EXPECT_EQ(Text(enter, id), u"-") << id;
  const CGUIListControl* list = enter.GetListControl(71710);
  ASSERT_EQ(list->GetRowCount(), 50);
  EXPECT_EQ(list->visible, 1);
  // The stored stage is the raw -3 of the message, not the 0 shown in the label.
  EXPECT_EQ(Ui().myBestStage, -3);
  EXPECT_EQ(Ui().myBestSeconds, 3661);
}

TEST_F(InfinityDungeon1PUITest, TheListEndsAtTheFirstUnrankedEntryAndKeepsNegativeStages) {
  Deliver(RankList(0, {1, "Self", 12, 59}, {3, "Second", 8, 7200}, 3, -2));
  const CGUIDialog& enter = Ui().enterRankDialog;
  EXPECT_EQ(Text(enter, 71706), u"3");
  EXPECT_EQ(Text(enter, 71707), u"Second");
  EXPECT_EQ(Text(enter, 71709), u"02:00:00");
  const CGUIListControl* list = enter.GetListControl(71710);
  ASSERT_EQ(list->GetRowCount(), 3);
  // Row 2 is the third and last ranked entry; the record after it has rank 0. Its stage stays -2
  // here, where a header row would show 0.
  const ListControlRow* row = list->GetRow(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cells[0], u"3");
  EXPECT_EQ(row->cells[1], u"Runner");
  EXPECT_EQ(row->cells[2], u"-2");
  EXPECT_EQ(row->cells[3], u"01:01:01");
}

TEST_F(InfinityDungeon1PUITest, AnotherKindFillsTheEndRankingAndLeavesTheBestRecord) {
  // Values unlike the message's 30 and 10, so that an unwanted store would show.
  Ui().myBestStage = 4;
  Ui().myBestSeconds = 100;
  Ui().enterRankDialog.visible = 1;
  Deliver(RankList(2, {5, "Self", 30, 10}, {0, "", 0, 0}, 2));
  EXPECT_TRUE(Ui().endRankDialog.visible);
  EXPECT_FALSE(Ui().enterRankDialog.visible);
  EXPECT_EQ(Text(Ui().endRankDialog, 71715), u"Self");
  EXPECT_EQ(Ui().endRankDialog.GetListControl(71722)->GetRowCount(), 2);
  EXPECT_EQ(Ui().myBestStage, 4);
  EXPECT_EQ(Ui().myBestSeconds, 100);
}

TEST_F(InfinityDungeon1PUITest, AShortRankingIsDropped) {
  auto m = RankList(0, {1, "Self", 1, 1}, {0, "", 0, 0}, 1);
  // One byte too few is enough for a refusal, and the NPC window still being open shows that
  // nothing was touched before the length was checked.
  GetEventWindowsPort().OnEventWindowMessage(845, m.data(), m.size() - 1);
  EXPECT_FALSE(Ui().enterRankDialog.visible);
  EXPECT_EQ(npc_.visible, 1);
}

TEST_F(InfinityDungeon1PUITest, OptionAIsOfferedOnlyBelowStage50WithATime) {
  struct Case {
    int32_t stage;
    int32_t seconds;
    bool offered;
  };
  // Both conditions at their edges: stage 49 with a single second still qualifies, stage 50 does
  // not, and stage 10 without a time does not either.
  for (const Case& c : {Case{49, 1, true}, Case{50, 10, false}, Case{10, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.stage << " " << c.seconds);
    Ui().myBestStage = c.stage;
    Ui().myBestSeconds = c.seconds;
    // Both options start switched on, so the zeros below prove that opening clears them.
    Ui().optionA = 1;
    Ui().optionB = 1;
    Ui().enterRankDialog.visible = 1;
    Ui().useCashDialog.visible = 0;
    Ui().OpenUseCashDialog();
    EXPECT_FALSE(Ui().enterRankDialog.visible);
    EXPECT_TRUE(Ui().useCashDialog.visible);
    EXPECT_EQ(Ui().optionA, 0);
    EXPECT_EQ(Ui().optionB, 0);
    // 914 and 916 are the boxes for not using an option, so they are the checked ones at the
    // start.
    EXPECT_EQ(Checked(914), 1);
    EXPECT_EQ(Checked(916), 1);
    EXPECT_EQ(Ui().useCashDialog.GetCheckBox(913)->visible, c.offered ? 1 : 0);
    EXPECT_EQ(Ui().useCashDialog.GetCheckBox(914)->visible, c.offered ? 1 : 0);
  }
}

TEST_F(InfinityDungeon1PUITest, TheOptionsCheckTheirBoxAndCountAgainstTheHeldItems) {
  Hold(5, InfinityDungeon1PUI::kCashUseItem, 1);
  Ui().OpenUseCashDialog();
  EXPECT_EQ(Text(Ui().useCashDialog, 71732), u"0 / 1");
  Ui().SelectOptionA();
  EXPECT_EQ(Checked(913), 1);
  EXPECT_EQ(Checked(914), 0);
  Ui().SelectOptionB();
  EXPECT_EQ(Checked(915), 1);
  EXPECT_EQ(Checked(916), 0);
  // The text reads needed / held, with one item needed per chosen option: both chosen need 2
  // against the 1 held. Nothing stops the choice here; the shortage counts at the confirmation.
  EXPECT_EQ(Text(Ui().useCashDialog, 71732), u"2 / 1");
  Ui().DeselectOptionA();
  EXPECT_EQ(Checked(913), 0);
  EXPECT_EQ(Checked(914), 1);
  EXPECT_EQ(Text(Ui().useCashDialog, 71732), u"1 / 1");
}

TEST_F(InfinityDungeon1PUITest, TheConfirmationNeedsTheTicketAndEnoughItemsThenSendsTheOptions) {
  Ui().OpenUseCashDialog();
  Ui().SelectOptionA();
  Ui().SelectOptionB();
  Hold(5, InfinityDungeon1PUI::kCashUseItem, 1);
  // Ticket and items both fall short here, yet just the ticket's message appears: the ticket is
  // checked first and ends the attempt.
  Ui().ConfirmUseCash();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1073077"});
  ClearRecentSystemMessages();
  Hold(2, InfinityDungeon1PUI::kEntryTicket, 1);
  Ui().ConfirmUseCash();
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1064204"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Ui().useCashDialog.visible);
  ClearRecentSystemMessages();
  // Dropping one option brings the need down from 2 to the 1 item held, so the next confirmation
  // goes through.
  Ui().DeselectOptionA();
  Ui().ConfirmUseCash();
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_FALSE(Ui().useCashDialog.visible);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 846);
  // A header of 12 bytes and 4 more: byte 12 carries option A, byte 13 option B.
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[0][13], 1);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
}

TEST_F(InfinityDungeon1PUITest, NoOptionIsAllowedAndTheRankListRequestIsHeaderOnly) {
  // No cash-use item is held: with no option chosen, 0 are needed, so the ticket alone is enough.
  Hold(0, InfinityDungeon1PUI::kEntryTicket, 1);
  Ui().OpenUseCashDialog();
  Ui().ConfirmUseCash();
  Ui().RequestRankList();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 846);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(Type(sent[1]), 844);
  EXPECT_EQ(sent[1].size(), 12u);
}

}  // namespace
}  // namespace vaelmoor
