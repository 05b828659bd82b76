/*
 * Keeps the scene's port in the shared resources state and hands out the null implementation while
 * none is installed.
 */
#include "resources/scene_users_port.h"

#include "resources/resource_services.h"

namespace vaelmoor {

void SetSceneUsersPort(SceneUsersPort* port) {
  GetResourcesState().scene_users = port;
}

SceneUsersPort& GetSceneUsersPort() {
  static NullSceneUsersPort null_port;
  SceneUsersPort* port = GetResourcesState().scene_users;
  return port != nullptr ? *port : null_port;
}

}  // namespace vaelmoor
