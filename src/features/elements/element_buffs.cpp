/*
 * Keeps the four timed element buffs of the own character and the five element flags of the
 * players. SetElementBuff starts or clears a timer and its icon, and UpdateElementBuffs counts the
 * timers down. An expired timer puts the negated element into rolledElement, which the same update
 * takes as the signal to remove the icon, report to the server and reset the roll. Server state
 * records store the flags and can cut a timer short, so that the end runs through the same path.
 */
#include <cmath>

#include "features/elements/property_inventory.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "gamedata/item_duration.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/combat/own_reports.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Element 4 has no buff; the others in timer order.
constexpr int32_t kBuffElements[PropertyInventory::kBuffs] = {1, 2, 3, 5};
// Parallel to kBuffElements: the same index gives the element, its item and its timer.
constexpr uint32_t kBuffItems[PropertyInventory::kBuffs] = {8872011, 8872021, 8872031, 8872051};
constexpr size_t kStateRecordBytes = 24;
// One flag per element, so element 4 has a flag although it has no buff.
constexpr size_t kFlagCount = 5;

int32_t BuffIndex(int32_t element) {
  for (int32_t i = 0; i < PropertyInventory::kBuffs; ++i)
    if (kBuffElements[i] == element) return i;
  return -1;
}

int32_t BuffIndexOfItem(uint32_t itemId) {
  for (int32_t i = 0; i < PropertyInventory::kBuffs; ++i)
    if (kBuffItems[i] == itemId) return i;
  return -1;
}

jObject_MyPlayer* OwnPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

bool SceneReady() {
  return g_pProject != nullptr && g_pProject->GetMapView() != nullptr;
}

// Assembles the id from little-endian bytes, so the record needs no alignment.
int32_t ReadId(const uint8_t* at) {
  return static_cast<int32_t>(GetLe32(at));
}

// The five flags go to the own player or to the first pooled player with the id. True for the
// own character.
bool StoreFlags(int32_t id, const uint8_t* flags) {
  if (id == MyCharacterId) {
    if (jObject_MyPlayer* own = OwnPlayer())
      for (size_t i = 0; i < kFlagCount; ++i) own->m_resultFlags[i] = flags[i];
    return true;
  }
  if (g_pProject == nullptr) return false;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player& p = g_pProject->players[i];
    if (p.inUse == 0 || p.serverId != id) continue;
    for (size_t f = 0; f < kFlagCount; ++f) p.m_resultFlags[f] = flags[f];
    break;
  }
  return false;
}

}  // namespace

// Packs the last roll: element in bits 0 to 2, level from bit 3, and 0x0100 for a valid pair. Only
// 6 to 10, the values an armour roll stores, fill the element bits. Element 7 at level 4 gives 2 +
// 32 + 256 = 0x0122; a weapon roll of 2 at level 4 gives 0x0120.
uint16_t PropertyInventory::GetElementStateWord() const {
  uint16_t word = 0;
  if (rolledElement > 0 && rolledElement - 5 >= 1 && rolledElement - 5 <= 5)
    word = static_cast<uint16_t>(rolledElement - 5);
  if (rolledLevel >= 1 && rolledLevel <= 10) word |= static_cast<uint16_t>(rolledLevel << 3);
  if (rolledElement > 0 && rolledLevel != 0) word |= 0x0100;
  return word;
}

void PropertyInventory::SetElementBuff(uint8_t element, int8_t clear) {
  if (element == 4) return;
  const int32_t chosen = BuffIndex(element);
  // An element without a row keeps the previous buffItemId, and the rest works on that item.
  if (chosen >= 0) buffItemId = kBuffItems[chosen];
  float seconds = 0.0f;
  if (!FindSection6Duration(static_cast<int32_t>(buffItemId), &seconds)) return;
  const int32_t index = BuffIndexOfItem(buffItemId);
  if (index < 0) return;
  int32_t& timer = buffTimer[static_cast<size_t>(index)];
  // Forty countdown steps per second: 30 seconds become 1200 calls of UpdateElementBuffs.
  timer = static_cast<int32_t>(seconds * 40.0f);
  if (clear != 0) timer = 0;
  if (g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  const int32_t n = BuffIconCount(stage);
  if (timer != 0) {
    // Restarting a running buff renews only the timer; the icon is not added twice.
    for (int32_t i = 0; i < n; ++i)
      if (BuffIconAt(stage, i) == buffItemId) return;
    AddBuffIcon(stage, static_cast<int32_t>(buffItemId), 0);
    return;
  }
  for (int32_t i = 0; i < n; ++i) RemoveBuffIcon(stage, static_cast<int32_t>(buffItemId));
}

void PropertyInventory::UpdateElementBuffs() {
  for (int32_t i = 0; i < kBuffs; ++i) {
    int32_t& timer = buffTimer[static_cast<size_t>(i)];
    if (timer <= 0) continue;
    if (--timer <= 0) {
      timer = 0;
      rolledElement = -kBuffElements[i];
    }
  }
  // Only the negated elements with a buff mean an expiry; a normal roll is positive and stops
  // here.
  if (rolledElement != -1 && rolledElement != -2 && rolledElement != -3 && rolledElement != -5)
    return;
  const int32_t element = -rolledElement;
  SetElementBuff(static_cast<uint8_t>(element), 1);
  PlayerDamageMsg report = BuildFieldMsg45(static_cast<uint32_t>(MyCharacterId));
  // For element 3 the report carries 0x0103.
  report.SetHitFlags(static_cast<uint16_t>(element | 0x0100));
  SendOwnDamageReport(report, OwnReportSink());
  rolledElement = 0;
  lastElement = -1;
  lastLevel = -1;
  if (jObject_MyPlayer* own = OwnPlayer()) own->m_wHitFlags = 0;
}

// The id sits at byte 12 and the flags start at byte 16. Timers are touched only if the record
// names the own character.
void PropertyInventory::OnElementState(const uint8_t* record, size_t size) {
  if (record == nullptr || size < kStateRecordBytes || !SceneReady()) return;
  const uint8_t* flags = record + 16;
  if (!StoreFlags(ReadId(record + 12), flags)) return;
  // A flag the server took away ends its running buff on the next countdown.
  for (int32_t i = 0; i < kBuffs; ++i) {
    int32_t& timer = buffTimer[static_cast<size_t>(i)];
    if (timer != 0 && flags[kBuffElements[i] - 1] == 0) timer = 1;
  }
}

// Needs nine readable bytes, four for the id and five flags; no size is passed, so the caller must
// ensure it. Running timers are left alone.
void PropertyInventory::OnElementStateEntry(const uint8_t* entry) {
  if (entry == nullptr || !SceneReady()) return;
  StoreFlags(ReadId(entry), entry + 4);
}

}  // namespace vaelmoor
