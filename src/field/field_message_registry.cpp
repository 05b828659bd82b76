/*
 * Defines the one registry object that GetFieldMessageRegistry returns.
 */
#include "field/field_message_registry.h"

namespace vaelmoor {

constinit FieldMessageRegistry field_message_registry_detail::registry;

}  // namespace vaelmoor
