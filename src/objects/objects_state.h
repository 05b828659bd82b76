#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/explosion_burst.h"
#include "objects/game_object.h"
#include "objects/pet_context.h"
#include "resources/sprite.h"

namespace vaelmoor {

class jObject_Player;

// The game objects' value globals. The names the rest of the client uses refer to these members;
// ResetObjectsState puts them back with `= {}`. Main thread.
struct ObjectsState {
  int32_t monsterSpinStep = 2;           // degrees per frame of the spinning monster type
  int8_t monsterDeathDelay = 0;          // shared countdown of two slow-dying monster types
  ExplosionBurst monsterExplosionBurst;  // the one burst the stage runs while it is active
  uint8_t worldLeaving = 0;  // set while the client leaves the world for a selection screen
  // The four ground-effect objects under players' feet, set up by the dialog builder; null
  // until then.
  std::array<std::unique_ptr<jObject>, 4> groundMarks;
  // The arrow frames of the bow motions, borrowed from the resource loader; null until loaded.
  jSprite* arrowSprite = nullptr;
  // The two curtain halves of the soul-warrior change, borrowed from the stage's resources.
  jSprite* soulCurtainSprite = nullptr;
  // Raised while a soul-warrior change's curtains open again.
  uint8_t soulSummonActive = 0;
  // Frames until the next monster contact report may go out; the stage update lowers it.
  int32_t contactReportCooldown = 0;
  // ShadowLedgePoint: the floor point the shadows' reach test leaves for their move planner.
  int32_t shadowLedgeX = 0;
  int32_t shadowLedgeY = 0;
  // "UserBigHit.spr", loaded on the first big hit of another player and shared by all of them.
  std::unique_ptr<jSprite> userBigHitSprite;
  // The player ids a relay effect passes its hit on to; -1 while no relay is pending. The effect
  // update uses them and sets them back.
  int32_t relayTargetId = -1;
  int32_t relayTargetId2 = -1;
  // The pet whose behaviour step runs now; cleared at the end of the step.
  PetContext petContext;
  // Raised when another player's object comes into the field; a qualifying rest of the local
  // player announces itself once and clears it.
  uint8_t newPeerAnnouncePending = 0;
  // OwnAvatarA and OwnAvatarB: the two copies of the own character that windows draw, borrowed
  // from the windows that own them; null while none is shown.
  jObject_Player* ownAvatarA = nullptr;
  jObject_Player* ownAvatarB = nullptr;
  // The sprite mouse cursor, on the start-up's cursor sprite and motions; null while the system
  // cursor shows.
  std::unique_ptr<jObject> cursorObject;
};

extern ObjectsState g_ObjectsState;
extern int32_t& MonsterSpinStep;
extern int8_t& MonsterDeathDelay;
extern ExplosionBurst& MonsterExplosionBurst;
extern uint8_t& WorldLeaving;
extern std::unique_ptr<jObject>& GroundMarkObjectA;
extern std::unique_ptr<jObject>& GroundMarkObjectB;
extern std::unique_ptr<jObject>& GroundMarkObjectC;
extern std::unique_ptr<jObject>& GroundMarkObjectD;
extern jSprite*& ArrowSprite;
extern jSprite*& SoulCurtainSprite;
extern int32_t& ContactReportCooldown;
extern uint8_t& SoulSummonActive;
extern uint8_t& NewPeerAnnouncePending;
extern int32_t& RelayTargetId;
extern int32_t& RelayTargetId2;
extern jObject_Player*& OwnAvatarA;
extern jObject_Player*& OwnAvatarB;
extern std::unique_ptr<jObject>& CursorObject;

void ResetObjectsState();

}  // namespace vaelmoor
