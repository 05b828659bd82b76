/*
 * Plays chains of effects in which each step stands in front of an anchor character and spawns the
 * next. Update finds the kind's row in kSteps, Anchor turns the effect's target kind and id into
 * the local player or pool players by the row's rule, and AtAnchor places the effect and makes the
 * child. No state is kept between updates outside the effects themselves, so what SetUpChild
 * copies is how target data passes along the chain. Kinds without a row just wait for their last
 * frame.
 */
#include "skills/caster_anchored_sequences.h"

#include <array>

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/skill_effect_spawner.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// How a row reads the target. For target kinds 0, 2 and 4, kA and kB accept only the local player,
// and other kinds search the pool. kC and kD work only for target kinds 0 and 2 and search the
// pool when the id is not the local one. The local id is MyCharacterId for kA and kC, and -1 for
// kB and kD.
enum class Rule : uint8_t { kA, kB, kC, kD };
// What the child of a step takes: the target (copied), hit kind 1, one hit.
enum Setup : uint8_t { kHits = 0, kTarget = 1, kHitKind = 2 };

struct Step {
  int32_t kind;
  int32_t next;  // 0: the last step
  // Offset from the anchor; dx is mirrored by its facing, dy is not.
  double dx, dy;
  bool turns;
  Rule rule;
  uint8_t local;  // the child's set-up for a local anchor
  uint8_t other;  // and for another player
};

// Find takes the first row that matches, so each kind may appear only once. A next value has to be
// the kind of another row for the chain to go on.
constexpr std::array<Step, 10> kSteps{{
    {1710, 1711, 150.0, -60.0, false, Rule::kA, kTarget, kTarget | kHitKind},
    {1711, 1712, 160.0, 0.0, true, Rule::kA, kTarget | kHitKind, kTarget | kHitKind},
    {1712, 1713, 180.0, -30.0, true, Rule::kA, kTarget | kHitKind, kTarget | kHitKind},
    {1713, 1714, 150.0, -60.0, true, Rule::kA, kTarget | kHitKind, kTarget},
    {1714, 0, 190.0, 0.0, true, Rule::kB, kHits, kHits},
    {1715, 1716, 100.0, 5.0, true, Rule::kC, kHits, kTarget},
    {1716, 1717, 135.0, -195.0, true, Rule::kD, kHits, kTarget},
    {1717, 1718, 170.0, 5.0, true, Rule::kD, kHits, kTarget},
    {1718, 1719, 205.0, -195.0, true, Rule::kD, kHits, kTarget},
    {1719, 0, 220.0, 5.0, true, Rule::kD, kHits, kTarget},
}};

const Step* Find(int32_t kind) {
  for (const Step& s : kSteps)
    if (s.kind == kind) return &s;
  return nullptr;
}

void SetUpChild(const jObject_Effect& e, uint8_t setup, jObject_Effect& child) {
  if ((setup & kTarget) != 0) {
    child.targetId = e.targetId;
    child.targetKind = e.targetKind;
  }
  if ((setup & kHitKind) != 0) F::HitKind(child) = 1;
  // Done whatever the flags are, which is why kHits can be 0: it asks for nothing beyond this.
  F::HitsLeft(child) = 1;
}

// Places the step in front of the anchor, turns it and, on its moment, makes the next step.
void AtAnchor(jObject_Effect& e, const Step& s, jObject& anchor, bool spawn) {
  const int8_t facing = anchor.GetDirection();
  // For 1715 an anchor at x 400 facing -1 gives 400 - 100 = 300, and facing 1 gives 500.
  e.SetPos(anchor.GetX() + facing * s.dx, anchor.GetY() + s.dy);
  if (s.turns) e.SetDirection(facing);
  // Frame and delay are tested together so that the other updates spent on frame 1 do not spawn
  // the child again.
  if (!spawn || s.next == 0 || e.GetFrame() != 1 || e.GetDelay() != 1) return;
  if (&anchor == g_pMyStage->LocalPlayer) {
    jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
    jObject_Effect* child = SkillEffectSpawner::SpawnMySkillEffect(
        *g_pMyStage, &own, s.next, own.GetSkillIdAgain(0), true, false, 0);
    if (child == nullptr) return;
    // A local child inherits the link of this effect, while a pool player's child takes the skill
    // id and level the player has at this moment.
    child->SetLink(e.skillId, e.skillFlag);
    SetUpChild(e, s.local, *child);
    return;
  }
  // The cast relies on the callers: AtAnchor is given either the local player, handled above, or
  // an entry of the player pool.
  auto& player = static_cast<jObject_Player&>(anchor);
  jObject_Effect* child = SkillEffectSpawner::SpawnPlayerSkillEffect(*g_pMyStage, &player, s.next,
                                                                     player.m_attackSkillId, true);
  if (child == nullptr) return;
  child->SetLink(player.m_skillId, static_cast<uint8_t>(player.m_skillLevel));
  SetUpChild(e, s.other, *child);
}

void AtPlayersWithId(jObject_Effect& e, const Step& s, int32_t id) {
  if (g_pProject == nullptr) return;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.GetServerId() == id) AtAnchor(e, s, p, true);
}

void AtLocal(jObject_Effect& e, const Step& s, bool spawn) {
  if (jObject_MyPlayer* own = g_pMyStage->LocalPlayer) AtAnchor(e, s, *own, spawn);
}

void Anchor(jObject_Effect& e, const Step& s) {
  const uint8_t t = e.targetKind;
  const int32_t id = e.targetId;
  switch (s.rule) {
    case Rule::kA:
    case Rule::kB: {
      if (t == 0 || t == 2 || t == 4) {
        const int32_t own = s.rule == Rule::kA ? MyCharacterId : -1;
        if (id == own) AtLocal(e, s, true);
      } else {
        AtPlayersWithId(e, s, id);
      }
      return;
    }
    case Rule::kC:
    case Rule::kD: {
      // For other target kinds the effect is neither moved nor continued, and it ends on its last
      // frame.
      if (t != 0 && t != 2) return;
      const int32_t own = s.rule == Rule::kC ? MyCharacterId : -1;
      if (id == own)
        AtLocal(e, s, true);
      else
        AtPlayersWithId(e, s, id);
      return;
    }
  }
}

void End(jObject_Effect& e) {
  e.fading = 1;
  e.alphaStep = -20.0f;
  e.inUse = 0;
}

// 1720 and 1721 make their caster opaque again as they end.
void RestoreCaster(const jObject_Effect& e) {
  if (e.serverId == MyCharacterId) {
    if (jObject_MyPlayer* own = g_pMyStage->LocalPlayer) own->m_alpha = 255.0f;
    return;
  }
  if (g_pProject == nullptr) return;
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.GetServerId() == e.serverId) p.m_alpha = 255.0f;
}

}  // namespace

// 1720, 1721 and 1724 have no row in kSteps; 1722 and 1723 are not accepted.
bool CasterAnchoredSequences::Handles(int32_t kind) {
  return (kind >= 1710 && kind <= 1721) || kind == 1724;
}

void CasterAnchoredSequences::Update(jObject_Effect& e) {
  if (g_pMyStage == nullptr) return;
  if (const Step* s = Find(e.typeId)) {
    if (e.typeId == 1710 && e.IsLoop() == 0) e.SetLoop(1);
    // Places 1718 at the local player first, whatever its target. Spawning is off because Anchor
    // follows and may make the child itself; with it on, one update could make two.
    if (e.typeId == 1718) AtLocal(e, *s, false);
    Anchor(e, *s);
  }
  if (!e.IsLastFrame()) return;
  End(e);
  if (e.typeId == 1720 || e.typeId == 1721) RestoreCaster(e);
}

}  // namespace vaelmoor
