#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/id_registry.h"

namespace vaelmoor {

// The handler of one field message of the feature subsystems. It gets the whole message and the
// number of its bytes that are readable, and copies what it reads into its own record. A variant
// of its id that it does not handle yet it leaves, as the dispatcher leaves an id nobody
// registered. Main thread, inside a receive step.
class FieldMessageHandler {
 public:
  virtual ~FieldMessageHandler() = default;
  virtual void OnFieldMessage(const uint8_t* message, size_t available) = 0;
};

// A handler that is one function of the folder that registers it.
template <void (*Handle)(const uint8_t* message, size_t available)>
class FieldMessageFunction final : public FieldMessageHandler {
 public:
  void OnFieldMessage(const uint8_t* message, size_t available) override {
    Handle(message, available);
  }
};

// The registry of field message handlers, with a flat table beside it indexed by the message id,
// so that the dispatcher finds a handler with one load instead of a search. The table is fixed
// (no size to read first) and covers every id the dispatcher hands to the registry; a higher id
// is found by the search. The table follows every registration and clearing.
class FieldMessageRegistry : public IdRegistry<FieldMessageHandler> {
 public:
  // Above the highest id the dispatcher's table of cases can give the registry.
  static constexpr uint32_t kFlatIds = 4096;

  bool Register(uint32_t id, FieldMessageHandler& handler) {
    if (!IdRegistry::Register(id, handler)) return false;
    if (id < kFlatIds) table_[id] = &handler;
    return true;
  }

  // The handler of `id`, or null when nobody registered it.
  FieldMessageHandler* Find(uint32_t id) const {
    if (id < kFlatIds) [[likely]]
      return table_[id];
    return IdRegistry::Find(id);
  }

  void Clear() {
    IdRegistry::Clear();
    table_.fill(nullptr);
  }

 private:
  std::array<FieldMessageHandler*, kFlatIds> table_{};
};

namespace field_message_registry_detail {
// Made before any code runs (no guard on the dispatcher's path), so an installer that runs
// during another file's start-up finds it too.
extern constinit FieldMessageRegistry registry;
}  // namespace field_message_registry_detail

// The handlers of the feature ids, filled by the installers of the folders that handle them.
// Inline: the dispatcher finds every feature message's handler through it, without a call.
inline FieldMessageRegistry& GetFieldMessageRegistry() {
  return field_message_registry_detail::registry;
}

// Registers one function as the handler of `id` (one handler object per function).
template <void (*Handle)(const uint8_t* message, size_t available)>
void RegisterFieldFunction(uint32_t id) {
  static FieldMessageFunction<Handle> handler;
  GetFieldMessageRegistry().Register(id, handler);
}

// The ids the dispatcher hands to the registry, ascending (its table of feature ids).
std::vector<uint32_t> FeatureFieldMessageIds();

}  // namespace vaelmoor
