/*
 * Keeps the installed port in a pointer that is never null, with the do-nothing object as
 * fallback.
 */
#include "net/messenger_scene_port.h"

namespace vaelmoor {
namespace {

NullMessengerScenePort g_null;
MessengerScenePort* g_port = &g_null;

}  // namespace

void SetMessengerScenePort(MessengerScenePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

MessengerScenePort& GetMessengerScenePort() {
  return *g_port;
}

}  // namespace vaelmoor
