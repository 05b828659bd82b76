// Fireworks lit on the field: the rocket volley and the final burst.
#include "features/field_handlers/firework_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "features/features_wiring.h"
#include "features_test_fixture.h"
#include "field/own_state_stage_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "skills/firecrackers.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Differs from the own id 500, so fireworks lit with it belong to another character.
constexpr int32_t kLighter = 640;

class FireworkItemsTest : public test::FeaturesTest {
 protected:
  // The item database is emptied because each test appends its own records. The packs hold the
  // effects the handler names, such as rockets 101 and 130 and bursts 2270 and 2273. Seeding comes
  // last, so that nothing drawn while loading shifts the random sequence the tests start from.
  void SetUp() override {
    FeaturesTest::SetUp();
    GetItemDatabase() = ItemDatabase{};
    ASSERT_NO_FATAL_FAILURE(
        test::LoadPartPack(47, "data/OBJ/effect/other", {101, 130, 131, 132, 185, 188, 190}));
    ASSERT_NO_FATAL_FAILURE(test::LoadPartPack(40, "data/obj/effect/normal", {2270, 2272, 2273}));
    CrtSrand(1);
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    FeaturesTest::TearDown();
  }
  static void PutRole(ItemRecord<6>& record, ItemRole role, uint32_t value) {
    // Role fields are numbered from 1 while the offset table is indexed from 0, hence the minus
    // one. The role must have a field in section 6, as a number of 0 would index before the table.
    const ItemSectionLayout& layout = GetItemSectionLayout(6);
    PutLe32(record.bytes + layout.memoryOffset[layout.roleField[static_cast<size_t>(role)] - 1],
            value);
  }
  // A section-6 item of `kind` and `variant` whose float value (field 4) is `count`.
  static void AddItem(uint32_t id, int32_t kind, int32_t variant, float count) {
    ItemRecord<6> record{};
    PutLe32(record.bytes, id);
    PutRole(record, ItemRole::kKind, static_cast<uint32_t>(kind));
    PutRole(record, ItemRole::kKind2, static_cast<uint32_t>(variant));
    uint32_t bits = 0;
    // The record stores the float as its raw 32 bits, so the bits are copied over rather than the
    // value converted.
    std::memcpy(&bits, &count, sizeof bits);
    // Index 3 is field 4, counted from 1.
    PutLe32(record.bytes + GetItemSectionLayout(6).memoryOffset[3], bits);
    ASSERT_TRUE(GetItemDatabase().Section<6>().Append(record));
  }
  // Builds the 28-byte message: character id at 12, x at 16, y at 18 and item id at 20. The rest
  // stays zero.
  static std::vector<uint8_t> Lit(int32_t id, int16_t x, int16_t y, uint32_t item) {
    std::vector<uint8_t> m(28, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe16(m.data() + 16, static_cast<uint16_t>(x));
    PutLe16(m.data() + 18, static_cast<uint16_t>(y));
    PutLe32(m.data() + 20, item);
    return m;
  }
  static std::vector<jObject_Effect*> Effects(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  static void Light(const std::vector<uint8_t>& m) {
    FireworkItems::OnFireworkItem(*g_pMyStage, m.data());
  }
};

TEST_F(FireworkItemsTest, RocketsLeaveTheLaunchPointStaggeredTowardsTheSky) {
  // The rocket number is half the count, rounded down: 7.9 gives 3, and in the tests below 2.0
  // gives 1 and 1.0 gives none.
  AddItem(8850003, 17, 3, 7.9f);
  Light(Lit(kLighter, 400, 500, 8850003));
  const auto rockets = Effects(101);
  ASSERT_EQ(rockets.size(), 3u) << "7.9 rockets make 3";
  for (size_t i = 0; i < rockets.size(); ++i) {
    const jObject_Effect& r = *rockets[i];
    // Each rocket has its own window of 80 ticks: 40 to 119, then 120 to 199, then 200 to 279. The
    // windows do not overlap, so the rockets leave in order whatever the random part.
    const auto delay = static_cast<int32_t>(i) * 80 + 40;
    EXPECT_GE(r.phase, delay) << i;
    EXPECT_LT(r.phase, delay + 80) << i;
    EXPECT_FLOAT_EQ(r.moveSpeed, 15.0f);
    // Rockets start 30 above the launch point, 500 - 30, and up to 150 to either side of x 400.
    EXPECT_DOUBLE_EQ(r.GetY(), 470.0);
    EXPECT_GE(r.GetX(), 250.0);
    EXPECT_LT(r.GetX(), 550.0);
    // Above the launch point by 330 to 629, within 150 of the start sideways.
    EXPECT_LE(r.targetY, 500 - 330);
    EXPECT_GT(r.targetY, 500 - 630);
    EXPECT_LE(std::abs(r.targetX - static_cast<float>(r.GetX())), 150.0f);
    EXPECT_EQ(r.layer, 6);
  }
}

TEST_F(FireworkItemsTest, TheFirecrackerUpdateWaitsOutTheDelayThenTheRocketRises) {
  AddItem(8850003, 17, 3, 2.0f);
  Light(Lit(kLighter, 400, 500, 8850003));
  const auto rockets = Effects(101);
  ASSERT_EQ(rockets.size(), 1u);
  jObject_Effect& r = *rockets[0];
  // The three motions a shell goes through: waiting, launch, rising.
  const auto motions = test::MakeMotionSet(
      {{u"m0", {test::Frame(1)}}, {u"m1", {test::Frame(1)}}, {u"m2", {test::Frame(1)}}});
  r.motionSet = motions.get();
  // The phase counts down the wait, so its random start value is read before the first update and
  // tells how many updates leave the rocket at motion 0.
  const int32_t delay = r.phase;
  ASSERT_GE(delay, 40);
  for (int32_t i = 0; i < delay; ++i) Firecrackers::Update(r);
  EXPECT_EQ(r.GetMotion(), 0) << "still waiting";
  Firecrackers::Update(r);
  EXPECT_EQ(r.GetMotion(), 1) << "launched after its delay";
  // Past the launch animation it climbs toward its target at its own speed.
  r.SetAction(2);
  const double y = r.GetY();
  Firecrackers::Update(r);
  EXPECT_LT(r.GetY(), y - 10.0);
  // One update took 0.3 off the starting speed of 15.0.
  EXPECT_FLOAT_EQ(r.moveSpeed, 14.7f);
  EXPECT_EQ(r.inUse, 1);
  // The motion set belongs to this test and is freed at its end, while the effect stays in the
  // scene's pool.
  r.motionSet = nullptr;
}

TEST_F(FireworkItemsTest, RandomSpeedsAndTheBurstAboveTheCharacter) {
  AddItem(8850125, 17, 125, 1.0f);  // no rocket, still the burst
  AddItem(8850127, 17, 127, 4.0f);
  jObject_Player& lighter = PlacePlayer(3, kLighter, 300.0, 600.0, 1);
  Light(Lit(kLighter, 300, 600, 8850125));
  EXPECT_TRUE(Effects(130).empty());
  auto bursts = Effects(2270);
  ASSERT_EQ(bursts.size(), 1u);
  // Variant 125 bursts 200 above the character: 600 - 200.
  EXPECT_DOUBLE_EQ(bursts[0]->GetY(), 400.0);

  Light(Lit(kLighter, 300, 600, 8850127));
  const auto rockets = Effects(130);
  ASSERT_EQ(rockets.size(), 2u);
  for (const jObject_Effect* r : rockets) {
    EXPECT_GE(r->moveSpeed, 11.0f);
    EXPECT_LE(r->moveSpeed, 14.0f);
  }
  bursts = Effects(2273);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_DOUBLE_EQ(bursts[0]->GetY(), 300.0) << "variant 127 bursts 300 above";
  // Neither variant touches the item effect, which only variant 5 starts in these tests.
  EXPECT_EQ(lighter.m_itemEffectCountdown, 0);

  // Message 113 reaches it after the own state, through the stage hand-off.
  InstallFeatures();
  GetOwnStateStagePort().OnTorchLight(Lit(kLighter, 300, 600, 8850125).data());
  // The first burst of this kind is still in use, so the one lit through the port makes two.
  EXPECT_EQ(Effects(2270).size(), 2u);
  // The base fixture does not clear this port.
  SetOwnStateStagePort(nullptr);
}

TEST_F(FireworkItemsTest, VariantFiveStartsTheItemEffectAndOthersDoNothing) {
  AddItem(8850005, 17, 5, 8.0f);
  AddItem(8850009, 17, 9, 8.0f);
  AddItem(8850010, 16, 3, 8.0f);
  jObject_Player& lighter = PlacePlayer(3, kLighter, 300.0, 600.0, 1);
  jObject_MyPlayer* own = g_pProject->GetMyPlayer();
  ASSERT_NE(own, nullptr);
  own->inUse = 1;
  // Both a character in a player slot and the own character are served, and the own one is stored
  // apart from the slots.
  Light(Lit(kLighter, 300, 600, 8850005));
  Light(Lit(kOwnId, 300, 600, 8850005));
  EXPECT_EQ(lighter.m_itemEffectCountdown, 200);
  EXPECT_EQ(own->m_itemEffectCountdown, 200);
  // An unknown variant, another kind, an item outside the section: nothing.
  for (uint32_t item : {8850009u, 8850010u, 7850003u}) Light(Lit(kLighter, 300, 600, item));
  // Covers variant 5 too: despite its count of 8 it launches no rocket and makes no burst.
  for (const jObject_Effect& e : g_pProject->effects) EXPECT_EQ(e.inUse, 0) << e.typeId;
}

TEST_F(FireworkItemsTest, AFullEffectPoolLaunchesWhatFitsAndGoesOn) {
  AddItem(8850006, 17, 6, 20.0f);
  // Leave three free effects: every slot of the pool made, all but three taken.
  ObjectPool<jObject_Effect>& effects = g_pProject->effects;
  int32_t free_left = 0;
  for (int32_t i = 0; i < effects.Size(); ++i) {
    // The first three free slots are passed over and everything else is marked as taken, without
    // being a real effect.
    if (effects[i].inUse == 0 && free_left < 3) {
      ++free_left;
      continue;
    }
    effects[i].inUse = 1;
  }
  std::vector<jObject_Effect*> before;
  for (jObject_Effect& e : effects)
    if (e.inUse == 0) before.push_back(&e);
  Light(Lit(kLighter, 300, 600, 8850006));
  // Takes the next random number after the launch, which shows how far the handler has moved the
  // sequence.
  const int32_t after = CrtRand();
  ASSERT_EQ(before.size(), 3u);
  for (jObject_Effect* e : before) {
    EXPECT_EQ(e->typeId, 130);
    // The third rocket's delay ends below 2 * 80 + 40 + 80 = 280, so a later rocket in one of
    // these slots would show.
    EXPECT_LT(e->phase, 280) << "the first three rockets";
  }
  // Ten rockets were asked for: the seven without an effect still drew their start point.
  CrtSrand(1);
  // Replays the sequence from the seed set in SetUp: five draws for each of the 3 launched rockets
  // and one for each of the 7 others, 22 in all. The 23rd must equal the number taken above, so
  // any added or dropped draw in the handler breaks this.
  for (int i = 0; i < 3 * 5 + 7; ++i) CrtRand();
  EXPECT_EQ(after, CrtRand());
  // Frees the slots that were only marked as taken.
  for (jObject_Effect& e : g_pProject->effects) e.inUse = 0;
}

}  // namespace
}  // namespace vaelmoor
