/*
 * Checks how the shop fills its record of the player's own look from the player object, the
 * character's special values and the pets, and what opening and quest progress make of it. The
 * look is read back as raw bytes at fixed offsets, so an expectation names a position in the
 * message. The fixture lends its own objects to process-wide pointers. A case fills those objects
 * first, then makes a shop call, then reads the shared shop state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../features_test_fixture.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_manager.h"
#include "objects/my_player_object.h"
#include "scripting/quest_progress.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"

namespace vaelmoor::test {
namespace {

class CashShopOwnLookTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    GetCashShopState() = CashShopState{};
    GetQuestArrays() = QuestArrays{};
    // Opening shifts this shared table, so it is put back before and after a case. Otherwise a
    // second opening would start from places that had already been moved.
    ShopPositions() = RelativeShopPositions();
    info_ = std::make_unique<MyInfoState>();
    g_pMyInfoState = info_.get();
    stage_->LocalPlayer = &own_;
    shop_ = std::make_unique<CashShop>();
  }
  void TearDown() override {
    // The opening lists the shop's dialogs; a later test must not find them.
    GUIManager.dialogList.RemoveAll();
    // The shop goes first, while the player and info pointers still lead to live objects.
    shop_.reset();
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    GetQuestArrays() = QuestArrays{};
    GetCashShopState() = CashShopState{};
    ShopPositions() = RelativeShopPositions();
    FeaturesTest::TearDown();
  }
  // Layer L wears item 1000 + L.
  void Dress() {
    // Distinct values make a swapped layer visible: layer 8 carries 1008, and any other number in
    // its place names the layer that was taken instead.
    for (int32_t l = 0; l < kMyPlayerLayerCount; ++l)
      own_.Layer(static_cast<MyPlayerLayer>(l)).value = static_cast<uint32_t>(1000 + l);
  }
  // Quest list records with the given quest fields (the quest number less one).
  void QuestRecords(std::initializer_list<int16_t> fields) {
    // The record count is kept apart from the list itself, so both are set here. Quest 1196 is
    // given as field 1195.
    QuestArrays& quests = GetQuestArrays();
    quests.dialogList.assign(fields.size(), QuestDialogRecord{});
    size_t i = 0;
    for (int16_t f : fields) quests.dialogList[i++].words[0] = static_cast<uint16_t>(f);
    quests.dialogCount = static_cast<int32_t>(fields.size());
  }

  std::unique_ptr<MyInfoState> info_;
  jObject_MyPlayer own_;
  std::unique_ptr<CashShop> shop_;
};

TEST_F(CashShopOwnLookTest, OwnLookTakesEachPlaceFromItsLayer) {
  Dress();
  own_.m_bodyAvatarId = 1300001;
  shop_->FillOwnLook(own_);
  const FieldMsg92& look = GetCashShopState().shop.m_LookOwn;
  EXPECT_EQ(look.I32(12), kOwnId);
  struct Place {
    size_t at;
    int32_t layer;
  };
  // Pairs of byte offset and layer. {44, 8} expects layer 8's 1008 at byte 44.
  const Place places[] = {{16, 5}, {20, 3}, {24, 4}, {32, 2},  {36, 0},
                          {40, 1}, {44, 8}, {48, 6}, {56, 10}, {64, 11}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.at);
    EXPECT_EQ(look.I32(p.at), 1000 + p.layer);
  }
  // Byte 28 is not fed by a layer here. The special look values of the next case fill it.
  EXPECT_EQ(look.I32(28), 0);
  EXPECT_EQ(look.I32(68), 1300001);
  EXPECT_EQ(GetCashShopState().ShopMotionItemOverride, 1011);
  // Without pets their places are empty and the message's own bytes stay.
  EXPECT_EQ(look.I32(52), 0);
  EXPECT_EQ(look.I32(60), 0);
  // This byte turns to 1 once a second pet is written, so 0 here means there is none.
  EXPECT_EQ(look.U8(138), 0);
  EXPECT_EQ(look.U8(153), 1);
  EXPECT_EQ(look.U8(178), 1);
}

TEST_F(CashShopOwnLookTest, HeadgearHairTakesTheSpecialValues) {
  Dress();
  own_.Layer(kLayerHair).value = 8610005;
  info_->Character().specialLookValues = {9010007, 8610009};
  shop_->FillOwnLook(own_);
  // Byte 16, which took layer 5 in the case above, now takes the first special value, and byte 28
  // takes the second.
  EXPECT_EQ(GetCashShopState().shop.m_LookOwn.I32(16), 9010007);
  EXPECT_EQ(GetCashShopState().shop.m_LookOwn.I32(28), 8610009);
}

TEST_F(CashShopOwnLookTest, PetsAreWrittenOnlyWhenHeld) {
  OwnPets& pets = info_->Pets();
  pets.ownPetA = {9210005, u"Rufus", 3, 11, 12, 13, 9220020, 0, 0};
  shop_->FillOwnLook(own_);
  // A reference into the shared state, so the later FillOwnLook shows through it without fetching
  // the record again.
  const FieldMsg92& look = GetCashShopState().shop.m_LookOwn;
  EXPECT_EQ(look.I32(52), 9210005);
  EXPECT_STREQ(reinterpret_cast<const char*>(look.data() + 72), "Rufus");
  EXPECT_EQ(look.U8(92), 3);
  EXPECT_EQ(look.I32(96), 11);
  EXPECT_EQ(look.I32(100), 12);
  EXPECT_EQ(look.I32(104), 13);
  EXPECT_EQ(look.I32(108), 9220020);
  EXPECT_EQ(look.I32(60), 0);
  EXPECT_EQ(look.U8(138), 0);

  // A long name is cut to 19 bytes and its terminator.
  pets.ownPetB = {9230005, u"AbcdefghijklmnopqrstuvwxyZ", 2, 21, 22, 23, 0, 0, 0};
  shop_->FillOwnLook(own_);
  EXPECT_EQ(look.I32(60), 9230005);
  // The name starts at byte 117, and 19 letters with the terminator fill bytes 117 to 136. One
  // byte more would overwrite the pet's value at 137.
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(look.data() + 117)), 19u);
  EXPECT_EQ(look.U8(137), 2);
  EXPECT_EQ(look.U8(138), 1);
  EXPECT_EQ(look.I32(140), 21);
  EXPECT_EQ(look.I32(144), 22);
  EXPECT_EQ(look.I32(148), 23);
}

TEST_F(CashShopOwnLookTest, OpeningDressesTheTryOnLookFromTheOwnOne) {
  Dress();
  own_.m_bodyAvatarId = 1300002;
  own_.name.Assign(u"Hero");
  shop_->OpenCashShop();
  EXPECT_EQ(GetCashShopState().shop.m_LookOwn.I32(44), 1008);
  EXPECT_EQ(std::memcmp(GetCashShopState().shop.m_LookTry.data(),
                        GetCashShopState().shop.m_LookOwn.data(), FieldMsg92::kBytes),
            0);
  EXPECT_EQ(GetCashShopState().shop.m_szCharName, u"Hero");
  EXPECT_EQ(GetCashShopState().shop.m_nCharValue, 1300002);
  // Without the player the records stay empty.
  shop_ = std::make_unique<CashShop>();
  // The first opening moved the table, and the new shop has to start from the unmoved places.
  ShopPositions() = RelativeShopPositions();
  stage_->LocalPlayer = nullptr;
  shop_->OpenCashShop();
  EXPECT_EQ(GetCashShopState().shop.m_LookOwn.I32(44), 0);
  EXPECT_EQ(GetCashShopState().shop.m_szCharName, u"");
}

TEST_F(CashShopOwnLookTest, ShopQuestChoosesWhereTheShopOpensItsCategories) {
  struct Case {
    const char* name;
    std::initializer_list<int16_t> fields;
    uint8_t state;
    uint8_t level;
    int32_t mileageSub;  // remembered sub-category of 1107
    int32_t ticketSub;   // of 1105
  };
  // A record with field 1195 is needed before the quest counts: the last row has state 1 but no
  // such record and keeps 1171 and 1151. State 1 with the record gives 1172. An untaken quest
  // gives 1152 at level 59 and 1151 from level 60.
  const Case cases[] = {
      {"under way", {5, 1195}, 1, 70, 1172, 1151},
      {"not taken, low level", {1195}, 0, 59, 1171, 1152},
      {"not taken, high level", {1195}, 0, 60, 1171, 1151},
      {"closed, level 0", {1195}, 2, 0, 1171, 1151},
      {"no such quest", {1196, 1194}, 1, 10, 1171, 1151},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop_ = std::make_unique<CashShop>();
    info_ = std::make_unique<MyInfoState>();
    // The assignment above destroyed the former state, so the global pointer must follow to the
    // new one.
    g_pMyInfoState = info_.get();
    info_->Character().level = c.level;
    GetQuestProgress(*info_, 1196).state = c.state;
    QuestRecords(c.fields);
    shop_->SelectQuestCategory();
    // The index is the main category less 1101, so 1107 remembers its list at 6 and 1105 at 4.
    EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[6], c.mileageSub);
    EXPECT_EQ(GetCashShopState().shop.m_anSubCategory[4], c.ticketSub);
  }
}

}  // namespace
}  // namespace vaelmoor::test
