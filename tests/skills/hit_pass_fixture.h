#pragma once

#include <memory>
#include <vector>

#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/pet_object.h"
#include "resources/sprite.h"
#include "skills/box_sprite_fixture.h"
#include "skills_test_fixture.h"
#include "world/map_view.h"

namespace vaelmoor::test {

// The skills fixture with a map view over a 2048-pixel world and one shared 40 x 30 frame
// whose box covers it, so two touchable objects touch while their centres lie within 40 x 30.
class HitPassTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = {0, 0, 2048, 2048};
    set_ = MakeMotionSet({{u"m0", {Frame(3)}}, {u"m1", {Frame(3)}}, {u"m2", {Frame(3)}}});
    sprite_ = MakeBoxSprite(&calls_);
  }

  void MakeTouchable(jObject& object) const {
    object.sprite = sprite_.get();
    object.motionSet = set_.get();
  }

  // Monster slot `slot` in use and touchable at (x, y) with server id `id`.
  jObject_Monster& Monster(int32_t slot, int32_t id, double x, double y, int32_t kind = 1000001) {
    jObject_Monster& monster = *g_pProject->GetMonster(slot);
    monster.Reset();
    monster.inUse = 1;
    monster.active = 1;
    monster.serverId = id;
    monster.typeId = kind;
    monster.SetPos(x, y);
    MakeTouchable(monster);
    return monster;
  }

  // Pet slot 0 in use, free to act (attack mode) and touchable at (x, y), of level byte `level`
  // and defence `defence`.
  jObject_PET& Pet(double x, double y, uint8_t level = 5, int32_t defence = 20) {
    jObject_PET& pet = *g_pProject->GetPet(0);
    pet.Reset();
    pet.inUse = 1;
    pet.active = 1;
    pet.mode = 3;
    pet.level = level;
    pet.defence = defence;
    pet.SetPos(x, y);
    MakeTouchable(pet);
    return pet;
  }

  // A touchable pooled effect of the local player.
  jObject_Effect& OwnEffect(int32_t slot, int32_t kind, double x, double y) {
    jObject_Effect& effect = PooledEffect(slot, kind, x, y);
    effect.serverId = kOwnId;
    MakeTouchable(effect);
    return effect;
  }

 private:
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

}  // namespace vaelmoor::test
