/*
 * Presses cells of the cash shop's item grid and checks which pick each sub-category keeps and
 * what look the shop composes from the picks. Catalogue entries go into copy 0, a press selects
 * the category and calls PickGridCell, and the composed records are captured through two callbacks
 * set on the shop. Results are read from three places: the shop's picks, the captured records and
 * the shared cash shop state. Because that state, the item database and the own-player pointers
 * are globals, the fixture resets them around each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../resources/resource_test_files.h"
#include "../features_test_fixture.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/cash_shop/cash_shop_wiring.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_own_state_port.h"
#include "platform/crt_random.h"
#include "platform/paths.h"
#include "state/equip_motion_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor::test {
namespace {

CashShopEntry Entry(int32_t id) {
  CashShopEntry entry;
  entry.nItemId = id;
  entry.nPrice = 100;
  return entry;
}

// The own state of a player at a PC bang of type `type`.
class PcBangState final : public PlayerOwnStatePort {
 public:
  // Only the PC-bang type varies; the other answers are fixed neutral values, with -1 for the
  // guild queries.
  explicit PcBangState(int32_t type) : type_(type) {}
  int32_t GetBonusItemKind() override { return 0; }
  int32_t GetPreviewItemKind() override { return 0; }
  int32_t GetSeriesItemStep() override { return 0; }
  int32_t GetAttackValue(int32_t) override { return 0; }
  int32_t MyGuildId() override { return -1; }
  int32_t MyGuildSide() override { return -1; }
  uint8_t SpecialLookFlag() override { return 0; }
  int32_t PcBangType() override { return type_; }
  void RecordSkillUse(int32_t, int32_t) override {}
  int32_t EquippedItemId(int32_t) override { return 0; }
  int32_t EquipMotionCode() override { return 0; }
  bool IsIdRecordSkill(int32_t) override { return false; }
  int32_t HitPoints() override { return 0; }
  uint8_t SkillLock() override { return 0; }
  void StoreStance(int32_t, int32_t) override {}

 private:
  int32_t type_;
};

// A shop over a stage with the own player; every composed look and avatar record is kept.
class CashShopTryOnTest : public FeaturesTest {
 protected:
  // The base fixture runs first because stage_ is used further down. The globals are replaced
  // before the shop is built, so no pick or item record of an earlier case carries over.
  void SetUp() override {
    FeaturesTest::SetUp();
    GetItemDatabase() = ItemDatabase{};
    GetCashShopState() = CashShopState{};
    info_ = std::make_unique<MyInfoState>();
    // With this value the tests expect an item in 1113 to be refused and one in 1114 to be
    // accepted.
    info_->Character().sex = 2;
    g_pMyInfoState = info_.get();
    // The stance case expects motion 12, which as a zero-based index needs a set of 13.
    motions_ = MakeUniformMotionSet(13);
    own_.motionSet = motions_.get();
    stage_->LocalPlayer = &own_;
    shop_ = std::make_unique<CashShop>();
    // Both callbacks store a copy of the record as it stands at the call, so later changes to the
    // shop's looks don't alter what a test has captured.
    shop_->m_fnAppearance = [this](FieldMsg92& look) { looks_.push_back(look); };
    shop_->m_fnCreateAvatar = [this](const FieldMsg544& r) { avatars_.push_back(r); };
    GetCashShopState().shop.m_nPage = 0;
    // A value the give-up test can recognise: after the pick is released, the player's seriesStep
    // must be back at 5. The 77 and "Abc" below serve the same purpose in the avatar record.
    GetCashShopState().shop.m_nSeriesStep = 5;
    GetCashShopState().shop.m_nCharValue = 77;
    GetCashShopState().shop.m_szCharName = u"Abc";
  }
  void TearDown() override {
    // The shop goes first: its callbacks capture this fixture, and looks_ and avatars_, being
    // declared after shop_, would otherwise be destroyed before it. The stage and the global then
    // drop their raw pointers to own_ and info_ before those members die.
    shop_.reset();
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    GetCashShopState() = CashShopState{};
    GetItemDatabase() = ItemDatabase{};
    FeaturesTest::TearDown();
  }
  // Writes into catalogue copy 0 only. An entry has to be there before the press, since a press on
  // an unwritten cell picks nothing.
  void Put(int32_t sub, int32_t e, int32_t id) {
    shop_->Catalogue()[0].WriteEntry(sub, e, Entry(id));
  }
  // A press on cell `cell` of sub-category `sub`.
  void Press(int32_t sub, int32_t cell, bool repick = false) {
    // The tens digit of the sub-category selects the main category: 1113 gives 1101 and 1154 gives
    // 1105. The sub-category is then stored at index main - 1101, so 1154 lands at index 4. Both
    // fields must be set before PickGridCell, which receives only the cell.
    const int32_t main = sub == 1185 ? 1108 : 1100 + (sub / 10) % 10;
    GetCashShopState().shop.m_nMainCategory = main;
    GetCashShopState().shop.m_anSubCategory[static_cast<size_t>(main - 1101)] = sub;
    shop_->PickGridCell(cell, repick);
  }
  // Own look: item places +16..+64 hold 100 + offset.
  void OwnLook() {
    for (size_t at = 16; at <= 64; at += 4)
      GetCashShopState().shop.m_LookOwn.SetU32(at, static_cast<uint32_t>(100 + at));
    // The try-on look starts as a byte copy of the own look, so a difference found later comes
    // from a pick.
    std::memcpy(GetCashShopState().shop.m_LookTry.data(), GetCashShopState().shop.m_LookOwn.data(),
                FieldMsg92::kBytes);
  }
  // Writes only the contents of a package. The tests also Put an entry at the same sub-category
  // and index, which is the item the grid cell itself shows. The items must fit into aEntries.
  void Package(int32_t sub, int32_t e, std::vector<int32_t> items) {
    CashShopPackage record;
    record.Init();
    record.wCount = static_cast<uint16_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) record.aEntries[i] = Entry(items[i]);
    shop_->Catalogue()[0].WritePackage(sub, e, record);
  }
  // Needs at least one composed look. The reference lasts only until the next composition, because
  // push_back may move the vector's storage.
  const FieldMsg92& Last() const { return looks_.back(); }

  std::unique_ptr<MyInfoState> info_;
  std::unique_ptr<jMotionSet> motions_;
  jObject_MyPlayer own_;
  std::unique_ptr<CashShop> shop_;
  std::vector<FieldMsg92> looks_;
  std::vector<FieldMsg544> avatars_;
};

// The refused press must leave no trace: no pick in 1113, the earlier 1117 pick intact and nothing
// composed. The accepted press composes once, and it also drops the 1117 pick.
TEST_F(CashShopTryOnTest, AnItemForTheOtherBodyIsRefusedAndTheOwnOneComposed) {
  OwnLook();
  Put(1113, 0, 9010001);
  Put(1114, 0, 9010002);
  Put(1117, 0, 8610003);
  Press(1117, 0);
  ASSERT_EQ(shop_->Pick(1117), 0);
  // The 1117 press composed a look of its own; clearing here lets the later size checks count only
  // the two presses under test.
  looks_.clear();
  Press(1113, 0);
  EXPECT_EQ(shop_->Pick(1113), -1);
  EXPECT_EQ(shop_->Pick(1117), 0);
  EXPECT_TRUE(looks_.empty());

  Press(1114, 0);
  ASSERT_EQ(looks_.size(), 1u);
  EXPECT_EQ(Last().U16(2), 0x005C);
  EXPECT_EQ(Last().U16(4), 192);
  EXPECT_EQ(Last().I32(12), kOwnId);
  EXPECT_EQ(Last().I32(16), 9010002);
  // The place is sent as -1 and not as the own look's 128, so it does not fall back while the 1114
  // item is worn.
  EXPECT_EQ(Last().I32(28), -1);
  EXPECT_EQ(shop_->Pick(1117), -1);
  // The composed record and the stored try-on look differ in this byte, 0 against 1, so the stored
  // look can't be treated as an exact copy of what was handed out.
  EXPECT_EQ(Last().U8(157), 0);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.U8(157), 1);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(16), 9010002);
}

// With an empty pick list the 13 places from +16 to +64 must come out as the own values, for
// example 132 at +32.
TEST_F(CashShopTryOnTest, WithoutPicksEveryPlaceShowsTheOwnLook) {
  OwnLook();
  shop_->ComposeTryOnLook();
  ASSERT_EQ(looks_.size(), 1u);
  for (size_t at = 16; at <= 64; at += 4) {
    SCOPED_TRACE(at);
    EXPECT_EQ(Last().I32(at), static_cast<int32_t>(100 + at));
  }
  EXPECT_EQ(Last().I32(12), kOwnId);
}

// Covers both meanings of a second press on a picked cell. With repick the pick stays and moves to
// the end of the list; without it the pick is removed and the look composed again.
TEST_F(CashShopTryOnTest, APressOnThePickedCellGivesItUpUnlessItRepicks) {
  OwnLook();
  Put(1115, 0, 8710001);
  Put(1111, 0, 9110001);
  Press(1115, 0);
  Press(1111, 0);
  ASSERT_EQ(GetCashShopState().shop.m_vecTryOnPicks.size(), 2u);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(20), 8710001);

  Press(1115, 0, true);
  EXPECT_EQ(shop_->Pick(1115), 0);
  ASSERT_EQ(GetCashShopState().shop.m_vecTryOnPicks.size(), 2u);
  // The list was 1115, 1111 and is now 1111, 1115: the repicked entry was moved, not added a
  // second time, so the size is still 2.
  EXPECT_EQ(GetCashShopState().shop.m_vecTryOnPicks.back().sub, 1115);

  Press(1115, 0);
  EXPECT_EQ(shop_->Pick(1115), -1);
  ASSERT_EQ(GetCashShopState().shop.m_vecTryOnPicks.size(), 1u);
  EXPECT_EQ(GetCashShopState().shop.m_vecTryOnPicks[0].sub, 1111);
  // +20 has no own fallback: the cleared try-on value leaves it empty.
  EXPECT_EQ(Last().I32(20), 0);
}

// The loop needs no reset between cases, because each one is expected to leave the picks and the
// captured looks as empty as it found them.
TEST_F(CashShopTryOnTest, PressesThatPickNothingChangeNothing) {
  OwnLook();
  Put(1115, 0, 8710001);
  struct Case {
    const char* what;
    int32_t sub, cell, page;
  };
  const Case cases[] = {
      {"an empty entry", 1115, 1, 0},
      {"no page", 1115, 0, -1},
      {"past the search hits", 1185, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the press, because the page takes part in turning a cell into a catalogue entry;
    // -1 stands for no page.
    GetCashShopState().shop.m_nPage = c.page;
    Press(c.sub, c.cell);
    EXPECT_EQ(shop_->Pick(c.sub), -1);
    EXPECT_TRUE(GetCashShopState().shop.m_vecTryOnPicks.empty());
    EXPECT_TRUE(looks_.empty());
  }
}

// The same weapon id at +44 gives motion 12 when it comes from a pick and motion 0 when it comes
// from the own look. The stance therefore depends on where the item came from, not just on what
// the composed look holds.
TEST_F(CashShopTryOnTest, AStanceWeaponPickedSetsMotionTwelveButNotFromTheOwnLook) {
  OwnLook();
  Put(1124, 0, 8090182);
  Press(1124, 0);
  EXPECT_EQ(Last().I32(44), 8090182);
  EXPECT_EQ(own_.GetMotion(), 12);
  EXPECT_EQ(GetCashShopState().shop.m_bWeaponStance, 1);

  Press(1124, 0);  // given up
  // Puts the picked weapon's id into the own look, so the composed record shows the same item
  // without any pick behind it.
  GetCashShopState().shop.m_LookOwn.SetU32(44, 8090182);
  shop_->ComposeTryOnLook();
  EXPECT_EQ(Last().I32(44), 8090182);
  EXPECT_EQ(own_.GetMotion(), 0);
  EXPECT_EQ(GetCashShopState().shop.m_bWeaponStance, 0);
}

// The package fills +20 and +32. The single item then claims only +20, yet the whole package is
// released, so +32 must return to the own value 132 instead of keeping the package's item.
TEST_F(CashShopTryOnTest, AGivenUpPackageTakesItsPlacesBackFromTheOwnLook) {
  OwnLook();
  Package(1153, 4, {8710005, 9110005});
  Put(1153, 4, 8990001);
  Put(1115, 0, 8710009);
  GetCashShopState().shop.m_nPage = 0;
  Press(1153, 4);
  ASSERT_EQ(shop_->Pick(1153), 4);
  EXPECT_EQ(Last().I32(20), 8710005);
  EXPECT_EQ(Last().I32(32), 9110005);

  Press(1115, 0);
  EXPECT_EQ(shop_->Pick(1153), -1);
  // Holds the released package's entry index, the 4 that was pressed, not an item id.
  EXPECT_EQ(GetCashShopState().shop.m_nReleasedPackage, 4);
  EXPECT_EQ(shop_->Pick(1115), 0);
  // The composition of that press restored the package's places and lowered the flag.
  EXPECT_EQ(Last().I32(20), 8710009);
  EXPECT_EQ(Last().I32(32), 100 + 32);
  EXPECT_EQ(GetCashShopState().shop.m_abPackageReleased[1], 0);
}

// Two rules are checked: one unusable item refuses the whole package and leaves earlier picks
// alone, while an accepted package clears the single pick in 1111 but spares the one in 1151.
TEST_F(CashShopTryOnTest, APackagePickResetsTheOtherPicksButNotTheExtraList) {
  OwnLook();
  // The package's second item is made for the other body.
  ItemRecord<5> record{};
  PutLe32(record.bytes, 8410001);
  const ItemSectionLayout& layout = GetItemSectionLayout(5);
  // The role's field number counts from one while memoryOffset is indexed from zero, hence the -
  // 1. The 1 written here marks the item for the body the player, whose sex is 2, does not have.
  record.bytes[layout.memoryOffset[layout.roleField[static_cast<size_t>(ItemRole::kByte3)] - 1]] =
      1;
  ASSERT_TRUE(GetItemDatabase().Section<5>().Append(record));
  Package(1152, 0, {8710005, 8410001});
  Put(1152, 0, 8990001);
  Package(1154, 1, {8710005});
  Put(1154, 1, 8990002);
  Put(1151, 0, 8990003);
  Put(1111, 0, 9110001);
  Press(1111, 0);
  Press(1151, 0);

  Press(1152, 0);
  // The package's first item would have been accepted; the second one decides.
  EXPECT_EQ(shop_->Pick(1152), -1);
  EXPECT_EQ(shop_->Pick(1111), 0);

  GetCashShopState().shop.m_nPage = 0;
  Press(1154, 1);
  EXPECT_EQ(shop_->Pick(1154), 1);
  EXPECT_EQ(shop_->Pick(1111), -1);
  EXPECT_EQ(shop_->Pick(1151), 0);
  EXPECT_EQ(GetCashShopState().shop.m_nReleasedPackage, 1);
}

// Sub-categories 1181 to 1183 take items of several kinds, so a new pick has to be compared by the
// kind of item and not by sub-category. The items starting with 911 here all end up at +32.
TEST_F(CashShopTryOnTest, MixedPicksDisplaceSinglePicksOfTheirKind) {
  OwnLook();
  Put(1111, 0, 9110001);
  Put(1181, 0, 9110002);
  Put(1182, 0, 9110003);
  Put(1183, 0, 9120004);
  Press(1111, 0);
  Press(1181, 0);
  EXPECT_EQ(shop_->Pick(1111), -1);
  EXPECT_EQ(shop_->Pick(1181), 0);
  EXPECT_EQ(Last().I32(32), 9110002);

  Press(1183, 0);
  Press(1182, 0);  // the same kind as 1181's and 1183's
  // Both checks follow the 1182 press, so they fix the final outcome and leave open which of the
  // two presses dropped 1181.
  EXPECT_EQ(shop_->Pick(1181), -1);
  EXPECT_EQ(shop_->Pick(1183), -1);
  EXPECT_EQ(Last().I32(32), 9110003);

  // A single pick of that kind afterwards drops the mixed pick through the exclusion rules.
  Press(1111, 0);
  EXPECT_EQ(shop_->Pick(1182), -1);
  EXPECT_EQ(Last().I32(32), 9110001);
}

// Follows a motion item from the pick to the own state: the press fills +64 and the override, the
// installed port reports the override, and the player's equip motion code is computed from it.
TEST_F(CashShopTryOnTest, AMotionItemInTheMixedGroupSetsTheOverride) {
  OwnLook();
  Put(1181, 0, 7410005);
  Press(1181, 0);
  EXPECT_EQ(Last().I32(64), 7410005);
  EXPECT_EQ(GetCashShopState().ShopMotionItemOverride, 7410005);
  // The own state reads the override through the installed shop in place of slot 20.
  CashShop* previous = GetCashShop();
  SetCashShop(shop_.get());
  GetCashShopState().shop.m_bOpened = 1;
  InstallCashShop();
  EXPECT_EQ(GetCashShopPort().CashShopTryOnSlot20(), 7410005);
  const int32_t code = info_->GetEquipMotionCode();
  EXPECT_EQ(code, EquipMotionCodeOf(7410005, info_->Character().job1, true));
  // Guards the comparison above, which would also hold if both sides were 0.
  EXPECT_NE(code, 0);
  // Giving the pick up sets the override to the own look's value, 164, and not to 0.
  Press(1181, 0);
  EXPECT_EQ(GetCashShopState().ShopMotionItemOverride, 100 + 64);
  EXPECT_EQ(GetCashShopPort().CashShopTryOnSlot20(), 100 + 64);
  GetCashShopState().shop.m_bOpened = 0;
  SetCashShop(previous);
  // The port is cleared as well, so nothing later reaches the fixture's shop through it after
  // TearDown has destroyed it.
  SetCashShopPort(nullptr);
}

TEST_F(CashShopTryOnTest, APetBoxDrawsARandomLookThatTheTryOnLookForgets) {
  OwnLook();
  // Place +52 is emptied in both looks, so a value found there can only come from a pick.
  GetCashShopState().shop.m_LookOwn.SetU32(52, 0);
  GetCashShopState().shop.m_LookTry.SetU32(52, 0);
  Put(1142, 0, 9220052);
  Put(1141, 0, 9210005);
  Press(1142, 0);
  // The drawn look appears only in the composed record, while the box's own id goes to +108. The
  // stored try-on look keeps 0 at +52, so the random result does not pass for a pick.
  const int32_t pet = Last().I32(52);
  EXPECT_GE(pet, 9210021);
  EXPECT_LE(pet, 9210023);
  EXPECT_EQ(Last().I32(108), 9220052);
  EXPECT_EQ(Last().U8(92), 1);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(52), 0);

  // A pet picked directly takes +52 over from the box's draw, while the box stays picked and keeps
  // +108.
  Press(1141, 0);
  EXPECT_EQ(Last().I32(52), 9210005);
  EXPECT_EQ(Last().I32(108), 9220052);
}

TEST_F(CashShopTryOnTest, RandomPetLooksStayInTheirBoxRanges) {
  struct Case {
    int32_t box, first, last;
  };
  const Case cases[] = {
      {9220052, 9210021, 9210023}, {9220021, 9210061, 9210064}, {9220146, 9210131, 9210134},
      {9220041, 9210011, 9210013}, {9220101, 9210091, 9210094},
  };
  // A fixed seed makes the draws repeatable. The loops show that no draw leaves its range, not
  // that each look in it turns up.
  CrtSrand(7);
  for (const Case& c : cases)
    for (int i = 0; i < 40; ++i) {
      int32_t out = 0;
      CashShop::RandomPetLook(out, c.box);
      ASSERT_GE(out, c.first) << c.box;
      ASSERT_LE(out, c.last) << c.box;
    }
  // Any other box: 9210011 + 10 x (0..2) + (0..2).
  for (int i = 0; i < 60; ++i) {
    int32_t out = 0;
    CashShop::RandomPetLook(out, 9220999);
    // Leaves the offsets 0 to 2, 10 to 12 and 20 to 22, nine looks in total. An offset of 13 is
    // within the outer bounds but fails on its last digit.
    const int32_t d = out - 9210011;
    ASSERT_TRUE(d >= 0 && d <= 22 && d % 10 <= 2) << out;
  }
}

// Form items and series items share sub-category 1133 but write to different places: a form item
// sets the form index and flag, a series item sets the player's seriesStep. Neither goes through
// the composed look.
TEST_F(CashShopTryOnTest, FormAndSeriesItemsPreviewAndClearTheirBandElsewhere) {
  Put(1133, 0, 8950216);
  Put(1133, 1, 8950510);
  Put(1133, 2, 8950220);
  Put(1163, 0, 8950503);
  Press(1133, 0);
  EXPECT_EQ(GetCashShopState().shop.m_nFormIndex, 17);
  EXPECT_EQ(GetCashShopState().FormFlag, 2);
  EXPECT_TRUE(looks_.empty());  // group 1103 does not compose

  Press(1133, 2);  // a form item of the band that keeps the index
  EXPECT_EQ(GetCashShopState().shop.m_nFormIndex, 17);
  EXPECT_EQ(GetCashShopState().FormFlag, 2);

  Press(1133, 1);
  // The step is the item's distance from 8950500, so this item gives 10.
  EXPECT_EQ(own_.m_combat.seriesStep, 8950510 - 8950500);
}

// A refused press must not disturb the other group's pick; only the accepted one clears it. The
// same press is made twice, with just the own-state port changed in between.
TEST_F(CashShopTryOnTest, ASeriesItemInTheSecondGroupClearsTheFirstGroupsSeriesPick) {
  Put(1133, 0, 8950510);
  Put(1163, 0, 8950503);
  Press(1133, 0);
  ASSERT_EQ(shop_->Pick(1133), 0);
  // The PC-bang gate refuses without a PC-bang type.
  Press(1163, 0);
  EXPECT_EQ(shop_->Pick(1163), -1);
  EXPECT_EQ(shop_->Pick(1133), 0);
  CloseSystemMessage();

  PcBangState bang(2);
  // The port keeps a raw pointer to a local object, so it is taken back right after the press,
  // before the checks.
  SetPlayerOwnStatePort(&bang);
  Press(1163, 0);
  SetPlayerOwnStatePort(nullptr);
  EXPECT_EQ(shop_->Pick(1163), 0);
  EXPECT_EQ(shop_->Pick(1133), -1);
  // 8950503 - 8950500.
  EXPECT_EQ(own_.m_combat.seriesStep, 3);
}

// Releasing the pick must undo everything it showed: the avatar and the part preview are hidden,
// the series step is restored, and an avatar record for the player's own body is sent.
TEST_F(CashShopTryOnTest, GivingUpTheFirstGroupsPickRestoresTheOwnBody) {
  Put(1133, 0, 8996001);
  Press(1133, 0);
  EXPECT_EQ(shop_->m_TryOnAvatar.visible, 1);
  EXPECT_EQ(shop_->m_TryOnAvatar.x, 772.0);
  EXPECT_EQ(shop_->m_TryOnAvatar.y, 384.0);
  shop_->ShowPartPreview(8893001);
  ASSERT_NE(shop_->m_apPartPreview[0], nullptr);
  EXPECT_EQ(shop_->m_apPartPreview[0]->visible, 1);
  EXPECT_EQ(shop_->m_apPartPreview[0]->x, 212.0);

  // Any value other than 5 would do; it makes the restored step visible.
  own_.m_combat.seriesStep = 9;
  GetCashShopState().shop.m_nMainCategory = kCashShopAbilityCategory;
  // Index 2 is the slot of main category 1103, as 1103 - 1101 = 2.
  GetCashShopState().shop.m_anSubCategory[2] = 1133;
  shop_->PickGridCell(0, false);
  EXPECT_EQ(shop_->Pick(1133), -1);
  EXPECT_EQ(shop_->m_TryOnAvatar.visible, 0);
  EXPECT_EQ(shop_->m_apPartPreview[0]->visible, 0);
  EXPECT_EQ(own_.m_combat.seriesStep, 5);
  ASSERT_FALSE(avatars_.empty());
  // The last record counts, since earlier steps may have created avatars too. It must carry the
  // name and the 77 that SetUp stored in the shop state.
  const FieldMsg544& own = avatars_.back();
  EXPECT_EQ(own.U16(2), 0x0220);
  EXPECT_STREQ(reinterpret_cast<const char*>(own.data() + 12), "Abc");
  EXPECT_EQ(own.I32(44), kOwnId);
  EXPECT_EQ(own.I32(48), 77);
}

// A tried-on pet item shows its shop figure beside the body: the figure's files come from its
// record, the open shop steps it each update and draws it over the storage list, and a reset
// takes it off the screen again.
TEST_F(CashShopTryOnTest, ATriedOnPetItemShowsItsShopFigureBesideTheBody) {
  LoadShopNpcSprites();
  WriteTestSprite("./Data/OBJ/SHOPNPC/shopnpc_h001.spr", "/Data/OBJ/SHOPNPC/shopnpc_h001.spr");
  WriteTestMotion("./Data/OBJ/SHOPNPC/shopnpc_h001.mot", "/Data/OBJ/SHOPNPC/shopnpc_h001.mot");
  // The files were only just written, so paths remembered from before must be dropped ahead of the
  // lookup.
  ClearPathCache();
  g_pProject->baseFolder.Assign(u".");
  Put(1133, 0, 8996101);
  Put(1133, 1, 8996999);  // a pet item without a record
  Press(1133, 0);
  jObject& figure = shop_->m_TryOnAvatar;
  EXPECT_EQ(figure.active, 1);
  jSprite* sprite = g_pProject->GetObjectSprite(u"/Data/OBJ/SHOPNPC/shopnpc_h001.spr");
  jMotionSet* motions = g_pProject->GetObjectMotion(u"/Data/OBJ/SHOPNPC/shopnpc_h001.mot");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(motions, nullptr);
  EXPECT_EQ(figure.sprite, sprite);
  EXPECT_EQ(figure.motionSet, motions);
  // Without a record the figure keeps its last look at the new place.
  Press(1133, 1);
  EXPECT_EQ(figure.sprite, sprite);
  EXPECT_EQ(figure.typeId, 8996999);

  std::vector<DrawCall> calls;
  // The loaded sprite is replaced by one that records its draw calls, with two 8 x 8 frames so
  // that a step from frame 0 to 1 is possible. The position checks below depend on that size: 772
  // - 4 = 768 and 384 - 4 = 380.
  std::unique_ptr<jSprite> drawn = MakeSprite({{8, 8}, {8, 8}}, &calls);
  figure.sprite = drawn.get();
  figure.motionSet = motions_.get();
  figure.SetMotion(0);
  figure.SetFrame(0);
  GetCashShopState().shop.m_bOpened = 1;
  GetCashShopState().shop.m_fRollX = 400.0f;
  // A box or purchase window another case left open would hold the shop's update back.
  CloseSystemMessage();
  for (CGUIDialog* d : {&GetCashBuyDialogs().CashBuyDialog, &GetCashBuyDialogs().CashGiftDialog,
                        &GetCashBuyDialogs().LimitedEditionDialog})
    d->SetVisible(0);
  if (CGUIDialog* boxes = FindDialog(kCashShopMessageDialogId)) boxes->SetVisible(0);
  shop_->Update(0, 0);
  shop_->Update(0, 0);
  EXPECT_EQ(figure.GetFrame(), 1) << "the open shop steps the figure each update";
  shop_->Draw();
  ASSERT_EQ(calls.size(), 1u);
  // An 8 x 8 frame centred on (772, 384).
  EXPECT_EQ(calls[0].x, 768);
  EXPECT_EQ(calls[0].y, 380);

  shop_->ResetTryOnAvatar();
  // Forgets the earlier draw, so the empty list proves that the reset figure is no longer drawn.
  calls.clear();
  shop_->Update(0, 0);
  shop_->Draw();
  EXPECT_TRUE(calls.empty());
  GetCashShopState().shop.m_bOpened = 0;
}

// Each pick is preset to 3, so a cleared one reads -1 and a kept one still reads 3. The sampled
// sub-categories cover the main categories 1101 to 1108.
TEST_F(CashShopTryOnTest, ResetTryOnKeepsTheFirstPackageListsPick) {
  OwnLook();
  GetCashShopState().shop.m_anTryOnItem.fill(3);
  GetCashShopState().shop.m_LookTry.SetU32(16, 1);
  GetCashShopState().shop.m_nFormIndex = 4;
  shop_->ResetTryOn();
  for (int32_t sub : {1111, 1118, 1126, 1136, 1148, 1156, 1163, 1176, 1183, 1185})
    EXPECT_EQ(shop_->Pick(sub), -1) << sub;
  EXPECT_EQ(shop_->Pick(1151), 3);
  EXPECT_EQ(GetCashShopState().shop.m_LookTry.I32(16), 100 + 16);
  EXPECT_EQ(GetCashShopState().shop.m_nFormIndex, 0);

  // Without the own player nothing is reset.
  stage_->LocalPlayer = nullptr;
  GetCashShopState().shop.m_anTryOnItem.fill(3);
  shop_->ResetTryOn();
  EXPECT_EQ(shop_->Pick(1111), 3);
}

}  // namespace
}  // namespace vaelmoor::test
