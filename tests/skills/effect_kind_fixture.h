#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/skill_tables.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "skills/box_sprite_fixture.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/effect_updater.h"
#include "skills/skills_state.h"
#include "state/state_test_items.h"
#include "world/map_data.h"
#include "world/map_view.h"

namespace vaelmoor::test {

// The effect kinds' fixture: effect packs for the children the test names, and parents on a
// motion set of their own whose motions 0 to 8 have three frames (delays 3, 2, 1), so a test
// can stand a parent on any frame. Parents take part in no hit pass unless a test sets `active`.
class EffectKindTest : public EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    ResetSkillsState();
    GetSkillTable().Clear();
    std::vector<MotionSpec> motions;
    for (char16_t i = 0; i < 9; ++i)
      motions.push_back(
          {std::u16string(u"m") + static_cast<char16_t>(u'0' + i), {Frame(3), Frame(2), Frame(1)}});
    set_ = MakeMotionSet(motions);
    sprite_ = MakeBoxSprite(&calls_);
  }
  void TearDown() override {
    GetSkillTable().Clear();
    ResetSkillsState();
    EffectSpawnTest::TearDown();
  }

  // A parent of the local player's in slot 399 (the spawners take the first free slots).
  jObject_Effect& Parent(int32_t kind, double x = 500.0, double y = 300.0) {
    jObject_Effect& e = PooledEffect(399, kind, x, y);
    e.serverId = kOwnId;
    e.active = 0;
    e.sprite = sprite_.get();
    e.motionSet = set_.get();
    e.SetAction(0);
    return e;
  }
  // Monster slot `slot` in use at (x, y) with server id `id`, on the parents' motion set.
  jObject_Monster& Monster(int32_t slot, int32_t id, double x, double y) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.Reset();
    m.inUse = 1;
    m.active = 1;
    m.serverId = id;
    m.SetPos(x, y);
    m.sprite = sprite_.get();
    m.motionSet = set_.get();
    return m;
  }
  // A 40 x 30-cell tile grid under the map view (its world rectangle stays the fixture's).
  void MakeGrid() {
    grid_.Create(40, 30);
    g_pProject->mapView->SetMapData(&grid_);
  }
  // A flat floor line at `height` (0..31) across cell row `row` of a layer.
  void FloorRow(int32_t layer, int32_t row, int8_t height = 0) {
    for (int32_t c = 0; c < grid_.GetColumns(); ++c) {
      MapCell* cell = grid_.GetCell(layer, c, row);
      cell->attribute = 1;
      for (int8_t& h : cell->floorHeight) h = height;
    }
  }
  void SetCell(int32_t layer, int32_t column, int32_t row, int32_t attribute) {
    grid_.GetCell(layer, column, row)->attribute = static_cast<int8_t>(attribute);
  }
  // Stands the effect on frame `frame` of motion `motion` with `ticks` of delay left.
  static void Show(jObject_Effect& e, int32_t motion, int32_t frame, int32_t ticks) {
    e.SetAction(motion);
    e.SetFrame(frame);
    e.SetDelay(ticks);
  }
  static void Update(jObject_Effect& e) { EffectUpdater::UpdateEffect(&e); }

  // The in-use effects of `kind` in the pool, slot order, the parent's slot left out.
  static std::vector<jObject_Effect*> Made(int32_t kind) {
    std::vector<jObject_Effect*> found;
    for (int32_t i = 0; i < 399; ++i) {
      jObject_Effect& e = g_pProject->effects[i];
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    }
    return found;
  }

  // A skill file of these skills: each row's value is the same at every level, rows 0 to 5 at
  // least; hit count `targets` (the eighth field) and hit kind `hitKind`.
  static void LoadSkills(const std::vector<std::pair<int32_t, std::map<int32_t, float>>>& skills,
                         uint8_t targets = 1, uint8_t hitKind = 0) {
    std::vector<TestSkill> records;
    for (const auto& [id, values] : skills) {
      TestSkill skill;
      skill.id = id;
      skill.sendByte = targets;
      skill.weaponClass = hitKind;
      int32_t rows = 6;
      for (const auto& [row, value] : values) rows = std::max(rows, row + 1);
      for (int32_t r = 0; r < rows; ++r)
        skill.rows.emplace_back(0, values.count(r) != 0 ? values.at(r) : 0.0f);
      records.push_back(skill);
    }
    ASSERT_TRUE(LoadTestSkills("./M000011.spr", records));
  }

 private:
  jMapData grid_;
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

}  // namespace vaelmoor::test
