#pragma once

#include <cstddef>
#include <cstdint>

#include "core/id_registry.h"

namespace vaelmoor {

// The handler of one relay message type. It gets the relay's local copy of the message (the
// leading bytes the relay table gives the type, what the message lacked left zero) and the
// copy's size. A variant of its type that it does not handle yet (a route move, a peer's attack)
// it leaves, as the relay leaves a type nobody registered. Main thread, inside a receive step.
class RelayMessageHandler {
 public:
  virtual ~RelayMessageHandler() = default;
  virtual void OnRelayMessage(const uint8_t* record, size_t size) = 0;
};

// A handler that is one function of the folder that registers it.
template <void (*Handle)(const uint8_t* record, size_t size)>
class RelayMessageFunction final : public RelayMessageHandler {
 public:
  void OnRelayMessage(const uint8_t* record, size_t size) override { Handle(record, size); }
};

using RelayMessageRegistry = IdRegistry<RelayMessageHandler>;

// The handlers of the relay table's types, filled by the installers of the folders that handle
// them.
RelayMessageRegistry& GetRelayMessageRegistry();

}  // namespace vaelmoor
