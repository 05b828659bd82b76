/*
 * Holds the pointer to the current card strip port, and GetCardAlbumStripPort falls back to a
 * shared null port without one.
 */
#include "ui/card_album_strip_port.h"

namespace vaelmoor {

namespace {

NullCardAlbumStripPort& NullPort() {
  static NullCardAlbumStripPort port;
  return port;
}

CardAlbumStripPort* g_port = nullptr;

}  // namespace

void SetCardAlbumStripPort(CardAlbumStripPort* port) {
  g_port = port;
}

CardAlbumStripPort& GetCardAlbumStripPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
