/*
 * Checks how effects are attached to players, monsters, NPCs, items and other effects. An attach
 * call builds an effect from a sprite and a motion set, places it by its owner's position and
 * stores it in one of the owner's slots. When the slot is already filled, the old effect is marked
 * unused and parked in a replaced list until ReapReplaced drops it, so a pointer to it stays
 * readable in between. The first fixture passes in a sprite and motions from an effect pack, while
 * the derived one lets the attach call look them up among the current map's object types.
 */
#include "skills/effect_attachment.h"

#include <gtest/gtest.h>

#include <memory>

#include "../resources/resource_test_files.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "platform/paths.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/skills_state.h"
#include "world/project_file.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The single kind in the fixture's effect pack. Tests also pass other kinds, such as 167 or
// 6000012, with the same sprite, since the attach call takes the sprite as an argument and just
// records the kind.
constexpr int32_t kKind = 1263;

class EffectAttachmentTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    ResetSkillsState();
    // The pack has to be loaded first, as the next two calls look the kind up in it.
    LoadSkillEffects({kKind});
    sprite_ = LoadEffectSprite(kKind);
    motions_ = GetEffectSprite(kKind);
    // A null sprite or motion set makes an attach call return null, so a failed load is caught
    // here instead of showing up as a puzzling failure in a test.
    ASSERT_NE(sprite_, nullptr);
    ASSERT_NE(motions_, nullptr);
  }
  void TearDown() override {
    // Runs before the base TearDown, which releases the effect resources that the sprite and
    // motions came from.
    ResetSkillsState();
    EffectSpawnTest::TearDown();
  }

  // Both are borrowed from the effect resources and end with them, so the fixture does not delete
  // them.
  jSprite* sprite_ = nullptr;
  jMotionSet* motions_ = nullptr;
};

// The calls on the player leave out one argument at a time, so each null is refused by itself; the
// other calls try a null owner.
TEST_F(EffectAttachmentTest, NullOwnerSpriteOrMotionsMakeNothing) {
  jObject_Player player;
  EXPECT_EQ(EffectAttachment::AttachEffectToPlayerC(*stage_, nullptr, sprite_, motions_, 1, 0),
            nullptr);
  EXPECT_EQ(EffectAttachment::AttachEffectToPlayerC(*stage_, &player, nullptr, motions_, 1, 0),
            nullptr);
  EXPECT_EQ(EffectAttachment::AttachEffectToPlayerC(*stage_, &player, sprite_, nullptr, 1, 0),
            nullptr);
  EXPECT_EQ(
      EffectAttachment::AttachEffectToMyPlayerB(*stage_, nullptr, sprite_, motions_, 1, 0, false),
      nullptr);
  EXPECT_EQ(EffectAttachment::AttachEffectToEffect(*stage_, nullptr, sprite_, motions_, 1, 0),
            nullptr);
  EXPECT_EQ(EffectAttachment::AttachEffectToMonsterB(*stage_, nullptr, sprite_, motions_, 1, 0, 1),
            nullptr);
  // A refused call must not leave a half-made effect in the slot.
  EXPECT_EQ(player.m_attachedEffectC, nullptr);
}

// Rounding goes to the nearest tenth, down as well as up: 100.04 becomes 100.0 and 200.06 becomes
// 200.1. Marks over NPCs and spirits also sit 90 higher, so 200.06 - 90 = 110.06 becomes 110.1.
TEST_F(EffectAttachmentTest, PositionsAreRoundedToOneDecimal) {
  jObject_Player player;
  player.x = 100.04;
  player.y = 200.06;
  // A value to recognise later: the effect must take over its owner's draw mode.
  player.drawMode = 2;
  jObject_Effect* e =
      EffectAttachment::AttachEffectToPlayerC(*stage_, &player, sprite_, motions_, kKind, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(player.m_attachedEffectC.get(), e);
  EXPECT_DOUBLE_EQ(e->x, 100.0);
  EXPECT_DOUBLE_EQ(e->y, 200.1);
  EXPECT_EQ(e->typeId, kKind);
  EXPECT_EQ(e->inUse, 1);
  EXPECT_EQ(e->drawMode, 2);
  EXPECT_EQ(e->layer, 1);
  EXPECT_EQ(e->visible, 1);
  EXPECT_EQ(e->color, -1);

  jObject_NPC npc;
  npc.x = 100.04;
  npc.y = 200.06;
  EffectAttachment::AttachEffectToNpcA(*stage_, &npc, sprite_, motions_, 1, 0);
  ASSERT_NE(npc.questMark, nullptr);
  EXPECT_DOUBLE_EQ(npc.questMark->x, 100.0);
  EXPECT_DOUBLE_EQ(npc.questMark->y, 110.1);
  jObject_Seance spirit;
  spirit.x = 100.04;
  spirit.y = 200.06;
  EffectAttachment::AttachEffectToSeanceB(*stage_, &spirit, sprite_, motions_, 1, 0);
  ASSERT_NE(spirit.questMark, nullptr);
  EXPECT_DOUBLE_EQ(spirit.questMark->y, 110.1);
}

TEST_F(EffectAttachmentTest, ASecondAttachReplacesTheFirstWhichIsReapedLater) {
  jObject_Monster monster;
  jObject_Effect* first =
      EffectAttachment::AttachEffectToMonsterA(*stage_, &monster, sprite_, motions_, kKind, 0);
  ASSERT_NE(first, nullptr);
  // The first may be the effect whose update asks for the second: it stays alive, unused.
  jObject_Effect* second =
      EffectAttachment::AttachEffectToMonsterA(*stage_, &monster, sprite_, motions_, kKind, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(monster.effectA.get(), second);
  // Reading the first effect is still valid here because the replaced list keeps it alive.
  EXPECT_EQ(first->inUse, 0);
  EXPECT_EQ(EffectAttachment::ReplacedCount(), 1u);
  // This ends the first effect, so its pointer must not be used from here on; the one in the slot
  // is untouched.
  EffectAttachment::ReapReplaced();
  EXPECT_EQ(EffectAttachment::ReplacedCount(), 0u);
  EXPECT_EQ(monster.effectA.get(), second);
}

// The last argument picks the slot: false fills m_attachedEffectB and true fills m_soulEffectB,
// for the own player and for others alike.
TEST_F(EffectAttachmentTest, SoulSlotAndSlotBAreApart) {
  jObject_Effect* b =
      EffectAttachment::AttachEffectToMyPlayerB(*stage_, own_, sprite_, motions_, kKind, 0, false);
  ASSERT_NE(b, nullptr);
  jObject_Effect* soul =
      EffectAttachment::AttachEffectToMyPlayerB(*stage_, own_, sprite_, motions_, kKind, 0, true);
  EXPECT_EQ(own_->m_attachedEffectB.get(), b);
  EXPECT_EQ(own_->m_soulEffectB.get(), soul);
  // Zero shows that the soul effect did not push out the one in slot B.
  EXPECT_EQ(EffectAttachment::ReplacedCount(), 0u);

  jObject_Player player;
  jObject_Effect* theirs =
      EffectAttachment::AttachEffectToPlayerB(*stage_, &player, sprite_, motions_, kKind, 0, true);
  EXPECT_EQ(player.m_soulEffectB.get(), theirs);
  EXPECT_EQ(player.m_attachedEffectB, nullptr);
}

TEST_F(EffectAttachmentTest, OwnersOfTheOtherSlots) {
  jObject_Effect owner;
  // The following effect must take over this server id from its owner.
  owner.serverId = 42;
  jObject_Effect* follow =
      EffectAttachment::AttachEffectToEffect(*stage_, &owner, sprite_, motions_, kKind, 0);
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(owner.followEffect.get(), follow);
  EXPECT_EQ(follow->serverId, 42);

  jObject_Monster monster;
  EffectAttachment::AttachEffectToMonsterB(*stage_, &monster, sprite_, motions_, kKind, 0, 1);
  EXPECT_NE(monster.effectB, nullptr);
  // The mark is the last argument of the attach call, stored on the monster beside the effect.
  EXPECT_EQ(monster.effectBMark, 1);

  jObject_Instantly_Item item;
  EffectAttachment::AttachEffectToItem(*stage_, &item, sprite_, motions_, 167, 0);
  ASSERT_NE(item.attachedEffect, nullptr);
  EXPECT_EQ(item.attachedEffect->typeId, 167);

  jObject_EquipNPC equip;
  equip.y = 300.0;
  EffectAttachment::AttachEffectToNpcB(*stage_, &equip, sprite_, motions_, 1, 0);
  ASSERT_NE(equip.questMark, nullptr);
  // The lift of 90 applies here too: 300 - 90 = 210. The spirit's element effect below follows the
  // same sum.
  EXPECT_DOUBLE_EQ(equip.questMark->y, 210.0);

  jObject_Seance spirit;
  spirit.y = 300.0;
  EffectAttachment::AttachEffectToSeanceA(*stage_, &spirit, sprite_, motions_, 143, 0);
  ASSERT_NE(spirit.elementEffect, nullptr);
  EXPECT_DOUBLE_EQ(spirit.elementEffect->y, 210.0);

  EffectAttachment::AttachEffectToMyPlayerC(*stage_, own_, sprite_, motions_, 168, 0);
  ASSERT_NE(own_->m_attachedEffectC, nullptr);
  EXPECT_EQ(own_->m_attachedEffectC->typeId, 168);
}

// Slot A effects are rounded like the others but get no lift, so y stays at 200.1.
TEST_F(EffectAttachmentTest, ObjectsOverThePlayersGoToSlotA) {
  own_->x = 100.04;
  own_->y = 200.06;
  jObject_Effect* mine =
      EffectAttachment::AttachObjectToMyPlayerA(*stage_, own_, sprite_, motions_, 6000012, 0);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(own_->m_attachedEffectA.get(), mine);
  EXPECT_EQ(mine->typeId, 6000012);
  EXPECT_DOUBLE_EQ(mine->x, 100.0);
  EXPECT_DOUBLE_EQ(mine->y, 200.1);
  EXPECT_EQ(own_->m_attachedEffectB, nullptr);

  jObject_Player player;
  // The refused call leaves slot A empty, so the count of 1 at the end comes from the second real
  // attach alone.
  EXPECT_EQ(EffectAttachment::AttachObjectToPlayerA(*stage_, &player, nullptr, motions_, 1, 0),
            nullptr);
  jObject_Effect* first =
      EffectAttachment::AttachObjectToPlayerA(*stage_, &player, sprite_, motions_, 6000001, 0);
  jObject_Effect* second =
      EffectAttachment::AttachObjectToPlayerA(*stage_, &player, sprite_, motions_, 6000002, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(player.m_attachedEffectA.get(), second);
  EXPECT_EQ(first->inUse, 0);
  EXPECT_EQ(EffectAttachment::ReplacedCount(), 1u);
}

// The current map's project with object type 3009994 whose files lie in the scratch folder.
class MapObjectAttachmentTest : public EffectAttachmentTest {
 protected:
  void SetUp() override {
    EffectAttachmentTest::SetUp();
    test::WriteTestSprite("./Data/OBJ/hint.spr", "/Data/OBJ/hint.spr");
    test::WriteTestMotion("./Data/OBJ/hint.mot", "/Data/OBJ/hint.mot");
    // Drops remembered path lookups, so that the files just written can be found.
    ClearPathCache();
    // With "." as the base folder, the type's "/Data/OBJ/hint.spr" leads to the
    // "./Data/OBJ/hint.spr" written above.
    g_pProject->baseFolder.Assign(u".");
    ObjectTypeRecord type;
    type.typeId = 3009994;
    type.spriteFile.Assign(u"/Data/OBJ/hint.spr");
    type.motionFile.Assign(u"/Data/OBJ/hint.mot");
    g_pProject->objectTypes.push_back(type);
    // Its motion file exists and its sprite file does not, so the sprite is the one reason this
    // type can fail.
    ObjectTypeRecord broken;
    broken.typeId = 3009995;
    broken.spriteFile.Assign(u"/Data/OBJ/missing.spr");
    broken.motionFile.Assign(u"/Data/OBJ/hint.mot");
    g_pProject->objectTypes.push_back(broken);
    // The project keeps the count apart from the vector, so it has to be brought up to date after
    // the additions.
    g_pProject->objectTypeCount = static_cast<int32_t>(g_pProject->objectTypes.size());
  }
};

TEST_F(MapObjectAttachmentTest, MakesTheTypeOfTheProjectAtTheOwner) {
  own_->SetPos(120.0, 340.0);
  own_->drawMode = 1;
  jObject_Effect* hint = EffectAttachment::AttachMapObjectToMyPlayer(*stage_, own_, 3009994, 30);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(own_->m_attachedEffectA.get(), hint);
  EXPECT_EQ(hint->typeId, 3009994);
  // Compares pointers: the effect shares the sprite and motions the project holds and has no
  // copies of its own.
  EXPECT_EQ(hint->sprite, g_pProject->GetObjectSprite(u"/Data/OBJ/hint.spr"));
  EXPECT_EQ(hint->motionSet, g_pProject->GetObjectMotion(u"/Data/OBJ/hint.mot"));
  EXPECT_EQ(hint->inUse, 1);
  EXPECT_EQ(hint->visible, 1);
  EXPECT_EQ(hint->layer, 1);
  EXPECT_EQ(hint->color, -1);
  EXPECT_EQ(hint->drawMode, 1);
  EXPECT_DOUBLE_EQ(hint->x, 120.0);
  EXPECT_DOUBLE_EQ(hint->y, 340.0);

  jObject_Player player;
  player.SetPos(50.0, 60.0);
  jObject_Effect* theirs = EffectAttachment::AttachMapObjectToPlayer(*stage_, &player, 3009994, 29);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(player.m_attachedEffectA.get(), theirs);
  EXPECT_DOUBLE_EQ(theirs->x, 50.0);
}

TEST_F(MapObjectAttachmentTest, RefusalsLeaveTheSlotAsItWas) {
  // Fills slot A beforehand, so a refusal that came after the old effect was put aside would be
  // noticed.
  jObject_Effect* held =
      EffectAttachment::AttachObjectToMyPlayerA(*stage_, own_, sprite_, motions_, 6000001, 0);
  ASSERT_NE(held, nullptr);
  struct Case {
    const char* what;
    int32_t typeId;
    bool withMap;
  };
  // The case without a map must stay last, because it removes the map view for good. It uses the
  // valid type 3009994, so the missing map is what refuses it.
  for (const Case& c :
       {Case{"no type of that id", 3009996, true}, Case{"sprite set cannot be had", 3009995, true},
        Case{"no map loaded", 3009994, false}}) {
    if (!c.withMap) g_pProject->mapView.reset();
    EXPECT_EQ(EffectAttachment::AttachMapObjectToMyPlayer(*stage_, own_, c.typeId, 30), nullptr)
        << c.what;
    EXPECT_EQ(own_->m_attachedEffectA.get(), held) << c.what;
    // The slot pointer alone would not show an effect that had been marked unused in place.
    EXPECT_EQ(held->inUse, 1) << c.what;
  }
  EXPECT_EQ(EffectAttachment::AttachMapObjectToPlayer(*stage_, nullptr, 3009994, 30), nullptr);
  EXPECT_EQ(EffectAttachment::ReplacedCount(), 0u);
}

}  // namespace
}  // namespace vaelmoor
