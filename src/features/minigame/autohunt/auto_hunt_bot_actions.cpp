/*
 * Makes the hunting assistant's decisions: which monster to go for, which movement or attack state
 * comes next, and when to use a skill or a potion. Tracking measures the target in screen
 * coordinates and keeps its distance, offsets and direction in AutoHunt's fields, then sets
 * botState from them. The range and attack checks read those stored numbers, so tracking has to
 * run before them in a pass. The floor probes read map layers 1 and 2 around the player's feet and
 * steer the choice of movement state. Skills leave through the stage skill port and potions
 * through the field server, each behind its own checks.
 */
#include <array>
#include <cmath>
#include <utility>

#include "device/input_layer.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/quick_slots_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "stage/my_stage.h"
#include "stage/stage_skill_port.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/skill_data.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBotMonsterSlots = 60;
constexpr int kBotJumpAction = 11;
constexpr int kBotKeyUp = 200;
constexpr int kBotKeyDown = 208;
constexpr int kBotKeyLeft = 203;
constexpr int kBotKeyRight = 205;

jObject_MyPlayer* ActionPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

jMapView* ActionMapView() {
  return g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
}

const Rect* ActionViewRect() {
  jMapView* view = ActionMapView();
  return view != nullptr ? view->GetViewRect() : nullptr;
}

// Monsters in motion 4 or 10 are passed over both when a target is picked and when it is tracked.
bool Fightable(const jObject_Monster& m) {
  return m.motion != 4 && m.motion != 10;
}

// The MP cost of a skill at a level: its cost row's value, 0 without one.
float MpCostAt(const SkillEntry& skill, int32_t level) {
  // The first row whose value is 1 is the cost row. Without one the cost is 0, so the callers' MP
  // checks let the skill through.
  for (const SkillLevelRow& row : skill.rows)
    if (row.value == 1) return SkillRowValue(row, level);
  return 0.0f;
}

}  // namespace

// Gives the inclusive item id range a skill's weapon class accepts. Ranges overlap on purpose of
// lookup by index: entry 7 (8050000 to 8069999) spans entries 8 and 9 together. The order of the
// table is therefore its meaning, and a class of 34 or more falls back to entry 0.
std::pair<int32_t, int32_t> AutoHunt::WeaponClassRange(uint8_t weaponClass) {
  static constexpr std::array<std::pair<int32_t, int32_t>, 34> kRanges = {{
      {7930000, 8089999},   {8010001, 8029999},   {8010001, 8019999},   {8020001, 8029999},
      {8030001, 8049999},   {8030001, 8039999},   {8040000, 8049999},   {8050000, 8069999},
      {8050000, 8059999},   {8060000, 8069999},   {8070001, 8089999},   {8070001, 8079999},
      {8080001, 8089999},   {7930000, 7949999},   {7930000, 7939999},   {7940000, 7949999},
      {18020000, 18049999}, {18020000, 18029999}, {18040000, 18049999}, {18010000, 18089999},
      {18030011, 18039605}, {18080101, 18089605}, {18050000, 18069999}, {18050000, 18059999},
      {18060000, 18069999}, {17950000, 18079999}, {18070000, 18079999}, {17950000, 17959999},
      {17940000, 18019999}, {18010000, 18019999}, {17940000, 17949999}, {7910000, 7929999},
      {7910000, 7919999},   {7920000, 7929999},
  }};
  return weaponClass < kRanges.size() ? kRanges[weaponClass] : kRanges[0];
}

// Picks the closest fightable monster by horizontal plus vertical screen distance, leaving out
// lastDeadId. It always refreshes nearestMonsterId on success but sets the target only when there
// is none, so a nearer monster does not pull the bot off its current one. On failure
// nearestMonsterId keeps its old value.
bool AutoHunt::AutoHuntBotFindNearestMonster() {
  jObject_MyPlayer* p = ActionPlayer();
  const Rect* rect = ActionViewRect();
  // A view rectangle exists only when g_pProject does, so this test also covers the unguarded
  // g_pProject uses in the loop.
  if (p == nullptr || rect == nullptr) return false;
  int32_t px = 0;
  int32_t py = 0;
  p->GetScreenPos(*rect, &px, &py);
  float best = 10000.0f;
  int32_t found = -1;
  for (int32_t i = 0; i < kBotMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || m->inUse == 0 || m->active == 0 || !Fightable(*m)) continue;
    if (m->serverId == lastDeadId) continue;
    int32_t mx = 0;
    int32_t my = 0;
    m->GetScreenPos(*rect, &mx, &my);
    const float d = std::fabs(static_cast<float>(px - mx)) + std::fabs(static_cast<float>(py - my));
    // The strict comparison keeps the lower slot on a tie, and a monster 10000 or more away is not
    // picked.
    if (d < best) {
      best = d;
      found = m->serverId;
    }
  }
  if (found < 0 && best >= 10000.0f) return false;
  nearestMonsterId = found;
  if (targetId == -1) AutoHuntBotSetTarget(found);
  return true;
}

// Measures the current target afresh and chooses botState. The close-range cases return early,
// before the IsRunning test; the walking states at the end are set only while the bot runs in
// subState 5, the player is neither blocked nor locked, and the target is still out of reach.
void AutoHunt::AutoHuntBotTrackTarget() {
  AutoHuntBotFindNearestMonster();
  // These values mean "nothing measured": with trackedId at -1 and the distance at 10000 the range
  // check fails, whatever the previous pass had stored.
  targetDistance = targetDx = targetDy = 10000;
  trackedId = -1;
  direction = 0;
  jObject_MyPlayer* p = ActionPlayer();
  const Rect* rect = ActionViewRect();
  if (p == nullptr || rect == nullptr) return;
  if (targetId != -1) {
    for (int32_t i = 0; i < kBotMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m == nullptr || m->serverId != targetId) continue;
      if (!Fightable(*m)) continue;
      if (m->inUse == 0) {
        AutoHuntBotSetTarget(-1);
        continue;
      }
      if (m->active == 0) continue;
      int32_t px = 0;
      int32_t py = 0;
      int32_t mx = 0;
      int32_t my = 0;
      p->GetScreenPos(*rect, &px, &py);
      m->GetScreenPos(*rect, &mx, &my);
      const float dx = std::fabs(static_cast<float>(px - mx));
      const float dy = static_cast<float>(py - my);
      const float sum = dx + std::fabs(dy);
      targetDistance = static_cast<int32_t>(sum);
      targetDx = static_cast<int32_t>(dx);
      // Keeps its sign, unlike targetDx: positive means the monster is higher on the screen than
      // the player, negative lower.
      targetDy = py - my;
      trackedId = targetId;
      direction = px < mx ? 1 : -1;
      targetKind = m->moveKind;
      jMapView* view = ActionMapView();
      const int32_t a = view != nullptr ? view->GetTileAttribute(1, static_cast<int32_t>(p->x),
                                                                 static_cast<int32_t>(p->y + 1.0))
                                        : 0;
      // Both axes count together: 30 across and 15 up or down makes 45 and takes this branch, 30
      // and 25 makes 55 and does not.
      if (sum < 50.0f) {
        botState = 15;
        return;
      }
      // For a kind 3 target at least 10 lower, with tile attribute 1 or 2 just under the player's
      // feet, a random number's parity picks between the two states.
      if (targetKind == 3 && targetDy <= -10 && (a == 1 || a == 2)) {
        botState = CrtRand() % 2 != 0 ? 15 : 4;
        return;
      }
      // Drops a target that is too far off, but the measured values stay and still decide the
      // movement state of this pass.
      if (sum > 1000.0f || std::fabs(dy) > 500.0f) AutoHuntBotSetTarget(-1);
      break;
    }
  }
  if (!IsRunning() || subState != 5 || p->m_bBlocked == 2 || p->GetLockState() != 0 ||
      AutoHuntBotIsTargetInRange())
    return;
  if (cInputLayer* in = cInputLayer::Instance()) {
    if (in->IsActionTriggered(kBotJumpAction)) in->ReleaseAction(kBotJumpAction);
    if (in->IsKeyDown(kBotKeyUp)) in->ReleaseKey(kBotKeyUp);
    if (in->IsKeyDown(kBotKeyDown)) in->PressKey(kBotKeyDown);
  }
  // Any non-zero scan result counts here, the negative codes included. Without a measured target
  // targetDy is still 10000, so the height test passes and the scan alone decides this branch.
  if (AutoHuntBotScanFloorAbove() != 0 && targetDy > 40)
    botState = 4;
  else if (AutoHuntBotIsOnDropFloor() != 0 && targetDy < -40)
    botState = 5;
  else
    botState = 3;
}

// The distance is the sum of both axes, so 70 across and 35 up makes 105 and is out of range,
// although the height alone would pass. A height difference of exactly 40 is already too much.
bool AutoHunt::AutoHuntBotIsTargetInRange() const {
  return trackedId >= 0 && targetDistance <= 100 && targetDy > -40 && targetDy < 40;
}

bool AutoHunt::AutoHuntBotTrackTargetInRange() {
  AutoHuntBotTrackTarget();
  return AutoHuntBotIsTargetInRange();
}

// Moves to the attack state once the tracked monster is still active, in view and near enough. It
// uses the distance from the last tracking pass and does not measure again.
void AutoHunt::AutoHuntBotCheckAttack() {
  jObject_MyPlayer* p = ActionPlayer();
  const Rect* rect = ActionViewRect();
  if (p == nullptr || rect == nullptr) return;
  bool present = false;
  for (int32_t i = 0; i < kBotMonsterSlots && !present; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    present = m != nullptr && m->inUse != 0 && m->active != 0 && m->serverId == trackedId &&
              m->IsInView(*rect);
  }
  if (!present) return;
  // The reach is 100, but a kind 3 monster above the player may be up to 200 away.
  if (targetDistance > 100 && !(targetKind == 3 && targetDistance <= 200 && targetDy > 0)) return;
  switch (p->GetMotion()) {
    case 4:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
      return;
    default:
      break;
  }
  // Lets go of all four arrow keys before the state changes, so that a held direction does not
  // carry on into the attack.
  if (cInputLayer* in = cInputLayer::Instance())
    for (int key : {kBotKeyUp, kBotKeyDown, kBotKeyRight, kBotKeyLeft}) in->ReleaseKey(key);
  botState = 11;
}

bool AutoHunt::AutoHuntBotIsSupported() const {
  jObject_MyPlayer* p = ActionPlayer();
  jMapView* view = ActionMapView();
  if (p == nullptr || view == nullptr) return false;
  const double fx = p->x;
  // One unit below the player's position, since y grows downwards: the probe looks at what the
  // player stands on. Either layer is enough, by a floor line or by a tile attribute other than
  // -1.
  const double fy = p->y + 1.0;
  const auto ix = static_cast<int32_t>(fx);
  const auto iy = static_cast<int32_t>(fy);
  return view->IsOnFloorLine(1, fx, fy) || view->IsOnFloorLine(2, fx, fy) ||
         view->GetTileAttribute(1, ix, iy) != -1 || view->GetTileAttribute(2, ix, iy) != -1;
}

// Returns 4 when a floor line and tile attribute 1 meet in the same layer just under the feet, 0
// when they do not, and a negative code without a map or player.
int32_t AutoHunt::AutoHuntBotIsOnDropFloor() const {
  jMapView* view = ActionMapView();
  if (view == nullptr) return -1;
  jObject_MyPlayer* p = ActionPlayer();
  if (p == nullptr) return -2;
  const double fx = p->x;
  const double fy = p->y + 1.0;
  const auto ix = static_cast<int32_t>(fx);
  const auto iy = static_cast<int32_t>(fy);
  if ((view->IsOnFloorLine(2, fx, fy) && view->GetTileAttribute(2, ix, iy) == 1) ||
      (view->IsOnFloorLine(1, fx, fy) && view->GetTileAttribute(1, ix, iy) == 1))
    return 4;
  return 0;
}

// Scans upwards from the player's position, up to 449 units, and returns a code. Floors at heights
// 0 and 200 give 2, one at 200 alone gives -3, one at 60 alone gives 3, and one at 0 alone gives
// 0. A kind 3 target skips the scan with 5.
int32_t AutoHunt::AutoHuntBotScanFloorAbove() const {
  jMapView* view = ActionMapView();
  if (view == nullptr) return -1;
  jObject_MyPlayer* p = ActionPlayer();
  if (p == nullptr) return -2;
  if (targetKind == 3) return 5;
  const double x = p->x;
  const auto ix = static_cast<int32_t>(x);
  int32_t best = 0;
  bool low = false;
  for (int32_t h = 0; h < 450; ++h) {
    const auto yy = static_cast<int32_t>(p->y - h);
    if (yy < 0) break;
    const bool on1 = view->IsOnFloorLine(1, x, yy);
    // Layer 1 has precedence: where it has a floor line, its attribute must be 1, and layer 2 is
    // asked only where layer 1 has no line.
    const bool floor =
        (on1 && view->GetTileAttribute(1, ix, yy) == 1) || (!on1 && view->IsOnFloorLine(2, x, yy));
    if (!floor) continue;
    const int32_t m = p->GetMotion();
    // Tested only once a floor is met, so a scan that finds none still returns 0 in these motions.
    if (m >= 3 && m <= 8) return -4;
    // Low floors do not end the scan; each one replaces the last, and the search goes on for a
    // floor at 133 or higher.
    if (h < 133) {
      best = h;
      low = true;
    } else if (h < 449) {
      return low ? 2 : -3;
    }
  }
  return best > 0 ? 3 : 0;
}

// Uses at most one skill a call, with the two buff slots ahead of the attacks. Starting at
// rotation 4 the attack slots are tried in the order 4, 5, 0, 1, 2, 3, and a success leaves the
// rotation on the slot after the one used.
bool AutoHunt::AutoHuntBotUseSkills() {
  if (AutoHuntBotUseBuffSkill(6) || AutoHuntBotUseBuffSkill(7)) return true;
  for (int32_t i = 0; i < 6; ++i)
    if (AutoHuntBotUseAttackSkill(skillRotation)) return true;
  return false;
}

bool AutoHunt::AutoHuntBotUseAttackSkill(int32_t slot) {
  // The rotation moves on first, so that six calls try each attack slot once.
  skillRotation = skillRotation < 5 ? skillRotation + 1 : 0;
  if (slot < 0 || slot >= 6) return false;
  const AutoHuntSkillRef& ref = skillSlots[static_cast<size_t>(slot)];
  if (ref.id <= 0 || g_pMyInfoState == nullptr) return false;
  MyInfoState& info = *g_pMyInfoState;
  SkillData* record = info.GetSlot(ref.tab, ref.index);
  if (record == nullptr) return false;
  const SkillEntry* skill = GetSkillTable().Find(record->id);
  if (skill == nullptr) return false;
  if (static_cast<float>(info.Stats().mp) < MpCostAt(*skill, info.GetSkillLevel(record->id)))
    return false;
  const auto [low, high] = WeaponClassRange(skill->value4);
  const int32_t first = info.Pockets().equipment[0].itemId;
  const int32_t second = info.Pockets().equipment[21].itemId;
  // The weapon may sit in either of the two equipment places; one match is enough.
  if (!(first >= low && first <= high) && !(second >= low && second <= high)) return false;
  if (record->timerA > 0) return false;
  GetStageSkillPort().UseSkill(ref.tab, ref.index, 0);
  idleMs = 0;
  return true;
}

// Takes slots 6 and 7 only. Unlike an attack it has no weapon check, but it waits while the
// skill's icon is shown, so a running buff is not cast again.
bool AutoHunt::AutoHuntBotUseBuffSkill(int32_t slot) {
  if (slot != 6 && slot != 7) return false;
  const AutoHuntSkillRef& ref = skillSlots[static_cast<size_t>(slot)];
  if (ref.id <= 0 || g_pMyInfoState == nullptr) return false;
  MyInfoState& info = *g_pMyInfoState;
  SkillData* record = info.GetSlot(ref.tab, ref.index);
  if (record == nullptr) return false;
  const SkillEntry* skill = GetSkillTable().Find(record->id);
  if (skill == nullptr) return false;
  if (static_cast<float>(info.Stats().mp) < MpCostAt(*skill, info.GetSkillLevel(record->id)))
    return false;
  if (GetObjectStagePort().IsSkillIconShown(ref.id)) return false;
  if (record->timerA > 0) return false;
  GetStageSkillPort().UseSkill(ref.tab, ref.index, 0);
  idleMs = 0;
  return true;
}

// Goes through the 24 quick slots and sends one item use when HP or MP is at or below its
// threshold, with at least a second between two uses.
void AutoHunt::AutoHuntBotUsePotions() {
  hpThreshold = mpThreshold = 30.0f;
  if (g_pMyInfoState == nullptr) return;
  const MyInfoState& info = *g_pMyInfoState;
  cInputLayer* in = cInputLayer::Instance();
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t col = 0; col < 6; ++col) {
      const int32_t i = row * 6 + col;
      // Slots 0 to 17 map to actions 14 to 31 and slot 20 to action 59; the other slots have no
      // action and are skipped.
      const int action = i <= 17 ? 14 + i : i == 20 ? 59 : -1;
      if (action < 0 || slotUseFlags[static_cast<size_t>(i)] == 0) continue;
      const QuickSlotEntry entry = slots.Entry(0, i);
      if (entry.itemId < 8800000 || entry.itemId > 8909999) continue;
      const ItemData* item = info.ItemAt(entry.pocket, entry.slot);
      if (item == nullptr || item->itemId <= 0) continue;
      const auto* record = GetItemDatabase().FindSection6(item->itemId);
      if (record == nullptr) continue;
      const uint32_t now = TickCount();
      // Unsigned subtraction keeps the gap right when the tick counter wraps round to 0.
      if (now - lastPotionMs < 1000) continue;
      if (in != nullptr && in->IsActionHeld(action)) continue;
      const OwnStats& st = info.Stats();
      // A maximum of 0 gives 0 percent, which counts as low. 300 of 1000 is exactly 30 and counts
      // as low too.
      const double hp = st.maxHp > 0 ? static_cast<double>(st.hp) / st.maxHp * 100.0 : 0.0;
      const double mp = st.maxMp > 0 ? static_cast<double>(st.mp) / st.maxMp * 100.0 : 0.0;
      const int64_t kind = ReadItemField(6, record->bytes, 4);
      const bool lowHp = hp <= hpThreshold;
      const bool lowMp = mp <= mpThreshold;
      // Kind 17 answers to either shortage, kind 2 to low HP only and kind 0 to low MP only.
      const bool use =
          (kind == 17 && (lowHp || lowMp)) || (kind == 2 && lowHp) || (kind == 0 && lowMp);
      if (!use) continue;
      const FieldMsg111 message = BuildFieldMsg111(static_cast<uint8_t>(entry.pocket & 0xFF),
                                                   static_cast<uint8_t>(entry.slot & 0xFF));
      GetFieldServer().SendItemUse(message.data());
      lastPotionMs = now;
      // Leaves this row only. The later rows are still visited, but the fresh lastPotionMs holds
      // them back.
      break;
    }
  }
}

}  // namespace vaelmoor
