/*
 * Pairs four field message numbers with their handlers, each handler being a template argument and
 * each number a run-time one.
 */
#include "skills/status_message_wiring.h"

#include "field/field_message_registry.h"
#include "skills/combat/combat_messages.h"

namespace vaelmoor {

void InstallStatusMessages() {
  RegisterFieldFunction<&OnDuelStartMessage>(166);
  RegisterFieldFunction<&OnDuelEndMessage>(167);
  RegisterFieldFunction<&OnAuraEffectMessage>(381);
  RegisterFieldFunction<&OnPlayerShadowMessage>(391);
}

}  // namespace vaelmoor
