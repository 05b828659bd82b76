/*
 * Defines the one shared state object of the game objects and gives its members global names.
 * Those names are references, so a write through either reaches the same storage.
 */
#include "objects/objects_state.h"

#include "objects/musa_window.h"
#include "objects/soul_form_layout.h"

namespace vaelmoor {

ObjectsState g_ObjectsState;
int32_t& MonsterSpinStep = g_ObjectsState.monsterSpinStep;
int8_t& MonsterDeathDelay = g_ObjectsState.monsterDeathDelay;
ExplosionBurst& MonsterExplosionBurst = g_ObjectsState.monsterExplosionBurst;
uint8_t& WorldLeaving = g_ObjectsState.worldLeaving;
std::unique_ptr<jObject>& GroundMarkObjectA = g_ObjectsState.groundMarks[0];
std::unique_ptr<jObject>& GroundMarkObjectB = g_ObjectsState.groundMarks[1];
std::unique_ptr<jObject>& GroundMarkObjectC = g_ObjectsState.groundMarks[2];
std::unique_ptr<jObject>& GroundMarkObjectD = g_ObjectsState.groundMarks[3];
jSprite*& ArrowSprite = g_ObjectsState.arrowSprite;
jSprite*& SoulCurtainSprite = g_ObjectsState.soulCurtainSprite;
uint8_t& SoulSummonActive = g_ObjectsState.soulSummonActive;
int32_t& ContactReportCooldown = g_ObjectsState.contactReportCooldown;
uint8_t& NewPeerAnnouncePending = g_ObjectsState.newPeerAnnouncePending;

int32_t& RelayTargetId = g_ObjectsState.relayTargetId;
int32_t& RelayTargetId2 = g_ObjectsState.relayTargetId2;
jObject_Player*& OwnAvatarA = g_ObjectsState.ownAvatarA;
jObject_Player*& OwnAvatarB = g_ObjectsState.ownAvatarB;
std::unique_ptr<jObject>& CursorObject = g_ObjectsState.cursorObject;

void ResetObjectsState() {
  // Assigning in place keeps the references above bound. Owned objects such as the ground marks
  // and the cursor are deleted, borrowed sprites and avatars only become null, and the relay ids
  // return to -1.
  g_ObjectsState = {};
  // The Musa window and the side panel live outside the struct, so the assignment above does not
  // reach them.
  g_MusaWindow.Init();
  g_CharSidePanel = CharSidePanel{};
}

}  // namespace vaelmoor
