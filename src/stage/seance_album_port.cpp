/*
 * Gives the stage one shared album port, falling back to the disabled null album whenever no other
 * is set.
 */
#include "stage/seance_album_port.h"

namespace vaelmoor {
namespace {

NullSeanceAlbumPort g_null;
SeanceAlbumPort* g_port = &g_null;

}  // namespace

void SetSeanceAlbumPort(SeanceAlbumPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

SeanceAlbumPort& GetSeanceAlbumPort() {
  return *g_port;
}

}  // namespace vaelmoor
