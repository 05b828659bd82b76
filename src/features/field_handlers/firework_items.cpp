/*
 * Turns a used firework item into effects on the stage. The record names the character, the launch
 * point and the item; the item's kind and variant then choose between a plain countdown on the
 * character and a row of the firework table. A row drives a volley of rockets and, where it has a
 * burst kind, a hit effect over the character. The helpers use the project pointer unchecked and
 * rely on the entry point having tested it.
 */
#include "features/field_handlers/firework_items.h"

#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_duration.h"
#include "gamedata/item_records.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kFireworkKind = 17;
constexpr int32_t kCountdownVariant = 5;
constexpr int32_t kItemEffectFrames = 200;
constexpr int32_t kRocketLayer = 6;

// One row per variant: which effect the rockets use and how fast they go, and which burst follows.
// burstLift is subtracted from the character's y, so a larger value puts the burst higher.
struct Firework {
  int32_t variant;
  int32_t rocketKind;
  int32_t rocketLook;
  float baseSpeed;
  bool randomSpeed;
  int32_t burstKind;  // 0: none
  int32_t burstLift;
};

// Several variants can share a rocket kind and differ in look: 125 flies kind 130 with look 185
// and bursts with 2270, 200 above the character.
constexpr Firework kFireworks[] = {
    {3, 101, 101, 15.0f, false, 0, 0},       {6, 130, 130, 11.0f, true, 0, 0},
    {7, 131, 131, 11.0f, true, 0, 0},        {8, 132, 132, 11.0f, true, 0, 0},
    {125, 130, 185, 11.0f, true, 2270, 200}, {126, 130, 188, 11.0f, true, 2272, 200},
    {127, 130, 190, 11.0f, true, 2273, 300},
};

// The result points into the constant table and stays valid; null means the variant has no row.
const Firework* FindFirework(int32_t variant) {
  for (const Firework& f : kFireworks)
    if (f.variant == variant) return &f;
  return nullptr;
}

// A count of 15.0 launches 7 rockets and 1.0 launches none. The comparisons are false for NaN, and
// the upper limit keeps the conversion to int in range.
void LaunchVolley(MyStage& stage, const Firework& f, int32_t x, int32_t y, float count) {
  // Truncated, then halved; a count that is no number launches nothing.
  const int32_t n = count >= 0.0f && count < 1.0e6f ? static_cast<int32_t>(count) / 2 : 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r1 = CrtRand() % 300;
    // r1 is 0 to 299, so rockets start between x - 150 and x + 149.
    const double startX = x + r1 - 150;
    const double startY = y - 30;
    jObject_Effect* rocket =
        CreateEffectObject(stage, LoadEffectSprite(f.rocketLook), GetEffectSprite(f.rocketLook),
                           f.rocketKind, 0, startX, startY, 0, 1);
    if (rocket == nullptr) continue;
    rocket->layer = kRocketLayer;
    const int32_t r2 = CrtRand() % 300;
    const int32_t r3 = CrtRand() % 300;
    // The sideways drift is drawn anew around the start point, so targets lie from x - 300 to x +
    // 298. Vertically they lie 330 to 629 above y, well over the start at y - 30.
    const auto targetX = static_cast<float>(x + (r1 - 150) + r2 - 150);
    const auto targetY = static_cast<float>(y - r3 - 330);
    rocket->SetMoveTarget(targetX, targetY, 0.0f);
    rocket->SetAngle(rocket->AngleTo(targetX, targetY) - 90.0f);
    // The shell's rising speed and its wait before the launch, as the effect update reads them.
    rocket->moveSpeed =
        f.randomSpeed ? f.baseSpeed + static_cast<float>(CrtRand() % 4) : f.baseSpeed;
    // Rocket 0 gets a phase of 40 to 119, rocket 1 gets 120 to 199, and so on. The ranges never
    // overlap, so the phases rise with i although each one is random.
    rocket->SetPhase(CrtRand() % 80 + 80 * i + 40);
  }
}

// The own character is held apart from the players array, so its id is handled first and returns.
// For another id, each in-use slot carrying it gets a burst.
void Burst(MyStage& stage, const Firework& f, int32_t id) {
  auto burst = [&](const jObject& character) {
    HitEffectSpawner::SpawnHitEffect(stage, id, f.burstKind, static_cast<int32_t>(character.GetX()),
                                     static_cast<int32_t>(character.GetY()) - f.burstLift, 1,
                                     static_cast<uint8_t>(character.drawMode), 0, 1);
  };
  if (id == MyCharacterId) {
    if (const jObject_MyPlayer* own = g_pProject->GetMyPlayer()) burst(*own);
    return;
  }
  for (const jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.serverId == id) burst(p);
}

void StartItemEffectCountdown(int32_t id) {
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = g_pProject->GetMyPlayer();
    if (own != nullptr && own->inUse != 0) own->m_itemEffectCountdown = kItemEffectFrames;
    return;
  }
  if (jObject_Player* p = g_pProject->FindPlayerById(id))
    p->m_itemEffectCountdown = kItemEffectFrames;
}

}  // namespace

// Reads up to byte 23 of the record, so the caller must supply at least 24 bytes. An unknown item,
// another kind or a variant without a row ends the call with nothing spawned.
void FireworkItems::OnFireworkItem(MyStage& stage, const uint8_t* record) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 12));
  // The coordinates are signed: 0xFFF6 must become -10, not 65526, hence the cast to int16_t
  // before widening.
  const int32_t x = static_cast<int16_t>(GetLe16(record + 16));
  const int32_t y = static_cast<int16_t>(GetLe16(record + 18));
  const auto itemId = static_cast<int32_t>(GetLe32(record + 20));
  const ItemRecord<6>* item = GetItemDatabase().FindSection6(itemId);
  if (item == nullptr) return;
  if (ReadItemRole(6, item->bytes, ItemRole::kKind, true) != kFireworkKind) return;
  const auto variant = static_cast<int32_t>(ReadItemRole(6, item->bytes, ItemRole::kKind2, true));
  if (variant == kCountdownVariant) return StartItemEffectCountdown(id);
  const Firework* firework = FindFirework(variant);
  if (firework == nullptr) return;
  // A firework's one float value is its rocket count (a torch's is its burning time).
  float count = 0.0f;
  // The count starts at 0, so a lookup that leaves it untouched gives no rockets. The burst below
  // does not depend on the count and still appears.
  FindSection6Duration(itemId, &count);
  LaunchVolley(stage, *firework, x, y, count);
  if (firework->burstKind != 0) Burst(stage, *firework, id);
}

}  // namespace vaelmoor
