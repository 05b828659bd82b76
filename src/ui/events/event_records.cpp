/*
 * Resets small shared records and guards indexed reads of dialog values and shop NPCs, so an index
 * outside the range gives 0 or null instead of reading past the array.
 */
#include "ui/events/event_records.h"

#include "gui/gui_dialog.h"
#include "objects/shop_npc_object.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {
constexpr uint32_t kUserValues = 10;
}  // namespace

void ReferenceRecordA::Reset(ReferenceRecordA& r) {
  r.byte = 255;
  r.value = 0;
  r.first = 0xFFFF;
  r.second = 0xFFFF;
}

void ReferenceRecordB::Reset(ReferenceRecordB& r) {
  r.byte = 0;
  r.value = -1;
  r.word = 0;
  for (uint16_t& mark : r.marks) mark = 0xFFFF;
  r.last = 0;
}

int32_t GetUserValue(const CGUIDialog& dialog, uint32_t n) {
  return n < kUserValues ? dialog.gameValues[n] : 0;
}

void ClearUserValues(CGUIDialog& dialog) {
  for (uint32_t n = 0; n < kUserValues; ++n) dialog.gameValues[n] = 0;
}

jObject_SHOPNPC* GetShopNpc(jProject* project, uint32_t n) {
  // The index is unsigned, so a negative number converted by a caller becomes huge and is refused
  // here too.
  if (project == nullptr || n >= static_cast<uint32_t>(kShopNpcSlots)) return nullptr;
  return project->shopNpcs.At(n);
}

bool IsPairSet(int32_t first, int32_t second) {
  return first != -1 && second != -1;
}

}  // namespace vaelmoor
