/*
 * Small helpers for stage records: they empty text rows, read target lists by index, order pairs
 * for sorting and turn seconds into frames. They keep no state of their own.
 */
#include "stage/stage_record_helpers.h"

#include <algorithm>
#include <limits>

#include "objects/effect_object.h"
#include "objects/seance_object.h"
#include "tables/table_records.h"

namespace vaelmoor {
namespace {

template <typename List>
int32_t EntryOf(const List& list, int32_t i) {
  // The sign is tested before the cast, which would turn -1 into a huge index; the size test
  // covers a list shorter than six.
  if (i < 0 || i > 5 || static_cast<size_t>(i) >= list.size()) return -1;
  // A stored -1 comes back as 65535, so a result of -1 means a bad index and nothing else.
  return static_cast<uint16_t>(list[static_cast<size_t>(i)]);
}

}  // namespace

void NpcTextEntry::Clear() {
  Kind = 0;
  Key1 = -1;
  Key2 = -1;
  Text.fill(0);
  ShowTime = 0;
  Style = 0;
  Params.fill(-1);
  Extra1 = -1;
  Extra2 = -1;
  NextStep = -1;
}

void InDunEntry::Clear() {
  Id = -1;
  Text.fill(0);
  ShowTime = 0;
  CameraX = -1;
  CameraY = -1;
  Style = 0;
  Params.fill(-1);
  Theme = -1;
  Stage = -1;
  LimitTime = -1;
}

int32_t GetTargetEntry(const jObject_Effect& effect, int32_t i) {
  return EntryOf(effect.idListA, i);
}

int32_t GetTargetEntry(const jObject_Seance& seance, int32_t i) {
  return EntryOf(seance.targetIds, i);
}

bool LessByLevelByte(const TB_LEARNSKILL* a, const TB_LEARNSKILL* b) {
  // The required level is the record's first byte after its key.
  return a->cells04[0] < b->cells04[0];
}

bool LessByDistance(std::pair<int32_t, float> a, std::pair<int32_t, float> b) {
  return a.second < b.second;
}

int32_t TextTimeFrames(int32_t seconds) {
  constexpr int32_t kFramesPerSecond = 40;
  constexpr int32_t kMostSeconds = std::numeric_limits<int32_t>::max() / kFramesPerSecond;
  // Clamping before multiplying prevents overflow: the cap is 53687091 seconds, or 2147483640
  // frames; 3 gives 120.
  return std::clamp(seconds, 0, kMostSeconds) * kFramesPerSecond;
}

}  // namespace vaelmoor
