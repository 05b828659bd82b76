/*
 * Bounds a received aura message into a local record and passes it to the router. Message 400
 * alone has its variant chosen here, from its sub-kind byte, and an unlisted value ends the
 * message before the router.
 */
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

// Sub-kind 13 gives 1, the 400B handler, whose low is 2: there 13 % 10 = 3 = low + 1 switches the
// value on.
int32_t Route400(uint8_t sub_kind) {
  switch (sub_kind) {
    case 0:
    case 1:
    case 10:
    case 11:
      return 2;
    case 2:
    case 3:
    case 12:
    case 13:
      return 1;
    case 4:
    case 5:
    case 14:
    case 15:
      return 0;
    default:
      return -1;
  }
}

void OnSkillAuraMessage(uint32_t id, const uint8_t* message, size_t available) {
  const std::vector<uint8_t> record = LocalFieldRecord(
      static_cast<uint16_t>(id), kAuraLayoutBytes, message, std::min(available, AuraCopyBytes(id)));
  int32_t variant = 0;
  if (id == 400) {
    variant = Route400(record[16]);
    if (variant < 0) return;
  }
  RouteSkillAuraMessage(static_cast<uint16_t>(id), variant, record.data(), record.size());
}

void OnEffect2516(const uint8_t* message, size_t available) {
  // The temporary record lives until the end of the full statement, so its data stays valid
  // through the router call.
  RouteSkillAuraMessage(401, 0, LocalFieldRecord(401, 16, message, available).data(), 16);
}

}  // namespace vaelmoor
