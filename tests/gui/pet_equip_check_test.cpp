/*
 * CanEquipOnSummonedPet is asked about pairs of item and summoned pet kind, and the tests check
 * its answer together with its side effects. A refusal adds a notice line and clears the global
 * HeldItemRef; an acceptance leaves both untouched. The pet kind and the existence of a world come
 * from a fake port, and AccountLevel decides how items outside the pet families are treated.
 */
#include "gui/pet_equip_check.h"

#include <string>

#include "core/app_globals.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "support/dialog_objects_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class PetEquipCheckTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetDialogObjectsPort(&objects_);  // the toolkit reset put the null port back
    objects_.worldExists = true;
    // Something must be held beforehand, or a cleared reference could not be told from one never
    // set.
    HeldItemRef = ItemDragRef{5, 1, 2};
  }
  void TearDown() override {
    AccountLevel = 0;
    GuiTest::TearDown();
  }
  // The one notice line shown, empty when none was added.
  std::u16string LastNotice() const {
    // Returns the first slot with text, so a line left from an earlier case would hide the new
    // one.
    for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
      if (const char16_t* line = MainNoticeLines.GetLine(slot); line != nullptr && line[0] != 0)
        return line;
    return {};
  }
  // Both the item id and the cell must carry their empty marks, -1 and 0xFF.
  bool HeldCleared() const { return HeldItemRef.itemId == -1 && HeldItemRef.cell == 0xFF; }

  test::DialogObjectsPortFake objects_;
  test::StringTableFixture strings_{{1113115, 1113120, 1113138}};
};

TEST_F(PetEquipCheckTest, ItemsGoOnlyOnThePetKindsOfTheirFamily) {
  // Each pair sits at a family's edge where it can: 9220041 goes on kind 9210013 but not 9210014,
  // and 9220101 on 9210911 but not 9210910.
  const struct {
    int32_t item, kind;
    bool accepted;
    const char16_t* notice;
  } cases[] = {{9220041, 9210014, false, u"T1113115"}, {9220041, 9210013, true, nullptr},
               {9220101, 9210911, true, nullptr},      {9220101, 9210910, false, u"T1113120"},
               {9220146, 9210136, true, nullptr},      {9220141, 9210137, false, u"T1113138"}};
  for (const auto& c : cases) {
    // Notices and the held item are reset per case, since a refusal changes both.
    MainNoticeLines = CNoticeLines{};
    HeldItemRef = ItemDragRef{5, 1, 2};
    objects_.summonedPetKind = c.kind;
    EXPECT_EQ(CanEquipOnSummonedPet(c.item), c.accepted) << c.item << " " << c.kind;
    EXPECT_EQ(HeldCleared(), !c.accepted) << c.item;
    EXPECT_EQ(LastNotice(), c.notice != nullptr ? c.notice : u"") << c.item;
  }
}

TEST_F(PetEquipCheckTest, OtherItemsAreRefusedOnlyForStaffAccounts) {
  objects_.summonedPetKind = 9210013;
  // Levels 0 and 4 both accept the item while 2 refuses it, so the rule is not simply any level
  // above zero.
  for (int32_t level : {0, 4}) {
    AccountLevel = level;
    EXPECT_TRUE(CanEquipOnSummonedPet(5000000)) << level;
  }
  EXPECT_FALSE(HeldCleared());
  AccountLevel = 2;
  EXPECT_FALSE(CanEquipOnSummonedPet(5000000));
  EXPECT_EQ(LastNotice(), u"Pet Equip Error[53]");
  EXPECT_TRUE(HeldCleared());
}

// The missing world is checked before the level: item 5000000 is accepted at level 2, which
// refuses it when a world exists.
TEST_F(PetEquipCheckTest, WithoutAWorldEverythingIsAccepted) {
  objects_.worldExists = false;
  AccountLevel = 2;
  EXPECT_TRUE(CanEquipOnSummonedPet(9220041));
  EXPECT_TRUE(CanEquipOnSummonedPet(5000000));
  EXPECT_FALSE(HeldCleared());
}

}  // namespace
}  // namespace vaelmoor
