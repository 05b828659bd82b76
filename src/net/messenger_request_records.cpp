/*
 * Clears each request record whole, so no stale bytes are sent, then sets its id and any nonzero
 * defaults.
 */
#include "net/messenger_request_records.h"

#include <cstring>

namespace vaelmoor {

MessengerMsg3204& MessengerMsg3204::Init(MessengerMsg3204& m) {
  std::memset(&m, 0, sizeof(m));
  m.id = 3204;
  m.row = -1;
  m.kind = 4;
  return m;
}

void MessengerMsg3302::Init(MessengerMsg3302& m) {
  m = {3302, 0, 0};
}

void MessengerMsg3514::Init(MessengerMsg3514& m) {
  std::memset(&m, 0, sizeof(m));
  m.id = 3514;
}

}  // namespace vaelmoor
