// The item service window's equipment upgrade modes: fees by material, the tier and the
// upgrade limit from the item database, the ticket that opened the window, and the table walk.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "state/protect_charm.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "ui/events/captions_start_rules.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBlade = 8010011;  // section 0, pocket 1
constexpr int32_t kRing = 8210011;   // pocket 2

// The field of a section's record that starts at a byte of the in-memory record.
int FieldAt(int section, int offset) {
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  for (int f = 1; f <= layout.fieldCount; ++f)
    if (layout.memoryOffset[f - 1] == offset) return f;
  return 0;
}

class CaptionsUpgradeModesTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    Captions().visible = 1;
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    g_pUpgradeEquipTbl.reset();
    test::CaptionsCaseTest::TearDown();
  }
  // The blade in section 0 with its tier and upgrade limit (a byte inside a wider field,
  // patched into the file: the header's 50 words and section 0's count come first).
  static void Database(int32_t tier, int32_t limit) {
    const int tierField = FieldAt(0, 68);
    ASSERT_GT(tierField, 0);
    test::ItemFileWriter file;
    file.Add(
        test::ItemRecordWriter(0, kBlade, u"Blade").Field(tierField, static_cast<uint32_t>(tier)),
        0);
    auto bytes = file.Bytes();
    bytes[200 + 4 + 128] = static_cast<uint8_t>(limit);
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  void Press(uint32_t mode) {
    for (CaptionsMode& m : CaptionEntryList) m.active = 0;
    FindCaptionsMode(mode)->active = 1;
    for (uint32_t id = kCaptionsStartButton; id <= kCaptionsCloseButton; ++id)
      CaptionsButton(id)->visible = 1;
    Click(CaptionsButton(kCaptionsStartButton));
  }
  static void Hold(int32_t n, int32_t item, int32_t pocket, int32_t index) {
    Put(pocket, index, item);
    CaptionsSlotAt(n).control->SetContent(item, pocket, index);
  }
  static std::u16string Box() {
    auto texts = BoxTexts();
    return texts.empty() ? u"" : texts.back();
  }
  static ItemData& Blade() { return g_pMyInfoState->Pockets().pockets[0][0]; }
  test::StringTableFixture strings_{
      {1070010, 1071016, 1080015, 1080114, 1083013, 1083002, 1080017, 1080027, 1080038}};
};

TEST_F(CaptionsUpgradeModesTest, TheRepairNeedsTheTierItsMaterialNames) {
  g_pMyInfoState->Pockets().money = 10000000;
  struct Case {
    int32_t material;
    int32_t tier;
    bool starts;
  };
  for (Case c : {Case{8921021, 100, true}, Case{8921021, 10, false}, Case{8921921, 10, true},
                 Case{8921921, 100, false}}) {
    GetItemDatabase() = ItemDatabase{};
    Database(c.tier, 20);
    ClearModeWork(500008);
    Hold(1, c.material, 4, 0);
    Hold(2, kBlade, 1, 0);
    Press(500008);
    EXPECT_EQ(ModeWork(500008).running, c.starts ? 1 : 0) << c.material << " " << c.tier;
    if (!c.starts) {
      EXPECT_EQ(Box(), StringText(1080015));
    }
  }
  // A material outside the table is refused unless a ticket opened the window.
  Database(100, 20);
  ClearModeWork(500008);
  Hold(1, 8921022, 4, 0);
  Press(500008);
  EXPECT_EQ(Box(), StringText(1070010));
  PendingItemRef.Set(8844000, 3, 0);
  Put(3, 0, 8844000);
  Press(500008);
  EXPECT_EQ(ModeWork(500008).running, 1);
}

TEST_F(CaptionsUpgradeModesTest, TheEnchantFeeFollowsTheMaterialAndTheLimitStopsAtItsLevel) {
  Database(0, 5);
  Hold(2, kBlade, 1, 0);
  Hold(1, 8510012, 2, 0);
  Press(500009);
  EXPECT_EQ(ModeWork(500009).running, 1);
  EXPECT_FALSE(CaptionsButton(kCaptionsCancelButton)->visible);
  ClearModeWork(500009);
  Hold(1, 8590003, 2, 0);
  g_pMyInfoState->Pockets().money = 12999;
  Press(500009);
  EXPECT_EQ(Box(), StringText(1071016));
  EXPECT_EQ(ModeWork(500009).running, 0);
  g_pMyInfoState->Pockets().money = 13000;
  Blade().HeadValue = 7;
  Blade().OptionBytes[8] = 2;  // a limit of 5 + 2
  Press(500009);
  EXPECT_EQ(Box(), StringText(1080114));
  Blade().HeadValue = 6;
  Press(500009);
  EXPECT_EQ(ModeWork(500009).running, 1);
  // 500061 shares the record.
  Press(500061);
  EXPECT_EQ(ModeWork(500061).running, 1);
}

TEST_F(CaptionsUpgradeModesTest, AGoneTicketShowsItsBoxAndClosesTheWindow) {
  Database(0, 5);
  PendingItemRef.Set(8844011, 3, 4);
  Put(3, 4, 8844012);
  Hold(2, kBlade, 1, 0);
  Hold(1, 8510012, 2, 0);
  Press(500009);
  EXPECT_EQ(Box(), StringText(1083002));
  EXPECT_FALSE(Captions().visible);
  EXPECT_EQ(ModeWork(500009).running, 0);
}

// The enchant with the protect charm as its ticket sets the charm playing; another ticket's
// enchant leaves it still.
TEST_F(CaptionsUpgradeModesTest, TheCharmsEnchantStartsTheCharm) {
  ResetProtectCharm();
  Database(0, 5);
  Hold(2, kBlade, 1, 0);
  Hold(1, 8510012, 2, 0);
  PendingItemRef.Set(8844000, 3, 4);
  Put(3, 4, 8844000);
  Press(500009);
  EXPECT_EQ(GetProtectCharm().GetCount(), 0);
  ClearModeWork(500009);
  PendingItemRef.Set(ProtectCharm::kItem, 3, 4);
  Put(3, 4, ProtectCharm::kItem);
  Press(500009);
  EXPECT_EQ(GetProtectCharm().enabled, 1);
  EXPECT_EQ(GetProtectCharm().GetCount(), 1);
  ResetProtectCharm();
}

TEST_F(CaptionsUpgradeModesTest, MovingASoulNeedsTwoCells) {
  Hold(1, kRing, 2, 3);
  Hold(2, kRing + 1, 2, 3);
  Press(500007);
  EXPECT_EQ(Box(), StringText(1080038));
  Hold(2, kRing + 1, 2, 4);
  Press(500007);
  EXPECT_EQ(ModeWork(500007).running, 1);
}

class CaptionsEquipTableTest : public CaptionsUpgradeModesTest {
 protected:
  // Rows of (equipment, material, fee) in key order.
  void Table(std::initializer_list<std::array<int32_t, 3>> rows) {
    test::ScratchDir scratch;
    test::TblFileBuilder builder;
    for (const char* name : {"nID", "equip", "c3", "material", "fee", "c6"})
      builder.Column(5, name);
    int32_t key = 1;
    for (const auto& r : rows)
      builder.Record()
          .U32(static_cast<uint32_t>(key++))
          .U32(static_cast<uint32_t>(r[0]))
          .U32(0)
          .U32(static_cast<uint32_t>(r[1]))
          .U32(static_cast<uint32_t>(r[2]))
          .U32(0);
    builder.WriteChart("tb_UpgradeEquip.tbl");
    g_pUpgradeEquipTbl = std::make_unique<UpgradeEquipTbl>();
    g_pUpgradeEquipTbl->Load();
  }
};

TEST_F(CaptionsEquipTableTest, TheWalkTellsAWrongMaterialFromAnotherEquipment) {
  g_pMyInfoState->Pockets().money = 1000;
  Hold(1, 8910500, 4, 0);
  Hold(2, kBlade, 1, 0);
  Table({{kBlade, 8910501, 10}, {8010099, 8910500, 10}});
  Press(500010);
  EXPECT_EQ(Box(), StringText(1080027));
  Table({{kBlade, 8910501, 10}, {kBlade, 8910502, 10}});
  Press(500010);
  EXPECT_EQ(Box(), StringText(1080017));
  EXPECT_EQ(ModeWork(500010).running, 0);
  // A match after a wrong material for the same equipment starts and still says so.
  Table({{kBlade, 8910501, 10}, {kBlade, 8910500, 1000}});
  Press(500010);
  EXPECT_EQ(ModeWork(500010).running, 1);
  EXPECT_EQ(Box(), StringText(1080017));
}

// A special enchant ticket makes the start button ask; the question's yes starts the enchant
// with the ticket, past that question.
TEST_F(CaptionsUpgradeModesTest, TheSpecialTicketsYesStartsTheEnchantPastItsQuestion) {
  Database(0, 5);
  Hold(2, kBlade, 1, 0);
  Hold(1, 8510011, 2, 0);
  PendingItemRef.Set(8844018, 3, 4);
  Put(3, 4, 8844018);
  Press(500009);
  EXPECT_EQ(ModeWork(500009).running, 0);
  const auto asked = RecentSystemMessages();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().kind, 71096);

  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  box.AddButton(71097, 0, 0, nullptr, 0, 0, nullptr);
  Click(box.GetButton(71097));
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(ModeWork(500009).running, 1) << "the ticket pays, so no fee is asked";
  EXPECT_EQ(GetCaptionsState().charmAnswered, 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The accessory enchant's start button stops at the upgrade limit; the same start confirmed with
// the special item does not test the limit.
TEST_F(CaptionsUpgradeModesTest, TheConfirmedAccessoryEnchantSkipsTheUpgradeLimit) {
  // The ring in section 3 with an upgrade limit of 5: the limit byte sits at 120 of the record in
  // memory, inside a wider field; the file's record follows the header and four section counts.
  const ItemSectionLayout& layout = GetItemSectionLayout(3);
  size_t in_file = 0;
  bool found = false;
  for (int f = 0; f < layout.fieldCount && !found; ++f) {
    const int start = layout.memoryOffset[static_cast<size_t>(f)];
    const int width = layout.width[static_cast<size_t>(f)];
    if (120 >= start && 120 < start + width) {
      in_file += static_cast<size_t>(120 - start);
      found = true;
    } else {
      in_file += static_cast<size_t>(width);
    }
  }
  ASSERT_TRUE(found);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(3, kRing, u"Ring"), 3);
  auto bytes = file.Bytes();
  bytes[200 + 4 * 4 + in_file] = 5;
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  g_pMyInfoState->Pockets().money = 10000000;
  Hold(1, 8921921, 4, 0);
  Hold(2, kRing, 2, 0);
  g_pMyInfoState->Pockets().pockets[1][0].HeadValue = 5;
  Press(500011);
  EXPECT_EQ(Box(), StringText(1080114));
  EXPECT_EQ(ModeWork(500011).running, 0);

  PendingItemRef.Set(8844030, 3, 4);
  Put(3, 4, 8844030);
  Press(500011);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().kind, 71096);
  EXPECT_EQ(ModeWork(500011).running, 0);
  CGUIDialog box;
  box.id = kSystemMessageDialogId;
  box.visible = 1;
  box.AddButton(71097, 0, 0, nullptr, 0, 0, nullptr);
  Click(box.GetButton(71097));
  EXPECT_EQ(ModeWork(500011).running, 1);
}

}  // namespace
}  // namespace vaelmoor
