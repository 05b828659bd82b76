/*
 * Holds the installed handler port for the band's replies and falls back to a do-nothing port, so
 * callers always get a usable reference.
 */
#include "ui/events/band_reply_port.h"

namespace vaelmoor {

namespace {

NullBandReplyPort& NullPort() {
  static NullBandReplyPort port;
  return port;
}

BandReplyPort* g_port = nullptr;

}  // namespace

void SetBandReplyPort(BandReplyPort* port) {
  g_port = port;
}

BandReplyPort& GetBandReplyPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
