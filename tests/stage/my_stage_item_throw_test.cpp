// The throw state of message 691: the own character's wind-up and catch, and other players'.
#include "stage/my_stage_item_throw.h"

#include <gtest/gtest.h>

#include <vector>

#include "field/field_state.h"
#include "field/stage_messages_port.h"
#include "net/wire_bytes.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_events.h"
#include "stage_test_fixture.h"
#include "support/pack_file_builder.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Messages with this id count as the own character's, because SetUp stores the same number in
// MyCharacterId. The tests for other players use 61 and 62 instead.
constexpr int32_t kThrowerId = 5;

class ItemThrowTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    MyCharacterId = kThrowerId;
    stage_->LocalPlayer = &me_;
    me_.SetPos(300.0, 200.0);
  }
  void TearDown() override {
    // The stage holds only a pointer to me_, which belongs to this fixture, so the pointer is
    // cleared before the base teardown runs and before me_ is destroyed.
    stage_->LocalPlayer = nullptr;
    StageTest::TearDown();
  }
  // Builds the 28-byte message with little-endian fields: id at 12, value at 16, item value at 20
  // and the kind byte at 24. The rest stays zero. A value of -1 is written as four FF bytes.
  static std::vector<uint8_t> Throw(int32_t id, int32_t value, uint8_t kind,
                                    uint32_t item_value = 0) {
    std::vector<uint8_t> m(28, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(id));
    PutLe32(m.data() + 16, static_cast<uint32_t>(value));
    PutLe32(m.data() + 20, item_value);
    m[24] = kind;
    return m;
  }
  // Fills a slot of the project's own player table and returns a reference into it, so a test can
  // read there what the handler changed. The slot also sets the x position: slot 3 stands at 103.
  jObject_Player& Other(int64_t slot, int32_t id) {
    jObject_Player& p = *g_pProject->GetPlayer(slot);
    p.inUse = 1;
    p.visible = 1;
    p.serverId = id;
    p.SetPos(100.0 + static_cast<double>(slot), 400.0);
    return p;
  }

  jObject_MyPlayer me_;
};

TEST_F(ItemThrowTest, TheOwnWindUpMakesThePlayerBusyAndTheCatchEndsIt) {
  OnItemThrowState(*stage_, Throw(kThrowerId, 0, 1).data(), 28);
  EXPECT_EQ(stage_->Events().ThrowBusy, 1);
  EXPECT_EQ(me_.ThrowKind, 1);
  EXPECT_EQ(me_.ThrowValue, 0);
  EXPECT_FLOAT_EQ(me_.speed, -3.0f);
  EXPECT_FLOAT_EQ(me_.moveSpeed, 0.0f);

  OnItemThrowState(*stage_, Throw(kThrowerId, 4, 2).data(), 28);
  EXPECT_EQ(stage_->Events().ThrowBusy, 0);
  // The stored kind is not always the one sent: the catch arrives as kind 2 and is kept as 3.
  EXPECT_EQ(me_.ThrowKind, 3);
  EXPECT_EQ(me_.ThrowValue, 4);
  EXPECT_FLOAT_EQ(me_.speed, 0.0f);
  EXPECT_EQ(me_.workFlagD, 1);
}

TEST_F(ItemThrowTest, AThrowWithAValueSendsTheItemFlyingAndKeepsThePlayerFree) {
  const std::vector<PackRecord> sprites{{0, 0, {9900003}, PlainSpriteRecord("icon", 1)}};
  const std::vector<PackRecord> motions{{0, 0, {9900003}, ItemMotionRecord("icon")}};
  WriteFileBytes("data/OBJ/Item/items.csp", SpritePackBytes(sprites));
  WriteFileBytes("data/OBJ/Item/items.cmo", MotionPackBytes(motions));
  ASSERT_TRUE(LoadItemIconGroup(0, u"./data/OBJ/Item/items.csp", u"./data/OBJ/Item/items.cmo"));
  ASSERT_TRUE(LoadItemIconGroup(23, u"./data/OBJ/Item/items.csp", u"./data/OBJ/Item/items.cmo"));
  // Kind 1 is also the wind-up's kind; here the value 3 instead of 0 makes it a throw. The 777
  // comes back as the item's linkA.
  OnItemThrowState(*stage_, Throw(kThrowerId, 3, 1, 777).data(), 28);
  EXPECT_EQ(stage_->Events().ThrowBusy, 0);
  EXPECT_EQ(me_.ThrowKind, 0) << "a thrown item clears the kind";
  EXPECT_EQ(me_.ThrowValue, 3);
  int made = 0;
  for (const jObject_Item& item : g_pProject->items) {
    if (item.inUse == 0 || item.typeId != 9900003) continue;
    ++made;
    EXPECT_EQ(item.linkA, 777);
    EXPECT_EQ(item.lifetime, 400);
    // SetUp puts the thrower at y 200, and y grows downwards, so 200 - 30 gives 170.
    EXPECT_DOUBLE_EQ(item.y, 170.0) << "it rises from 30 pixels above the thrower";
  }
  // Without this count the test would pass even if no item had been made, since the loop's checks
  // run only on a match.
  EXPECT_EQ(made, 1);
}

TEST_F(ItemThrowTest, EveryShownOtherWithTheIdTakesItButShadowsAndTheHiddenDoNot) {
  jObject_Player& a = Other(3, 61);
  jObject_Player& b = Other(7, 61);
  jObject_Player& shadow = Other(9, 61);
  shadow.m_isShadow = 1;
  jObject_Player& hidden = Other(11, 61);
  hidden.visible = 0;
  jObject_Player& stranger = Other(12, 62);
  OnItemThrowState(*stage_, Throw(61, -1, 1).data(), 28);
  for (jObject_Player* p : {&a, &b}) {
    EXPECT_EQ(p->ThrowKind, 1);
    EXPECT_EQ(p->ThrowValue, -1);
    EXPECT_FLOAT_EQ(p->speed, -3.0f);
  }
  for (jObject_Player* p : {&shadow, &hidden, &stranger}) EXPECT_EQ(p->ThrowKind, 0);
  EXPECT_EQ(stage_->Events().ThrowBusy, 0) << "another player's wind-up leaves the own state";

  // Kind 3 ends at the first player it finds; another kind changes only the stored values.
  OnItemThrowState(*stage_, Throw(61, 8, 3).data(), 28);
  EXPECT_EQ(a.ThrowKind, 3);
  // Slot 3 is found before slot 7, so b still has kind 1 from the first message.
  EXPECT_EQ(b.ThrowKind, 1);
  OnItemThrowState(*stage_, Throw(61, 9, 7).data(), 28);
  EXPECT_EQ(b.ThrowKind, 7);
  EXPECT_EQ(b.ThrowValue, 9);
}

TEST_F(ItemThrowTest, AShortMessageOrNoLocalPlayerChangesNothing) {
  // The buffer still has 28 bytes; only the length passed is one short, so it is the length
  // argument that gets the message refused.
  OnItemThrowState(*stage_, Throw(kThrowerId, 0, 1).data(), 27);
  EXPECT_EQ(stage_->Events().ThrowBusy, 0);
  stage_->LocalPlayer = nullptr;
  OnItemThrowState(*stage_, Throw(kThrowerId, 0, 1).data(), 28);
  EXPECT_EQ(stage_->Events().ThrowBusy, 0);
  // With the player back and ThrowBusy still 0, the 1 checked last can come only from the call
  // through the port.
  stage_->LocalPlayer = &me_;
  // The stage's adapter hands the message on.
  GetStageMessagesPort().OnStageMessage(691, Throw(kThrowerId, 0, 1).data(), 28);
  EXPECT_EQ(stage_->Events().ThrowBusy, 1);
}

}  // namespace
}  // namespace vaelmoor::test
