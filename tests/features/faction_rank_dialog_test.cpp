// The faction ranking: its two lists and the all tab's interleaving, the dressing of its
// figures, opening and closing, its tabs, pages and rows under the mouse, and the name search.
#include "features/rankings/faction_rank_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_case_fixture.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/features_state.h"
#include "gui/gui_ime_edit_box.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// Drives the ranking window through its global instance, with names that give away their position:
// "H56" tells both faction and place. Tests hand over the list, open the window, set the mouse
// globals, call a handler and read back tab, page, hoverEntry or the names on the page. In
// ranking, indices 0 to 107 are the H block and 108 to 215 the D block, while rankingAll holds the
// interleaved order. The window outlives a test, so SetUp and TearDown both reset its state.
class FactionRankDialogTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ClientCodePage = 949;
    ResetFeaturesState();
    list_ = std::make_unique<FactionRankList>();
    // The names below are copied without a terminating zero, so the list has to be cleared first
    // or leftover bytes would run on behind them.
    ClearFactionRankList(*list_);
    // Every place named "H<place>" or "D<place>".
    for (size_t i = 0; i < FactionRankList::kEntries; ++i) {
      const bool honest = i < FactionRankList::kPerFaction;
      const size_t place = honest ? i + 1 : i - FactionRankList::kPerFaction + 1;
      const std::string name = (honest ? "H" : "D") + std::to_string(place);
      std::memcpy(list_->entries[i].name, name.c_str(), name.size());
    }
  }
  void TearDown() override {
    MouseX = 0;
    MouseY = 0;
    ResetFeaturesState();
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    test::UiCaseTest::TearDown();
  }
  static FactionRankDialog& F() { return TheFactionRankDialog(); }
  static std::string NameOf(const FactionRankEntry& e) {
    return std::string(e.name, strnlen(e.name, sizeof e.name));
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (int32_t row = 0; row < 10; ++row) {
      // EntryOfRow yields an index into ranking on the all tab too, so the names are read from
      // there and not from rankingAll.
      const int32_t entry = F().EntryOfRow(row);
      names.push_back(entry < 0 ? "-" : NameOf(F().ranking->entries[entry]));
    }
    return names;
  }
  // The mouse at a point relative to the screen centre.
  static void MouseAt(int32_t dx, int32_t dy) {
    MouseX = GetScreenWidth() / 2 + dx;
    MouseY = GetScreenHeight() / 2 + dy;
  }
  static jObject* Button(int32_t typeId) {
    for (auto& b : F().buttons)
      if (b->typeId == typeId) return b.get();
    return nullptr;
  }
  // The assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well.
  void OpenWith() {
    F().SetRankData(*list_);
    ASSERT_TRUE(F().Open());
  }

  std::unique_ptr<FactionRankList> list_;
  test::StringTableFixture strings_{{1021033, 1021037, 1021043, 1021032, 1021066}};
};

TEST_F(FactionRankDialogTest, TheAllTabInterleavesTheTwoFactions) {
  F().SetRankData(*list_);
  const FactionRankEntry* all = F().rankingAll->entries;
  EXPECT_EQ(NameOf(all[0]), "H1");
  EXPECT_EQ(NameOf(all[1]), "D1");
  // Place p lands at 2(p-1) for H and one further for D: place 108 gives 214 and 215.
  EXPECT_EQ(NameOf(all[214]), "H108");
  EXPECT_EQ(NameOf(all[215]), "D108");
  EXPECT_EQ(NameOf(F().ranking->entries[108]), "D1");
}

TEST_F(FactionRankDialogTest, AClearedListKeepsOnlyItsFirstWord) {
  FactionRankList list;
  std::memset(&list, 0x5A, sizeof list);
  ClearFactionRankList(list);
  EXPECT_EQ(list.first, 3652);
  EXPECT_EQ(list.second, 0);
  EXPECT_EQ(list.entries[215].EquipIds[10], 0u);
}

TEST_F(FactionRankDialogTest, TheRightArrowLeadsToPageElevenAndTheLeftBack) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  MouseAt(63, 205);
  F().OnMouseDown(0x0201, 0, 0, 0);
  // A group holds eleven pages, so group 1 starts at page 11. Its first row is interleaved
  // position 110, counted from zero, which is H56.
  EXPECT_EQ(F().pageGroup, 1);
  EXPECT_EQ(F().page, 11);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"H56", "D56", "H57", "D57", "H58", "D58", "H59",
                                                   "D59", "H60", "D60"}));
  MouseAt(-230, 205);
  F().OnMouseDown(0x0201, 0, 0, 0);
  EXPECT_EQ(F().pageGroup, 0);
  EXPECT_EQ(F().page, 0);
}

TEST_F(FactionRankDialogTest, APageButtonPicksItsPageInTheGroup) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  struct Case {
    int32_t group, dx, dy, page;
  };
  // Button k spans x -220 + 25k to -200 + 25k, both bounds outside.
  const Case cases[] = {{0, -210, 205, 0}, {0, -160, 205, 2}, {1, -185, 205, 12},
                        {0, -200, 205, 0}, {0, 40, 205, 10},  {0, -160, 195, 0}};
  // The page is 11 * group + k: x -185 lies in button 1 (-195 to -175), which in group 1 gives
  // page 12. The points at x -200 and y 195 hit nothing, so the page keeps the 0 set in each
  // round.
  for (const Case& c : cases) {
    F().page = 0;
    F().pageGroup = c.group;
    MouseAt(c.dx, c.dy);
    F().OnMouseDown(0x0201, 0, 0, 0);
    EXPECT_EQ(F().page, c.page) << c.dx << "," << c.dy;
  }
}

TEST_F(FactionRankDialogTest, TheFactionTabsShowTheirOwnPlaces) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  F().tab = 2;
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8",
                                                   "D9", "D10"}));
  EXPECT_EQ(F().EntryOfRow(0), 108);
  F().tab = 1;
  // Page 10 covers indices 100 to 109, but the H block ends at 107. Rows 8 and 9 must give -1
  // instead of running on into D1 at 108.
  F().page = 10;
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"H101", "H102", "H103", "H104", "H105", "H106",
                                                   "H107", "H108", "-", "-"}));
}

TEST_F(FactionRankDialogTest, TheRowUnderTheMouseNamesItsEntry) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  F().page = 21;
  MouseAt(0, -10 + 20 * 3 + 5);
  F().Update();
  // Row 3 of page 21 is interleaved position 213, an odd one and so D107, which sits at 108 + 106
  // = 214 in ranking. The figure carries that same index as its server id.
  EXPECT_EQ(F().hoverEntry, 214);
  EXPECT_EQ(F().RowOfEntry(F().hoverEntry), 3);
  EXPECT_EQ(F().figures[3]->GetServerId(), 214);
  // An entry without a name is not hoverable.
  std::memset(F().ranking->entries[214].name, 0, 20);
  F().Update();
  EXPECT_EQ(F().hoverEntry, -1);
  EXPECT_EQ(F().EntryOfRow(3), -1);
}

TEST_F(FactionRankDialogTest, APressedButtonActsOnReleaseWhereverTheMouseIs) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  F().page = 4;
  F().pageGroup = 1;
  MouseAt(-1000, -1000);
  ASSERT_NE(Button(1004), nullptr);
  // Motion 2 marks the button as pressed. The release goes by this and not by the mouse, which is
  // far from the window here.
  Button(1004)->motion = 2;
  F().OnMouseUp(0x0202, 0, 0, 0);
  EXPECT_EQ(F().tab, 2);
  EXPECT_EQ(F().page, 0);
  EXPECT_EQ(F().pageGroup, 0);
  EXPECT_EQ(F().hoverPageButton, -1);
  Button(1001)->motion = 2;
  F().OnMouseUp(0x0202, 0, 0, 0);
  EXPECT_FALSE(F().IsOpen());
  EXPECT_TRUE(F().buttons.empty());
  EXPECT_EQ(F().tab, 0);
  // The lists outlive the closing.
  EXPECT_EQ(NameOf(F().rankingAll->entries[1]), "D1");
}

TEST_F(FactionRankDialogTest, OpeningAnOpenWindowChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  EXPECT_EQ(F().buttonCount, 5);
  EXPECT_TRUE(F().searchDialog.visible);
  EXPECT_NE(F().searchDialog.GetIMEEditBox(10051), nullptr);
  F().tab = 1;
  // The refused second Open must not rebuild anything: tab 1 stays chosen and the buttons stay at
  // five.
  EXPECT_FALSE(F().Open());
  EXPECT_EQ(F().tab, 1);
  EXPECT_EQ(F().buttonCount, 5);
  ASSERT_NE(Button(1001), nullptr);
  EXPECT_DOUBLE_EQ(Button(1001)->x, GetScreenWidth() / 2 + 407);
}

TEST_F(FactionRankDialogTest, FiguresAreDressedByTheirIdBands) {
  struct Case {
    uint32_t first, hat, hair;
    int32_t weapon, weaponAcc, hairLayer;
  };
  const Case cases[] = {
      {7410001, 8610000, 9010000, 0, 7410001, 8610000},
      {7410000, 0, 9010000, 0, 0, 9010000},
      {8050000, 0, 0, 8050000, 0, 0},
      // The ranking's weapon band starts at 8000001, below the stage's 8010000.
      {8000001, 0, 0, 8000001, 0, 0},
      {8009999, 0, 0, 8009999, 0, 0},
      {8000000, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    jObject_Player figure;
    uint32_t ids[11] = {};
    ids[0] = c.first;
    ids[3] = c.hat;
    ids[4] = c.hair;
    ASSERT_TRUE(DressFigure(&figure, ids));
    using L = jObject_Player;
    EXPECT_EQ(static_cast<int32_t>(figure.Layer(L::kWeaponLayer).value), c.weapon) << c.first;
    EXPECT_EQ(static_cast<int32_t>(figure.Layer(L::kWeaponAccLayer).value), c.weaponAcc) << c.first;
    // A hat in slot 3 takes the hair layer, and the hair of slot 4 shows only without one: 8610000
    // wins over 9010000 in the first case.
    EXPECT_EQ(static_cast<int32_t>(figure.Layer(L::kHairLayer).value), c.hairLayer) << c.first;
  }
  uint32_t ids[11] = {};
  EXPECT_FALSE(DressFigure(nullptr, ids));
}

TEST_F(FactionRankDialogTest, TheJobTextFollowsJobGrowthAndGender) {
  struct Case {
    uint8_t job;
    int8_t growth1;
    uint8_t gender;
    std::u16string text;
  };
  const Case cases[] = {
      {1, 0, 0, u"T1021033"},  {1, 2, 1, u"T1021037"},  {1, 0, 2, u""},  {6, 0, 2, u"T1021043"},
      {11, 0, 1, u"T1021066"}, {12, 0, 0, u"T1021032"}, {1, -2, 0, u""},
  };
  // Gender 2 has no text for job 1 but has one for job 6. The growth is signed, and -2 must give
  // an empty text.
  for (const Case& c : cases) {
    FactionRankEntry e{};
    e.job = c.job;
    e.growth1 = c.growth1;
    e.gender = c.gender;
    EXPECT_EQ(FactionRankDialog::JobText(e), c.text) << int{c.job} << "/" << int{c.gender};
  }
}

TEST_F(FactionRankDialogTest, TheSearchSendsTheNameWithinItsField) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ASSERT_NO_FATAL_FAILURE(OpenWith());
  CGUIIMEEditBox* edit = F().searchDialog.GetIMEEditBox(10051);
  ASSERT_NE(edit, nullptr);
  // Twenty letters, one more than fit: the 32-byte message has 12 bytes before a 20-byte name
  // field whose last byte stays zero, so the t is cut off.
  const std::u16string name = u"Abcdefghijklmnopqrst";
  edit->buffer.SetText(name.c_str(), static_cast<int32_t>(name.size()));
  F().Search();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(Type(sent[0]), 463);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Abcdefghijklmnopqrs");
  EXPECT_EQ(sent[0][31], 0);
  EXPECT_EQ(edit->buffer.GetLength(), 0);
}

TEST_F(FactionRankDialogTest, TheOwnRecordStartsAsAnEmptyStandingWithItsFourBytesUnset) {
  const FactionRankDialog fresh;
  std::vector<uint8_t> expected(96, 0);
  // The type 464 is 0x01D0, stored low byte first, followed by the size 96. The word at offset 6
  // is the sum of the three before it: 0x0105 + 464 + 96 = 821, or 0x0335.
  const std::vector<uint8_t> header{0x05, 0x01, 0xD0, 0x01, 96, 0, 0x35, 0x03, 0, 0, 0, 0};
  std::copy(header.begin(), header.end(), expected.begin());
  for (size_t at = 42; at < 46; ++at) expected[at] = 0xFF;
  EXPECT_EQ(std::vector<uint8_t>(fresh.myRecord.data(), fresh.myRecord.data() + 96), expected);
}

TEST_F(FactionRankDialogTest, TheOwnRecordDressesThePlayerFigure) {
  FieldMsg464 record;
  // Slot 4 is the hair, which reaches the hair layer as no hat is set. SetMyRecord dresses figure
  // 2 at once, without the window being open.
  record.Init().SetPlace(17).SetEquipIds(4, 9010005);
  F().SetMyRecord(record);
  EXPECT_EQ(F().myRecord.Place(), 17u);
  EXPECT_EQ(F().figures[2]->Layer(jObject_Player::kHairLayer).value, 9010005u);
  EXPECT_EQ(F().figures[2]->typeId, 1001);
}

}  // namespace
}  // namespace vaelmoor
