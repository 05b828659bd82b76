// The AD raid ranking window: its build, its views and tabs, the request, and the two answers
// filling the ranking list, the cut-line list and the own statics.
#include "features/ad_raid/ad_raid_rank_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../tables/record_file_writer.h"
#include "../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/feature_dialog_row_build.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/features_state.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// Builds the window from its dialog row, drives its view methods and feeds it byte buffers laid
// out like its two answers, then reads the controls back by id. The fixture owns the adapter it
// installs as the event windows port. W() and D() dereference the window pointer unchecked, so a
// test calls Build() before using them. The window, the port, the dialog list and the code page
// are global, so SetUp and TearDown both reset the features state.
class AdRaidRankDialogTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ClientCodePage = 949;
    ResetFeaturesState();
    SetEventWindowsPort(&messages_);
  }
  void TearDown() override {
    // The port points at messages_, a member of this fixture, so it is cleared before the fixture
    // goes away; otherwise a later test would call through a dangling pointer.
    SetEventWindowsPort(nullptr);
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static AdRaidRankDialog& W() { return *AdRaidRankWindow(); }
  static CGUIDialog& D() { return AdRaidRankWindow()->dialog; }
  // The control is dereferenced unchecked, so an id the window may lack has to be looked up with
  // GetControlById instead.
  static bool Shown(uint32_t id) { return D().GetControlById(id)->visible != 0; }
  static uint8_t Checked(uint32_t id) { return D().GetRadioButton(id)->checked; }
  static std::u16string Text(uint32_t id) { return D().GetStatic(id)->text; }
  // A failed ASSERT returns from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop before W() or D() dereferences null.
  void Build() {
    test::BuildFeatureDialogRow(AdRaidRankDialog::kDialogId);
    ASSERT_NE(AdRaidRankWindow(), nullptr);
  }

  // Message 1844: `named` entries after the own one, the others unnamed.
  static std::vector<uint8_t> TopRanking(int32_t ownRank, size_t named, int32_t health,
                                         int64_t ownE) {
    // The buffer starts zeroed, so an entry that gets no name keeps an empty one. The message is
    // stored column by column, 101 values each, and every column ends where the next begins: 12 +
    // 4 * 101 = 416, 416 + 20 * 101 = 2436, and so on up to the health at 4860.
    std::vector<uint8_t> m(AdRaidRankDialog::kTopRankingSize);
    WriteFieldMsgHeader(m.data(), 1844, static_cast<uint16_t>(m.size()), 0);
    // The 64-bit columns start at 3244, which is no multiple of 8, so values are copied bytewise
    // instead of stored through a cast pointer.
    auto i32 = [&m](size_t at, int32_t v) { std::memcpy(m.data() + at, &v, 4); };
    auto i64 = [&m](size_t at, int64_t v) { std::memcpy(m.data() + at, &v, 8); };
    for (size_t k = 0; k < 101; ++k) {
      i32(12 + 4 * k, k == 0 ? ownRank : static_cast<int32_t>(k));
      // Entry 0 is named whatever `named` says. The longest name, "Raider100", takes 9 of its 20
      // bytes, so a terminating zero always remains.
      if (k == 0 || k <= named) {
        const std::string name = k == 0 ? "Self" : "Raider" + std::to_string(k);
        std::memcpy(m.data() + 416 + 20 * k, name.data(), name.size());
      }
      i32(2436 + 4 * k, 10);
      i32(2840 + 4 * k, 20);
      // Larger than 32 bits can hold, so a value cut down on its way to a cell or field would
      // show.
      i64(3244 + 8 * k, 5000000000LL);
      i64(4052 + 8 * k, k == 0 ? ownE : 7);
    }
    i32(4860, health);
    return m;
  }

  EventWindowsAdapter messages_;
};

TEST_F(AdRaidRankDialogTest, NoWindowObjectMeansNoWindowAndNoAnswersTaken) {
  EXPECT_EQ(AdRaidRankWindow(), nullptr);
  EXPECT_FALSE(GetEventWindowsPort().EventObjectExists(EventObject::kAdRaidRanking));
  // The answer has its full size and named entries, so only the absent window can keep it from
  // being taken.
  const auto m = TopRanking(1, 3, 50, 9);
  OnEventWindowHandOff(1844, m.data(), m.size());
  EXPECT_EQ(AdRaidRankWindow(), nullptr);
}

TEST_F(AdRaidRankDialogTest, TheBuildLaysOutTheResultViewWithTheTabsChecked) {
  ASSERT_NO_FATAL_FAILURE(Build());
  EXPECT_TRUE(GetEventWindowsPort().EventObjectExists(EventObject::kAdRaidRanking));
  EXPECT_EQ(D().id, 71965u);
  EXPECT_EQ(D().captionHeight, 20);
  EXPECT_EQ(Checked(71966), 1);
  // Two radios are checked at once because the tab (71966) and the view inside it (71969) are
  // separate choices.
  EXPECT_EQ(Checked(71969), 1);
  EXPECT_FALSE(Shown(71971));
  EXPECT_FALSE(Shown(71972));
  EXPECT_FALSE(Shown(71982));
  EXPECT_FALSE(Shown(71983));
  EXPECT_EQ(Text(71982), u"0");
  EXPECT_TRUE(Shown(71976));
  EXPECT_TRUE(Shown(71977));
  for (uint32_t id = 71978; id <= 71981; ++id) EXPECT_FALSE(Shown(id)) << id;
  EXPECT_NE(D().GetButton(71973), nullptr);
  EXPECT_EQ(D().GetControlById(71970), nullptr);
  // a second build adds nothing
  const int32_t controls = D().controls.GetSize();
  test::BuildFeatureDialogRow(AdRaidRankDialog::kDialogId);
  EXPECT_EQ(D().controls.GetSize(), controls);
}

// The calls run in sequence on one window, so each expectation also proves that the previous
// view's controls were hidden again. The frame index tells the views apart: 0 top ranking, 1 cut
// line, 2 rank rewards, 3 point rewards, 4 help.
TEST_F(AdRaidRankDialogTest, EachViewShowsItsControlsAndTheTabsSetTheirRadiosAndOwnTexts) {
  ASSERT_NO_FATAL_FAILURE(Build());
  AdRaidRankDialog& raid = W();
  raid.ShowRewardTab();
  EXPECT_EQ(D().frameIndex, 2);
  for (uint32_t id : {71971u, 71972u, 71978u, 71979u, 71982u, 71983u}) EXPECT_TRUE(Shown(id)) << id;
  for (uint32_t id : {71969u, 71974u, 71975u, 71976u, 71977u, 71980u, 71981u})
    EXPECT_FALSE(Shown(id)) << id;
  EXPECT_EQ(Checked(71967), 1);
  EXPECT_EQ(Checked(71966), 0);
  EXPECT_EQ(Checked(71969), 0);
  // Choosing the tab also chooses its first view, so the rank reward radio is checked without a
  // call of its own.
  EXPECT_EQ(Checked(71971), 1);
  // the reward views keep the own texts
  raid.ShowPointRewardView();
  EXPECT_EQ(D().frameIndex, 3);
  EXPECT_TRUE(Shown(71980));
  EXPECT_FALSE(Shown(71978));
  raid.ShowRankRewardView();
  EXPECT_EQ(D().frameIndex, 2);
  EXPECT_TRUE(Shown(71982));
  EXPECT_TRUE(Shown(71983));
  raid.ShowCutLineView();
  EXPECT_EQ(D().frameIndex, 1);
  // The top ranking and the cut line use different list controls, and exactly one of the two is
  // shown in either view.
  EXPECT_TRUE(Shown(71977));
  EXPECT_FALSE(Shown(71976));
  raid.ShowHelpTab();
  EXPECT_EQ(D().frameIndex, 4);
  EXPECT_EQ(Checked(71968), 1);
  EXPECT_EQ(Checked(71967), 0);
  for (uint32_t id : {71969u, 71971u, 71974u, 71976u, 71977u, 71982u, 71983u})
    EXPECT_FALSE(Shown(id)) << id;
  raid.ShowResultTab();
  EXPECT_EQ(D().frameIndex, 0);
  EXPECT_EQ(Checked(71966), 1);
  EXPECT_EQ(Checked(71968), 0);
  // The cut-line view was shown earlier, yet the result tab comes back on the top ranking: it does
  // not remember the last view.
  EXPECT_EQ(Checked(71969), 1);
  EXPECT_TRUE(Shown(71975));
  EXPECT_FALSE(Shown(71982));
}

TEST_F(AdRaidRankDialogTest, TheOpenAsksForTheTopRankingAndShowsTheResultTab) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_NO_FATAL_FAILURE(Build());
  // Starting from the help view (frame 4) makes the later frame 0 an effect of Open.
  W().ShowHelpTab();
  W().RequestRanking(2);
  W().Open(true);
  EXPECT_TRUE(D().visible);
  EXPECT_EQ(D().frameIndex, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 1843);
  ASSERT_EQ(sent[0].size(), 16u);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
}

TEST_F(AdRaidRankDialogTest, AChangeOfResolutionCentresTheWindowAgainUntilItIsReleased) {
  ASSERT_NO_FATAL_FAILURE(Build());
  // A position that centring would not leave in place, so a relayout that skipped this window
  // would fail the test.
  D().x = D().y = -7;
  ResolutionIndex = 2;  // 1366 x 768
  RelayoutDialogs();
  // The position is read out first so that the global resolution index can be put back before the
  // checks; TearDown does not restore it.
  const int32_t x = D().x;
  const int32_t y = D().y;
  ResolutionIndex = 0;
  EXPECT_EQ(x, 1366 / 2 - D().width / 2);
  EXPECT_EQ(y, 768 / 2 - D().height / 2);
  ReleaseAdRaidRankWindow();
  // Without the slot being emptied, the next change of resolution would still find an entry for a
  // window that is gone.
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutRaidRanking], nullptr);
}

TEST_F(AdRaidRankDialogTest, TheTopRankingListsTheNamedEntriesAndFillsTheOwnValues) {
  ASSERT_NO_FATAL_FAILURE(Build());
  const auto m = TopRanking(0, 37, 42, 6000000000LL);
  OnEventWindowHandOff(1844, m.data(), m.size());
  const CGUIListControl* list = D().GetListControl(71976);
  // Of the 101 entries the own one is not listed and the 63 without a name are left out, so row 36
  // is the last and holds entry 37.
  ASSERT_EQ(list->GetRowCount(), 37);
  const ListControlRow* row = list->GetRow(36);
  EXPECT_EQ(row->cells[0], u"37");
  EXPECT_EQ(row->cells[1], u"Raider37");
  EXPECT_EQ(row->cells[2], u"10");
  EXPECT_EQ(row->cells[3], u"20");
  EXPECT_EQ(row->cells[4], u"5000000000");
  EXPECT_EQ(row->cells[5], u"7");
  EXPECT_EQ(W().ownRank, 0);
  EXPECT_STREQ(W().ownName, "Self");
  EXPECT_EQ(W().ownD, 5000000000LL);
  EXPECT_EQ(W().bossHealth, 42);
  // A rank of 0 is still written to this static as "0".
  EXPECT_EQ(Text(71983), u"0");
  EXPECT_EQ(Text(71982), u"6000000000");
  EXPECT_EQ(Text(71974), u"42%");
  // a short answer is dropped
  auto shorter = TopRanking(3, 1, 10, 1);
  // Only the stated size is one byte short; the buffer itself is whole. Its content differs from
  // the first answer (health 10, one named entry), so taking it would change both values checked
  // below.
  GetEventWindowsPort().OnEventWindowMessage(1844, shorter.data(), shorter.size() - 1);
  EXPECT_EQ(W().bossHealth, 42);
  EXPECT_EQ(D().GetListControl(71976)->GetRowCount(), 37);
}

TEST_F(AdRaidRankDialogTest, TheCutLineListTakesElevenRecordsWithTheUnnamedLeftEmpty) {
  ASSERT_NO_FATAL_FAILURE(Build());
  // Set beforehand to show that this answer leaves the stored rank alone: the static takes 100
  // from the first record while ownRank stays 4.
  W().ownRank = 4;
  // Again column by column, now with 11 values each: ranks at 12, names at 56, then 276, 320, 364
  // and 452, and the health at 540, which is 452 + 8 * 11.
  std::vector<uint8_t> m(AdRaidRankDialog::kCutLineSize);
  WriteFieldMsgHeader(m.data(), 1845, static_cast<uint16_t>(m.size()), 0);
  auto i32 = [&m](size_t at, int32_t v) { std::memcpy(m.data() + at, &v, 4); };
  auto i64 = [&m](size_t at, int64_t v) { std::memcpy(m.data() + at, &v, 8); };
  for (size_t k = 0; k < 11; ++k) {
    i32(12 + 4 * k, static_cast<int32_t>(100 + k));
    i32(276 + 4 * k, 3);
    i32(320 + 4 * k, 4);
    i64(364 + 8 * k, 5);
    i64(452 + 8 * k, static_cast<int64_t>(k) * 1000);
  }
  const char name[] = "ABCDEFGHIJKLMNOPQRST";  // 20 bytes without a NUL
  // The name fills its whole field, so the next byte already belongs to record 3. Record 1 stays
  // unnamed between two named ones, which shows that a gap does not move the later rows up.
  std::memcpy(m.data() + 56 + 20 * 2, name, 20);
  std::memcpy(m.data() + 56, "Self", 4);
  i32(540, 77);
  OnEventWindowHandOff(1845, m.data(), m.size());
  const CGUIListBoxMCol* list = D().GetListBoxMCol(71977);
  ASSERT_NE(list->GetScoreRow(10), nullptr);
  EXPECT_EQ(list->GetScoreRow(11), nullptr);
  EXPECT_STREQ(list->GetScoreRow(0)->name, "Self");
  EXPECT_EQ(list->GetScoreRow(0)->value2, 0);
  // the unnamed keep their rank and -1 elsewhere
  EXPECT_EQ(list->GetScoreRow(1)->number, 101u);
  // The count is unsigned, so -1 reads as 0xFFFFFFFF here.
  EXPECT_EQ(list->GetScoreRow(1)->count1, 0xFFFFFFFFu);
  EXPECT_EQ(list->GetScoreRow(1)->value1, -1);
  // a name without its NUL is cut to 19 bytes
  EXPECT_STREQ(list->GetScoreRow(2)->name, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(list->GetScoreRow(2)->value2, 2000);
  EXPECT_EQ(Text(71983), u"100");
  EXPECT_EQ(Text(71974), u"77%");
  EXPECT_EQ(W().ownRank, 4);
}

TEST_F(AdRaidRankDialogTest, TheRewardTableFillsTheFourListsWithSixKeysEachUpToKey24) {
  test::ScratchDir scratch;
  // The table is a global that may already be loaded; dropping it lets the build read the records
  // written below.
  g_pNestOfAncientDragonReward.reset();
  test::RecordFileWriter<TB_NESTOFANCIENTDRAGONREWARD> writer(
      NestOfAncientDragonReward::TextCells::kPositions);
  for (int32_t key = 1; key <= 30; ++key) {
    if (key == 8) continue;  // a key without a record is passed over
    TB_NESTOFANCIENTDRAGONREWARD r{};
    r.nID = key;
    const int32_t item = 9000000 + key;
    // Offset 11 is unaligned for a 32-bit value, hence the memcpy into the record's bytes.
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + 11, &item, 4);
    // The count is a signed byte. Key 2 gets -3 to show the sign being extended: the list's
    // unsigned count becomes 0xFFFFFFFD, not 253.
    reinterpret_cast<int8_t*>(&r)[20] = static_cast<int8_t>(key == 2 ? -3 : key);
    writer.Add(r);
  }
  // The file has to exist before Build(), because the lists are filled during the build.
  writer.Write(Utf16ToUtf8(NestOfAncientDragonReward().FileName()));
  ASSERT_NO_FATAL_FAILURE(Build());
  struct List {
    uint32_t id;
    int32_t firstKey;
    int32_t entries;
  };
  // Each list covers six keys in a row: 1 to 6, 7 to 12, 13 to 18 and 19 to 24. The second has
  // five entries because key 8 has no record, and the gap is closed up. The ids are not in key
  // order: 71980 comes before 71979.
  for (const List& l :
       {List{71978, 1, 6}, List{71980, 7, 5}, List{71979, 13, 6}, List{71981, 19, 6}}) {
    SCOPED_TRACE(l.id);
    const CGUIListBoxMCol* list = D().GetListBoxMCol(l.id);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetGoodsEntry(l.entries - 1), nullptr);
    EXPECT_EQ(list->GetGoodsEntry(l.entries), nullptr);
    EXPECT_EQ(list->GetGoodsEntry(0)->itemId, static_cast<uint32_t>(9000000 + l.firstKey));
  }
  EXPECT_EQ(D().GetListBoxMCol(71978)->GetGoodsEntry(1)->count, 0xFFFFFFFDu);
  // The last entry shown is key 19 + 5 = 24; records 25 to 30 are in the file but reach no list.
  EXPECT_EQ(D().GetListBoxMCol(71981)->GetGoodsEntry(5)->itemId, 9000024u);
  // Keeps later tests from seeing these records in the global table.
  g_pNestOfAncientDragonReward.reset();
}

}  // namespace
}  // namespace vaelmoor
