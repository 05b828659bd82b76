/*
 * Plays effects that hand over to one another: at a fixed frame and tick a stage creates the next
 * kind, passes on its link and direction, and ends at its own last frame. A constant table drives
 * all of it, and a chain runs because the child of one row is the kind of the next.
 * EffectChainStep finds the caster and spawns, then SetUpChild overwrites the spawner's values
 * with those of the row and the skill record. No state is kept here between updates.
 */
#include "skills/skill_stage_chains.h"

#include <array>

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_world.h"
#include "skills/skill_effect_spawner.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;
using Pending = SkillStageChains::Pending;

// Where the offset row is read: at the new effect's own level (the spawner leaves it at 1) or
// at this effect's.
enum class OffsetLevel : uint8_t { kNone, kChild, kParent };

// One stage and how to make its successor. The first row reads: kind 1888 at frame 2, tick 3
// creates 1889, 50 units ahead, with 2 hits and a fade.
struct Member {
  int32_t kind;
  int32_t frame, ticks;
  int32_t child;
  Pending pending;
  // The skill whose level rows are read. It is fixed per row, while the link given to the child
  // carries the skill id of the effect itself.
  int32_t record;
  int32_t offsetRow;
  OffsetLevel offsetLevel;
  int32_t speedRow;  // -1: none
  float fixedSpeed;  // below 0: none
  int32_t valueRow;
  int8_t hits;
  // When set, the hits are written only for a cast of the local character; for other casters the
  // child keeps what the spawner gave it.
  bool hitsOwnOnly;
  double distance;  // 0: the child stays where the spawner put it
  bool fades;
};

// A kind that appears only as a child, such as 1890 or 1938, has no row, and that is how a chain
// stops. Kinds must stay unique, since the search takes the first match.
constexpr std::array<Member, 12> kMembers{{
    {1888, 2, 3, 1889, Pending::kKindAndSkill, 61103, 2, OffsetLevel::kChild, 3, -1.0f, 4, 2, false,
     50.0, true},
    {1889, 2, 3, 1890, Pending::kKindAndSkill, 61103, 2, OffsetLevel::kChild, 3, -1.0f, 4, 2, false,
     100.0, true},
    {1892, 2, 3, 1893, Pending::kKindAndSkill, 61303, 2, OffsetLevel::kChild, -1, 10.0f, 3, 2, true,
     170.0, false},
    {1893, 2, 3, 1894, Pending::kKindAndSkill, 61303, 2, OffsetLevel::kChild, -1, 10.0f, 3, 2, true,
     200.0, false},
    {1898, 4, 2, 1899, Pending::kKindAndSkill, 62103, 2, OffsetLevel::kParent, -1, -1.0f, 3, 2,
     false, 160.0, false},
    {1899, 4, 2, 1900, Pending::kKindAndSkill, 62103, 2, OffsetLevel::kParent, -1, -1.0f, 3, 2,
     false, 160.0, false},
    {1926, 4, 2, 1927, Pending::kSkillOnly, 33110, 0, OffsetLevel::kNone, -1, -1.0f, 2, 3, false,
     0.0, false},
    {1933, 2, 3, 1934, Pending::kNone, 53105, 3, OffsetLevel::kParent, -1, -1.0f, 2, 1, false,
     100.0, false},
    {1934, 2, 3, 1935, Pending::kNone, 53105, 3, OffsetLevel::kParent, -1, -1.0f, 2, 1, false,
     100.0, false},
    {1935, 2, 3, 1936, Pending::kNone, 53105, 3, OffsetLevel::kParent, -1, -1.0f, 2, 1, false,
     100.0, false},
    {1936, 2, 3, 1937, Pending::kNone, 53105, 3, OffsetLevel::kParent, -1, -1.0f, 2, 1, false,
     100.0, false},
    {1937, 2, 3, 1938, Pending::kNone, 53105, 3, OffsetLevel::kParent, -1, -1.0f, 2, 1, false,
     100.0, false},
}};

const Member* Find(int32_t kind) {
  for (const Member& m : kMembers)
    if (m.kind == kind) return &m;
  return nullptr;
}

// False also when the id is that of the local character but its object is missing or not in use;
// EffectChainStep then looks in the player pool.
bool CastByOwnCharacter(const jObject_Effect& e) {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return e.serverId == MyCharacterId && own != nullptr && own->inUse != 0;
}

void SetUpChild(const jObject_Effect& e, const Member& m, jObject_Effect& child) {
  // Read before SetLink below passes this effect's flag to the child; read after it, the kChild
  // rows would no longer use the level the spawner left.
  const int32_t child_level = static_cast<int8_t>(child.skillFlag);
  const int32_t own_level = static_cast<int8_t>(e.skillFlag);
  int32_t offset = 0;
  float speed = 0.0f;
  if (const SkillEntry* record = GetSkillTable().Find(m.record)) {
    if (m.offsetLevel != OffsetLevel::kNone) {
      const int32_t level = m.offsetLevel == OffsetLevel::kChild ? child_level : own_level;
      offset = EffectChildSpawns::Truncated(SkillValue(*record, m.offsetRow, level));
    }
    F::HitKind(child) = SkillHitKind(*record);
    child.fxFloatA = SkillValue(*record, m.valueRow, own_level);
    if (m.speedRow >= 0) speed = SkillValue(*record, m.speedRow, child_level);
  }
  child.SetLink(e.skillId, e.skillFlag);
  if (!m.hitsOwnOnly || CastByOwnCharacter(e)) F::HitsLeft(child) = m.hits;
  // A speed row wins over a fixed speed, and with neither the child keeps the spawner's speed. A
  // missing record makes a row speed 0.
  if (m.speedRow >= 0)
    child.moveSpeed = speed;
  else if (m.fixedSpeed >= 0.0f)
    child.moveSpeed = m.fixedSpeed;
  // The direction has to be set before the position, because the distance is multiplied by the
  // child's direction.
  child.SetDirection(e.GetDirection());
  if (m.distance != 0.0)
    child.SetPos(e.GetX() + offset + m.distance * child.GetDirection(), e.GetY());
  if (m.fades) {
    child.fading = 1;
    child.alphaStep = -1.0f;
  }
}

}  // namespace

// Records the cast on the caster as the pending mode asks, then spawns with the caster's own
// attack skill id. With kSkillOnly the effect kind stored on the caster is left alone; with kNone
// nothing is stored.
jObject_Effect* SkillStageChains::EffectChainStep(const jObject_Effect& e, int32_t kind,
                                                  Pending pending) {
  if (g_pMyStage == nullptr) return nullptr;
  if (CastByOwnCharacter(e)) {
    jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    if (pending == Pending::kKindAndSkill) own->SetPendingSkillB(static_cast<int16_t>(kind));
    if (pending != Pending::kNone)
      own->SetPendingAction(e.skillId, static_cast<int8_t>(e.skillFlag));
    return SkillEffectSpawner::SpawnMySkillEffect(*g_pMyStage, own, kind, own->GetSkillIdAgain(0),
                                                  true, false, 0);
  }
  jObject_Player* owner = GetEffectOwnerPlayer(&e);
  if (owner == nullptr) return nullptr;
  if (pending == Pending::kKindAndSkill) owner->m_effectKind2 = static_cast<int16_t>(kind);
  if (pending != Pending::kNone) {
    owner->m_skillId = e.skillId;
    owner->m_skillLevel = static_cast<int8_t>(e.skillFlag);
  }
  return SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, owner, kind,
                                                    owner->m_attackSkillId, true);
}

bool SkillStageChains::Handles(int32_t kind) {
  return Find(kind) != nullptr;
}

void SkillStageChains::Update(jObject_Effect& e) {
  const Member* m = Find(e.typeId);
  if (m == nullptr) return;
  // Tested before the last-frame check, so a stage that triggers on its last frame still creates
  // its child. If no child comes back, the chain simply stops and this stage ends as usual.
  if (e.GetFrame() == m->frame && e.GetDelay() == m->ticks) {
    if (jObject_Effect* child = EffectChainStep(e, m->child, m->pending)) SetUpChild(e, *m, *child);
  }
  if (e.IsLastFrame()) e.inUse = 0;
}

}  // namespace vaelmoor
