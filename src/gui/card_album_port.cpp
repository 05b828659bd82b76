/*
 * Keeps a borrowed pointer to the installed port; while it is null, callers share one fallback
 * object.
 */
#include "gui/card_album_port.h"

namespace vaelmoor {

namespace {

NullCardAlbumPort& NullPort() {
  static NullCardAlbumPort port;
  return port;
}

CardAlbumPort* g_port = nullptr;

}  // namespace

void SetCardAlbumPort(CardAlbumPort* port) {
  g_port = port;
}

CardAlbumPort& GetCardAlbumPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
