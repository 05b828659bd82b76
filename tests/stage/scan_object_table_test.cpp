// The riding item's action: the item's checks before any mount request goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "objects/pet_object.h"
#include "stage/stage_state.h"
#include "stage_link_fixture.h"
#include "state/my_info_state.h"
#include "support/string_table_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kRidingItemId = 7830011;

// Gives the player riding items through Hold and reads the answer from the notice lines and the
// sent packets.
class ScanObjectTableTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    pocket_ = GetItemPocket(kRidingItemId, 1);
    ASSERT_GE(pocket_, 1);
    // Drops what the set-up sent, so that a later empty result speaks for the tested call alone.
    Sent();
  }
  void Hold(int32_t slot, uint8_t locked) {
    ItemData* item = info_->ItemAt(pocket_, slot);
    ASSERT_NE(item, nullptr);
    item->itemId = kRidingItemId;
    item->Locked = locked;
  }
  // Gives an empty text when there is no notice, since index count - 1 would be -1.
  std::u16string LastNotice() const {
    return MainNoticeLines.count > 0 ? MainNoticeLines.texts[MainNoticeLines.count - 1] : u"";
  }

  int32_t pocket_ = 0;
  StringTableFixture ride_strings_{{1113087, 1113088}};
};

TEST_F(ScanObjectTableTest, WithoutAnUnlockedRidingItemOnlyANoticeShows) {
  ScanObjectTable(*stage_);
  EXPECT_EQ(LastNotice(), u"T1113087");
  EXPECT_EQ(MainNoticeLines.green[MainNoticeLines.count - 1], 255);

  // Two copies, both locked: the notice differs from the one for having none at all.
  Hold(4, 1);
  Hold(70, 1);
  MainNoticeLines.count = 0;
  ScanObjectTable(*stage_);
  EXPECT_EQ(LastNotice(), u"T1113088");
  EXPECT_TRUE(Sent().empty());

  // One unlocked copy after the locked ones is enough: no notice.
  Hold(71, 0);
  MainNoticeLines.count = 0;
  g_pProject->GetPet(0)->inUse = 1;
  // The stall holds back the request, so the silence here shows only that the item check passed.
  player_.m_fishingState = 1;
  ScanObjectTable(*stage_);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_TRUE(Sent().empty()) << "a player in a stall asks for no mount";
}

TEST_F(ScanObjectTableTest, NothingWithoutALoadedMap) {
  // An unlocked item is held, so the missing notice is due to the released map and not to the item
  // check.
  Hold(0, 0);
  ReleaseWorldScene();
  ScanObjectTable(*stage_);
  EXPECT_EQ(MainNoticeLines.count, 0);
  // Builds the scene again so that the tear-down finds one.
  CreateWorldScene();
}

}  // namespace
}  // namespace vaelmoor::test
