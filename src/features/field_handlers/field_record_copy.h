#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/field_msg_layouts.h"
#include "stage/my_stage.h"

namespace vaelmoor {

// A received record copied into its message, built by the initialiser first: no more than was
// received, the rest keeps the defaults.
template <class Message>
Message CopyFieldRecord(const uint8_t* record, size_t size) {
  Message message;
  message.Init();
  message.CopyReceived(record, size);
  return message;
}

// A field handler that takes the dispatcher's local copy of message `Id`: `Size` bytes, a
// longer message cut to them and a shorter one padded from the layout's defaults, never read
// past. Registered by id with RegisterFieldFunction.
template <void (*Handle)(const uint8_t* record), uint16_t Id, size_t Size>
void OnLocalFieldRecord(const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(Id, Size, message, available);
  Handle(record.data());
}

// The same for a handler of the stage: while a stage runs, it gets the stage and the local
// copy; without one the message is dropped.
template <void (*Handle)(MyStage& stage, const uint8_t* record), uint16_t Id, size_t Size>
void OnStageFieldRecord(const uint8_t* message, size_t available) {
  if (g_pMyStage == nullptr) return;
  const std::vector<uint8_t> record = LocalFieldRecord(Id, Size, message, available);
  Handle(*g_pMyStage, record.data());
}

}  // namespace vaelmoor
