#include "field/field_message_registry.h"

namespace vaelmoor {

namespace {

// Made before any code runs (no guard on the dispatcher's path), so an installer that runs
// during another file's start-up finds it too.
constinit FieldMessageRegistry registry;

}  // namespace

FieldMessageRegistry& GetFieldMessageRegistry() {
  return registry;
}

}  // namespace vaelmoor
