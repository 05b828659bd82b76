/*
 * Builds one adapter per port and hands its address to that port's setter, after which other
 * modules reach the scene through the ports. The setters take plain pointers, so the adapters are
 * function-local statics: they are built on the first call and outlive it. A second call would
 * install the same objects again.
 */
#include "world/world_wiring.h"

#include "device/enchant_particle_port.h"
#include "field/field_own_player_port.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/own_player_port.h"
#include "gamedata/warp_point_port.h"
#include "gui/relayout_camera_port.h"
#include "objects/effect_steering_port.h"
#include "objects/frame_box_hit_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/musa_effect_port.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "resources/scene_users_port.h"
#include "world/enchant_particles.h"
#include "world/scene_dialog_objects.h"
#include "world/scene_field_own_player.h"
#include "world/scene_frame_box_hits.h"
#include "world/scene_gate_players.h"
#include "world/scene_musa_effects.h"
#include "world/scene_object_map.h"
#include "world/scene_object_pools.h"
#include "world/scene_own_player.h"
#include "world/scene_particle_emitter.h"
#include "world/scene_relayout_camera.h"
#include "world/scene_sprite_instance_world.h"
#include "world/scene_users.h"
#include "world/scene_warp_points.h"

namespace vaelmoor {

void InstallWorld() {
  static SceneObjectMap map;
  static SceneObjectPools pools;
  static SceneParticleEmitter particles;
  static SceneEffectSteering steering;
  static SceneMinimapObjects minimapObjects;
  // Goes to the field port; ownPlayerMode below is a different class for a different port, so the
  // two are not interchangeable.
  static SceneFieldOwnPlayer ownPlayer;
  SetObjectMapPort(&map);
  SetObjectPoolPort(&pools);
  SetParticleEmitPort(&particles);
  SetEffectSteeringPort(&steering);
  static SceneFrameBoxHits frameBoxHits;
  SetFrameBoxHitPort(&frameBoxHits);
  SetMinimapScenePort(&minimapObjects);
  SetFieldOwnPlayerPort(&ownPlayer);
  // Holds the copied warp array between calls, so it has to live as long as the pointers it gives
  // out.
  static SceneWarpPoints warpPoints;
  SetWarpPointPort(&warpPoints);
  // Can be installed before a scene exists, since it looks up the player and view only when asked.
  static SceneRelayoutCamera relayoutCamera;
  SetRelayoutCameraPort(&relayoutCamera);
  static SceneOwnPlayer ownPlayerMode;
  SetOwnPlayerPort(&ownPlayerMode);
  static SceneGatePlayers gatePlayers;
  SetGatePlayerPort(&gatePlayers);
  static SceneUsers users;
  SetSceneUsersPort(&users);
  static SceneDialogObjects dialogObjects;
  SetDialogObjectsPort(&dialogObjects);
  static EnchantParticleEmitter enchantParticles;
  SetEnchantParticlePort(&enchantParticles);
  static SceneMusaEffects musaEffects;
  SetMusaEffectPort(&musaEffects);
  // Reads the same map view as relayoutCamera, but for the sprite instances.
  static SceneSpriteInstanceWorld spriteInstanceWorld;
  SetSpriteInstanceWorld(&spriteInstanceWorld);
}

}  // namespace vaelmoor
