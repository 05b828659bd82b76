/*
 * Keeps the installed hit-test port in a pointer that is never null, with a static no-contact
 * object as its default.
 */
#include "objects/frame_box_hit_port.h"

namespace vaelmoor {

namespace {

NullFrameBoxHitPort null_port;
FrameBoxHitPort* installed = &null_port;

}  // namespace

void SetFrameBoxHitPort(FrameBoxHitPort* port) {
  installed = port != nullptr ? port : &null_port;
}

FrameBoxHitPort& GetFrameBoxHitPort() {
  return *installed;
}

}  // namespace vaelmoor
