#include "field/field_message_registry.h"

namespace vaelmoor {

FieldMessageRegistry& GetFieldMessageRegistry() {
  static FieldMessageRegistry registry;
  return registry;
}

}  // namespace vaelmoor
