/*
 * Keeps one process-wide port pointer that is never null, so callers can draw through the returned
 * reference without a check.
 */
#include "charselect/buff_info_box_port.h"

namespace vaelmoor {

namespace {

NullBuffInfoBoxPort null_port;
BuffInfoBoxPort* installed = &null_port;

}  // namespace

void SetBuffInfoBoxPort(BuffInfoBoxPort* port) {
  installed = port != nullptr ? port : &null_port;
}

BuffInfoBoxPort& GetBuffInfoBoxPort() {
  return *installed;
}

}  // namespace vaelmoor
