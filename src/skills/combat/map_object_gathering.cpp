/*
 * Plays a scripted scene one object and one call at a time, choosing the step by the object's
 * kind. A traveller's arrival removes the travellers and creates the carrier with its followers.
 * After that the objects hold no pointers to each other: each call looks up the halo, the carrier
 * or the monster again by kind. The ring angle and the flock's counter and step live in
 * SkillsState and are shared by all objects, so the order in which followers are processed
 * matters.
 */
#include "skills/combat/map_object_gathering.h"

#include "device/sound_front_ends.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "platform/crt_random.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kHalo = 3103019;
constexpr int32_t kCarrier = 3103024;
constexpr int32_t kFollower = 3103025;
constexpr int32_t kRingMonster = 1000002;
constexpr int32_t kScenePool = 6;

// jProject::FindMapObjectByKind: the first in-use map object of the kind, pools 6, 5, 7, 4, 8, 3,
// 2, 1 in turn.
jObject_Object* FindMapObjectByKind(int32_t kind) {
  for (int32_t pool : {6, 5, 7, 4, 8, 3, 2, 1}) {
    for (jObject_Object& o : *g_pProject->MapObjectPool(pool))
      if (o.inUse != 0 && o.typeId == kind) return &o;
  }
  return nullptr;
}

// jProject::FindMonsterByKind: the first in-use monster of the kind.
jObject_Monster* FindMonsterByKind(int32_t kind) {
  for (int32_t i = 0; i < 60; ++i) {
    jObject_Monster* m = g_pProject->GetMonster(i);
    if (m != nullptr && m->inUse != 0 && m->typeId == kind) return m;
  }
  return nullptr;
}

void ColourFromAlpha(jObject_Object& o) {
  // The cap keeps the number within one byte before it is shifted. All four bytes get the same
  // value, so brightness falls together with opacity: alpha 170 gives 0xAAAAAAAA.
  const auto a = static_cast<uint32_t>(static_cast<int32_t>(o.alpha > 255.0f ? 255.0f : o.alpha));
  o.color = static_cast<int32_t>(a << 24 | a << 16 | a << 8 | a);
}

void FadeIn(jObject_Object& o, float step) {
  o.alpha = 0.0f;
  o.SetFading(1);
  o.fadeStep = step;
}

struct GroupRow {
  int32_t kind;
  int32_t action;
  double x, y;
  float alpha;  // -1: left as created
  float fade;   // 0: no fade
  float scale;  // 0: left as created
};

constexpr GroupRow kGroup[] = {
    {kFollower, 0, 1350, 740, -1.0f, 3.0f, 2.0f},  {kFollower, 0, 1330, 740, -1.0f, 3.0f, 1.5f},
    {kFollower, 0, 1370, 735, -1.0f, 3.0f, 1.5f},  {kCarrier, 34, 1350, 675, -1.0f, 0.0f, 0.0f},
    {kFollower, 1, 1330, 755, 170.0f, 0.0f, 1.5f}, {kFollower, 1, 1370, 755, 170.0f, 0.0f, 1.5f},
    {kFollower, 1, 1345, 770, 150.0f, 0.0f, 1.5f},
};

void Traveller(MyStage& stage, jObject_Object& o) {
  o.moveSpeed = 8.0f;
  if (o.MoveToward(1350.0, 680.0, 32) != 0.0f) return;
  // All four kinds are removed, not just the one that arrived, so a later arrival cannot create
  // the group a second time.
  for (int32_t kind : {3103020, 3103021, 3103022, 3103023})
    if (jObject_Object* t = FindMapObjectByKind(kind)) t->inUse = 0;
  for (const GroupRow& row : kGroup) {
    jObject_Object* g = CreateMapObject(stage, row.kind, row.action, row.x, row.y, kScenePool, 1);
    if (g == nullptr) continue;
    // FadeIn sets alpha to 0, so a row's own alpha has to be applied after it.
    if (row.fade != 0.0f) FadeIn(*g, row.fade);
    if (row.alpha >= 0.0f) g->alpha = row.alpha;
    g->SetVisible(1);
    g->SetAction(row.action);
    g->moveSpeed = 0.4f;
    if (row.scale != 0.0f) g->SetScale(row.scale);
  }
}

void Carrier(jObject_Object& o) {
  int32_t& ring = GetSkillsState().GatheringRingAngle;
  // The angle runs 0, 4 and so on up to 356; the next step gives 360 and wraps to 0, so a full
  // turn takes 90 calls.
  ring += 4;
  if (ring >= 359) ring = 0;
  jObject_Object* halo = FindMapObjectByKind(kHalo);
  if (halo == nullptr) return;
  if (CrtRand() % 60 == 0) PlaySoundB(0, 456, "sound/ETC/ETC_mamul.wav", 0, 0);
  if (const jObject_Monster* m = FindMonsterByKind(kRingMonster)) {
    o.MoveToward(m->GetX(), m->GetY() - 160.0, 32);
    halo->MoveToward(o.GetX(), o.GetY() - 30.0, 32);
  }
  // Both objects step along the same turning heading, which bends their paths into circles and
  // keeps the halo with the carrier. Without the monster they still circle, but no longer follow
  // anything.
  halo->moveSpeed = 0.4f;
  halo->MoveAtHeading(ring);
  o.MoveAtHeading(ring);
}

void Follower(jObject_Object& o) {
  SkillsState& s = GetSkillsState();
  if (const jObject_Object* carrier = FindMapObjectByKind(kCarrier)) {
    // One counter serves the whole flock. With the six followers of kGroup, the call at 0 steers
    // towards the carrier and stores the step it made; the calls at 1 to 5 repeat that step, so
    // the formation keeps its shape. The sixth call leaves the counter at 6, which restarts it
    // here.
    if (s.FlockCounter > 5) s.FlockCounter = 0;
    if (s.FlockCounter == 0) {
      s.FlockStartX = static_cast<float>(o.GetX());
      s.FlockStartY = static_cast<float>(o.GetY());
      o.MoveToward(carrier->GetX() + 15.0, carrier->GetY() + 60.0, 32);
      s.FlockStepX = static_cast<float>(o.GetX()) - s.FlockStartX;
      s.FlockStepY = static_cast<float>(o.GetY()) - s.FlockStartY;
    } else {
      o.MoveToward(o.GetX() + s.FlockStepX, o.GetY() + s.FlockStepY, 32);
    }
  }
  // This runs once per follower: after action 0 has played through it switches to action 1, and
  // followers created in action 1 skip it.
  if (o.GetMotion() == 0 && o.IsFrameDone() != 0 && o.IsLastFrame()) {
    FadeIn(o, 2.0f);
    o.SetAction(1);
    o.SetScale(2.5f);
  }
  ++s.FlockCounter;
}

}  // namespace

bool PlayGatheringScene(MyStage& stage, jObject_Object& o) {
  switch (o.typeId) {
    case kHalo:
      ColourFromAlpha(o);
      return true;
    case 3103020:
    case 3103021:
    case 3103022:
    case 3103023:
      Traveller(stage, o);
      return true;
    case kCarrier:
      Carrier(o);
      return true;
    case kFollower:
      ColourFromAlpha(o);
      Follower(o);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
