/*
 * Keeps one shared port pointer that is never null, so callers can use the getter's result without
 * a check.
 */
#include "skills/combat/object_sprite_files_port.h"

namespace vaelmoor {
namespace {

NullObjectSpriteFilesPort g_null;
ObjectSpriteFilesPort* g_port = &g_null;

}  // namespace

void SetObjectSpriteFilesPort(ObjectSpriteFilesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

ObjectSpriteFilesPort& GetObjectSpriteFilesPort() {
  return *g_port;
}

}  // namespace vaelmoor
