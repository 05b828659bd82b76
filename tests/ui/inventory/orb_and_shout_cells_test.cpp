// The orb cell uses a pocket-3 orb item on a click and otherwise hands out what it shows; the
// shout cell takes a bag item that may be used there.
#include "ui/inventory/orb_and_shout_cells.h"

#include <gtest/gtest.h>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "platform/window_messages.h"
#include "support/field_request_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/slot_mouse.h"

namespace vaelmoor {
namespace {

// Presses held items onto an orb cell and a shout cell, then checks what the cell shows, what
// stays on the drag reference and which requests reach a fake port. SetUp empties both cells and
// loads two item records into the shared item database, which TearDown replaces with an empty one.
// The drag reference only names a pocket and slot, so tests that need a real bag item also put its
// record there.
class OrbAndShoutCellsTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    CGUIDialog& orb = Other(kOrbSlotDialogId, true);
    ASSERT_TRUE(orb.AddSlot(kOrbSlotCell, 1, 1, 0, 34, 34, 1, nullptr));
    CGUIDialog& shout = Other(kSanginShoutDialogId, true);
    ASSERT_TRUE(shout.AddSlot(kSanginShoutItemCell, 0, 0, 0, 34, 34, 1, nullptr));
    orb_ = orb.GetSlot(kOrbSlotCell);
    shout_ = shout.GetSlot(kSanginShoutItemCell);
    orb_->SetContent(-1, -1, -1);
    shout_->SetContent(-1, -1, -1);
    // The kind's column is looked up in the section layout, so the records below are written where
    // that layout expects the field; a column of 0 or less ends the set-up.
    const int kind = GetItemSectionLayout(6).roleField[static_cast<size_t>(ItemRole::kKind)];
    ASSERT_GT(kind, 0);
    test::ItemFileWriter file;
    // Kind 59 makes 8849051 an orb here, while 58 gives a neighbour from the same section that
    // must not count as one.
    file.Add(test::ItemRecordWriter(6, 8849051).Field(kind, 59), 6);
    file.Add(test::ItemRecordWriter(6, 8849060).Field(kind, 58), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    HeldItemRef.Clear();
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    CaptionsCaseTest::TearDown();
  }
  static void Press(CGUISlot& cell, int32_t item, uint8_t pocket, uint8_t slot) {
    HeldItemRef.Set(item, pocket, slot);
    HandleSlotMouse(cell, WM_LBUTTONDOWN, 0, 0, 0, 0);
  }

  CGUISlot* orb_ = nullptr;
  CGUISlot* shout_ = nullptr;
  test::FieldRequestPortFake sent_;
  test::StringTableFixture strings_{{1073012}};
};

TEST_F(OrbAndShoutCellsTest, AnOrbFromPocketThreeIsUsedAndALockedOneRefused) {
  Put(3, 4, 8849060);
  Press(*orb_, 8849060, 3, 4);
  EXPECT_TRUE(sent_.sent.empty()) << "not an orb";
  EXPECT_EQ(+HeldItemRef.itemId, 8849060);

  Put(3, 5, 8849051);
  Press(*orb_, 8849051, 3, 5);
  ASSERT_EQ(sent_.sent.size(), 1u);
  const std::vector<uint8_t>& m = sent_.sent[0];
  ASSERT_EQ(m.size(), 20u);
  // The number is stored low byte first: 108 is 0x6C in byte 2 and 0 in byte 3.
  EXPECT_EQ(m[2] | (m[3] << 8), 108);
  EXPECT_EQ(m[12], 3);
  EXPECT_EQ(m[13], 5);
  EXPECT_EQ(m[14], 12) << "the orb's use code";
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  // Pockets are numbered from 1 but stored from 0, so pocket 3, slot 5 is pockets[2][5].
  g_pMyInfoState->Pockets().pockets[2][5].Locked = 1;
  Press(*orb_, 8849051, 3, 5);
  // The count still stands at the one request from the first use, so the locked orb sent nothing.
  EXPECT_EQ(sent_.sent.size(), 1u);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1073012");
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(OrbAndShoutCellsTest, AnotherHeldItemIsSwappedForTheOrbTheCellShows) {
  // This test puts no record at pocket 3, slot 7, so the reference takes these numbers from the
  // cell's content.
  orb_->SetContent(8849051, 3, 7);
  Put(1, 2, 8010001);
  Press(*orb_, 8010001, 1, 2);
  EXPECT_EQ(+HeldItemRef.itemId, 8849051);
  EXPECT_EQ(+HeldItemRef.container, 3);
  EXPECT_EQ(+HeldItemRef.cell, 7);
}

TEST_F(OrbAndShoutCellsTest, TheShoutCellTakesABagItemAndLetsOthersGo) {
  Press(*shout_, 8010001, 0, 3);
  EXPECT_EQ(shout_->ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "an equipped item is let go";
  Put(4, 1, 8990001);
  Press(*shout_, 8990001, 4, 1);
  EXPECT_EQ(shout_->ContentId, 8990001);
  EXPECT_EQ(shout_->SourceList, 4);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

}  // namespace
}  // namespace vaelmoor
