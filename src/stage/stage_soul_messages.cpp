/*
 * Passes soul messages on to the global soul window. Three go through unread, with their bytes and
 * size, while the level-up is decoded here because it matters only for the own character.
 */
#include "stage/stage_soul_messages.h"

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "objects/musa_window.h"

namespace vaelmoor {

void OnSoulLevelUp(MyStage&, const uint8_t* message, size_t size) {
  FieldMsg607 m;
  m.Init();
  // A null message or one shorter than the full layout is dropped, so the character id at offset
  // 12 is never read from a partly filled record.
  if (message == nullptr || m.CopyReceived(message, size) < FieldMsg607::kSize) return;
  // Only the own character's level changes how many slots count.
  if (m.I32(12) == MyCharacterId) g_MusaWindow.ComputeUsableSlots();
}

void OnSoulSlotList(MyStage&, const uint8_t* message, size_t size) {
  g_MusaWindow.OnSlotList(message, size);
}

void OnSoulEquipBroadcast(MyStage&, const uint8_t* message, size_t size) {
  g_MusaWindow.OnSoulEquip(message, size);
}

void OnSoulExpMessage(MyStage&, const uint8_t* message, size_t size) {
  g_MusaWindow.OnSoulExp(message, size);
}

}  // namespace vaelmoor
