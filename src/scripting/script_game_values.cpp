#include "scripting/script_game_values.h"

#include "net/wire_bytes.h"
#include "scripting/scripting_state.h"

namespace vaelmoor {

namespace {

void TakeBloodRoom(const uint8_t* message, size_t available, size_t offset) {
  if (message == nullptr || available < offset + 4) return;
  GetScriptingState().BloodRoomValue = GetLe32(message + offset);
}

}  // namespace

void OnBloodRoomMessage374(const uint8_t* message, size_t available) {
  TakeBloodRoom(message, available, 12);
}

void OnBloodRoomMessage455(const uint8_t* message, size_t available) {
  TakeBloodRoom(message, available, 16);
}

void SetFactionOnOffValue(uint32_t value) {
  GetScriptingState().FactionOnOffValue = value;
}

}  // namespace vaelmoor
