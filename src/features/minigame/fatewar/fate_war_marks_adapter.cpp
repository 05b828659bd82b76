/*
 * Forwards the kill mark calls of FateWarMarksPort to the object returned by GetFateWarStatus()
 * and keeps no state of its own, so the counts and the drawing come from the same place.
 */
#include "features/minigame/fatewar/fate_war_marks_adapter.h"

#include "features/minigame/fatewar/fate_war_status.h"

namespace vaelmoor {

int32_t FateWarMarksAdapter::OwnKillCount() {
  return GetFateWarStatus().GetOwnKillCount();
}

int32_t FateWarMarksAdapter::KillCountOf(int32_t serverId) {
  return GetFateWarStatus().GetKillCount(serverId);
}

void FateWarMarksAdapter::DrawMarker(int32_t x, int32_t y) {
  GetFateWarStatus().DrawKillIcon(x, y);
}

void FateWarMarksAdapter::DrawNumber(int32_t x, int32_t y, int32_t count) {
  GetFateWarStatus().DrawKillRank(x, y, count);
}

void FateWarMarksAdapter::DrawEnemyMarker(int32_t x, int32_t y) {
  GetFateWarStatus().DrawEnemyMark(x, y);
}

}  // namespace vaelmoor
