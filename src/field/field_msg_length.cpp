/*
 * Compares a message's byte count with the count its handling needs and logs each refusal; an
 * exactly equal count passes.
 */
#include "field/field_msg_length.h"

#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

bool LongEnough(uint32_t id, size_t available, size_t needed) {
  if (available >= needed) return true;
  NetLog(FormatA("Field message %d refused: %d bytes, %d needed", static_cast<int32_t>(id),
                 static_cast<int32_t>(available), static_cast<int32_t>(needed)));
  return false;
}

}  // namespace vaelmoor
