#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"
#include "objects/player_object.h"

namespace vaelmoor {

class PlayerReportSink;

// A player shadow, one slot of the scene's shadow pool of 250 (slot 0 the local character's):
// a full player object that copies its owner's look, follows it over the map and fights on its
// side. Only the local character's shadow decides, moves and attacks by itself and reports what
// it does with the shadow messages 384 to 390; the others are driven by those messages.
// Main thread.
class jObject_PlayerShadow : public jObject_Player {
 public:
  // The action motions, during which a shadow neither starts to follow nor attacks.
  static bool IsActionMotion(int32_t motion);

  jObject_PlayerShadow();
  ~jObject_PlayerShadow() override;

  // jObject_Player::Reset (which frees the slot), then the shadow's own state; the owner and the
  // refreshed fields are kept until the next refresh or attach.
  void Reset() override;
  // The shadow's per-frame update (in the place of ProcessInView): false without an owner.
  bool ProcessInView(const Rect& view) override { return UpdateAI(view); }
  bool UpdateAI(const Rect& view);
  // Only the owner refresh; true without an owner.
  bool Process() override;

  void AttachToOwner(jObject* owner);
  void SetTargetMonster(int32_t id) {
    nTargetMonsterId = id;
    nTargetPlayerId = -1;
  }
  // The player the shadow turns to; any id but -1 also lets go of its monster.
  void SetTargetPlayerId(int32_t id) {
    nTargetPlayerId = id;
    if (id != -1) nTargetMonsterId = -1;
  }
  // Mode 1 fades the shadow in from 0, mode 2 out from 255; other modes keep the alpha.
  void SetFadeMode(int32_t mode) {
    nFadeState = mode;
    if (mode == 1) m_alpha = 0.0f;
    if (mode == 2) m_alpha = 255.0f;
  }
  int32_t GetTargetMonster() const { return nTargetMonsterId; }
  int32_t GetTargetPlayer() const { return nTargetPlayerId; }
  int32_t GetStuckCount() const { return nStuckCount; }
  int32_t GetAttackDelay() const { return nAttackDelay; }
  int32_t GetWarpCountdown() const { return nWarpCountdown; }
  void SetWarpCountdown(int32_t ticks) { nWarpCountdown = ticks; }
  uint8_t GetWarpState() const { return byWarpState; }
  uint8_t GetLanded() const { return bLanded; }
  void SetLanded(uint8_t on) { bLanded = on; }
  uint8_t GetFollowing() const { return bFollowing; }
  void SetFollowing(uint8_t on) { bFollowing = on; }
  void SetOwner(jObject* owner) { pOwner = owner; }
  jObject* GetOwner() const { return pOwner; }
  void SetLastPos(double lx, double ly) {
    dLastX = lx;
    dLastY = ly;
  }
  void GetLastPos(double* lx, double* ly) const {
    *lx = dLastX;
    *ly = dLastY;
  }
  void SetJumpStart(double jx, double jy) {
    dJumpStartX = jx;
    dJumpStartY = jy;
  }
  void GetJumpStart(double* jx, double* jy) const {
    *jx = dJumpStartX;
    *jy = dJumpStartY;
  }
  // Where the reports go; null restores the default (the UDP client).
  void SetReportSink(PlayerReportSink* sink);

  // Decisions and warping.
  void RefreshOwnerInfo();
  bool Think();
  void RequestWarp();
  bool CheckOwnerTooFar();
  bool WarpToOwner();

  // Following over the map.
  void Follow();
  bool WalkTowardOwner(float maxGap);
  bool PlanMove();
  int32_t TryHop(int32_t maxDx, int32_t maxDy, int32_t cellDx, int32_t cellDy, int8_t dir);
  bool SetChaseSpeed(bool approach);
  bool Jump();
  bool Hop(float stopX);
  void TakeOff(int32_t airState);  // airborne with that jump state, jump motion, start kept
  void ApplyStopX();
  int32_t CheckReachOwner();
  bool IsPathWalkable(int32_t floorLayer, double tx, double ty);

  // Targets and attacks.
  void Fight();
  bool UseSkill();
  void SetAttackDelay(int32_t kind);

  // The shadow messages.
  void BroadcastState();

  // ---- Fields, in order ----
  jObject* pOwner = nullptr;  // the local player or a pooled player; not owned
  bool bMapView = false;      // the scene had a map view at the last refresh
  double dX = 0.0;
  double dY = 0.0;
  double dOwnerX = 0.0;
  double dOwnerY = 0.0;
  uint8_t bOwnerInAir = 0;
  uint8_t bOwnerReady = 0;
  float fStopX = -1.0f;
  float fOwnerDistance = 0.0f;
  uint8_t bPathToOwner = 0;
  int32_t nOwnerReach = 0;
  int32_t nWarpCountdown = 0;
  uint8_t byWarpState = 0;
  uint8_t byWarpStateSent = 0;
  double dLastX = 0.0;
  double dLastY = 0.0;
  double dJumpStartX = 0.0;
  double dJumpStartY = 0.0;
  int32_t nAttackDelay = 0;
  int32_t nStuckCount = 0;
  uint8_t bFollowing = 0;
  uint8_t bLanded = 0;
  int32_t nTargetMonsterId = -1;
  int32_t nTargetPlayerId = -1;
  int32_t nFadeState = 0;
  // The facing and speed last sent (the jObject bytes the local shadow keeps for its reports).
  int8_t cSentDirection = 0;
  float fSentMoveSpeed = 0.0f;
  // Set by the combat handlers with a knock-back: movement changes are then not reported.
  uint8_t bKnockBack = 0;

  // The emblem and the extra object the scene draws with the shadow; owned, released by Reset.
  std::unique_ptr<jObject> m_emblem;
  std::unique_ptr<jObject> m_extra;

 private:
  bool OwnerIsLocal() const;
  // The owner's jump state and facing, whichever player class it is.
  int32_t OwnerJumpState() const;
  int8_t OwnerDirection() const;
  int32_t OwnerLayer() const;
  void FaceOwner();
  // A fall or jump move toward the owner's x.
  void FallMove(double fromX, double fromY);
  void JumpMove();
  // The attribute at the pixel on layer 1, else on layer 2 when layer 1 has none there (-1 or
  // 3); `found` gets the layer read last.
  static int32_t AttributeAt(int32_t x, int32_t y, int32_t* found);
  void SendSpeed();
  void SendMove();
  void SendJump();
  void SendAttack();
  void SendSkill(uint8_t kind);
  void SendSpell();
  void SendWarp();
  void BroadcastAndRelay(uint8_t* message, int32_t length, bool relay);

  PlayerReportSink* sink_ = nullptr;
};

}  // namespace vaelmoor
