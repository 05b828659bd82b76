#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace vaelmoor
