#include "features/field_handlers/skill_aura_messages.h"

#include <algorithm>
#include <vector>

#include "features/field_handlers/skill_aura_router.h"
#include "field/field_msg_layouts.h"

namespace vaelmoor {

namespace {

// Every aura layout is 20 bytes; of 367 the dispatcher copies only the first 16.
constexpr size_t kAuraLayoutBytes = 20;
size_t AuraCopyBytes(uint32_t id) {
  return id == 367 ? 16 : kAuraLayoutBytes;
}

}  // namespace

AuraHandler Route400(uint8_t sub_kind) {
  switch (sub_kind) {
    case 0:
    case 1:
    case 10:
    case 11:
      return AuraHandler::k400C;
    case 2:
    case 3:
    case 12:
    case 13:
      return AuraHandler::k400B;
    case 4:
    case 5:
    case 14:
    case 15:
      return AuraHandler::k400A;
    default:
      return AuraHandler::kOnly;
  }
}

void OnSkillAuraMessage(uint32_t id, const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(
      static_cast<uint16_t>(id), kAuraLayoutBytes, message, std::min(available, AuraCopyBytes(id)));
  AuraHandler handler = AuraHandler::kOnly;
  if (id == 400) {
    handler = Route400(record[16]);
    if (handler == AuraHandler::kOnly) return;
  }
  int32_t variant = 0;
  if (handler == AuraHandler::k400B) variant = 1;
  if (handler == AuraHandler::k400C) variant = 2;
  RouteSkillAuraMessage(static_cast<uint16_t>(id), variant, record.data(), record.size());
}

void OnEffect2516(const uint8_t* message, size_t available) {
  RouteSkillAuraMessage(401, 0, LocalFieldRecord(401, 16, message, available).data(), 16);
}

}  // namespace vaelmoor
