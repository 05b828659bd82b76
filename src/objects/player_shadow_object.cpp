// The player shadow's life cycle, its per-frame update and its decisions.

#include "objects/player_shadow_object.h"

#include <cmath>

#include "objects/follower_steps.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/player_report_sink.h"
#include "objects/round_tenth.h"
#include "objects/shadow_stage_port.h"

namespace vaelmoor {

namespace {

// Runs the shadow's frame: UpdateAI moves it through the base class, counts down its timers, lets
// Think decide, keeps it inside the map, reports changes and applies the fade. Think takes a fresh
// snapshot of owner and shadow, then either follows or fights. Following, warping and the reach
// checks all work from that snapshot, so it has to be renewed after anything that moves the
// shadow. Decisions and reports are made only for the local player's shadow.
constexpr float kFadeStep = 5.625f;
constexpr float kFadeInAlpha = 150.0f;
constexpr int32_t kMapMargin = 25;
constexpr double kMapTop = 100.0;
constexpr int32_t kStuckSteps = 20;

// The colour of a shadow drawn at `alpha`: the alpha in the top byte over white.
int32_t FadeColour(float alpha) {
  // An alpha of 150.6 is cut to 150 and gives 0x96FFFFFF. The alpha must lie in 0 to 255, since
  // higher bits are lost in the shift.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(alpha)) << 24 | 0xFFFFFFu);
}

}  // namespace

// While one of these motions plays, Think does not follow and goes to Fight instead. 14 to 16 and
// 20 are left out.
bool jObject_PlayerShadow::IsActionMotion(int32_t motion) {
  return (motion >= 10 && motion <= 13) || motion == 17 || motion == 18 || motion == 19 ||
         (motion >= 21 && motion <= 31);
}

jObject_PlayerShadow::jObject_PlayerShadow() = default;

jObject_PlayerShadow::~jObject_PlayerShadow() = default;

void jObject_PlayerShadow::Reset() {
  jObject_Player::Reset();
  dLastX = dLastY = 0.0;
  dJumpStartX = dJumpStartY = 0.0;
  nAttackDelay = 0;
  nWarpCountdown = 0;
  byWarpState = 0;
  byWarpStateSent = 0;
  nStuckCount = 0;
  bFollowing = 0;
  bLanded = 0;
  nFadeState = 0;
  nTargetMonsterId = -1;
  nTargetPlayerId = -1;
  m_emblem.reset();
  m_extra.reset();
}

// The sink is not owned and must outlive its use here; null returns to the default sink.
void jObject_PlayerShadow::SetReportSink(PlayerReportSink* sink) {
  sink_ = sink;
}

// Without a local player the answer is false, so a missing owner never matches a missing player.
bool jObject_PlayerShadow::OwnerIsLocal() const {
  const jObject_MyPlayer* own = GetObjectPoolPort().GetMyPlayer();
  return own != nullptr && pOwner == own;
}

// A dynamic_cast of null gives null, so no owner, like an owner that is no player, counts as
// standing on the ground.
int32_t jObject_PlayerShadow::OwnerJumpState() const {
  if (const auto* own = dynamic_cast<const jObject_MyPlayer*>(pOwner)) return own->m_airState;
  if (const auto* other = dynamic_cast<const jObject_Player*>(pOwner)) return other->m_airState;
  return 0;
}

int8_t jObject_PlayerShadow::OwnerDirection() const {
  return pOwner != nullptr ? pOwner->GetDirection() : GetDirection();
}

int32_t jObject_PlayerShadow::OwnerLayer() const {
  return pOwner != nullptr ? pOwner->layer : layer;
}

void jObject_PlayerShadow::FaceOwner() {
  SetDirection(dOwnerX > dX ? 1 : -1);
}

bool jObject_PlayerShadow::Process() {
  RefreshOwnerInfo();
  return pOwner == nullptr;
}

// pOwner has to be set first, because WarpToOwner reads the position from it. Without a map view
// the shadow stays where it is.
void jObject_PlayerShadow::AttachToOwner(jObject* owner) {
  pOwner = owner;
  m_isShadow = 1;
  WarpToOwner();
}

bool jObject_PlayerShadow::UpdateAI(const Rect& view) {
  // Taken before the base update so that bLanded is 1 only in the frame of the landing.
  const uint8_t airBefore = m_airborne;
  jObject_Player::ProcessInView(view);
  bLanded = airBefore != 0 && m_airborne == 0 ? 1 : 0;
  if (pOwner == nullptr) {
    Reset();
    return false;
  }
  nAttackDelay = nAttackDelay > 0 ? nAttackDelay - 1 : 0;
  // The count reaching 5 starts the actual warp by setting state 2, which then holds until the
  // count has run out. With no countdown, state 1 lasts only until the next update, so Think has
  // to ask again.
  if (nWarpCountdown > 0) {
    --nWarpCountdown;
    if (OwnerIsLocal() && nWarpCountdown == 5) byWarpState = 2;
  } else {
    byWarpState = 0;
  }
  Think();

  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView()) {
    const Rect world = map.GetWorldRect();
    const int32_t width = world.right - world.left;
    // On a map 1000 wide x is held between 25 and 975. At the top the vertical speed is cleared
    // too, so the shadow does not keep pushing upward.
    if (x < kMapMargin) SetPos(kMapMargin, y);
    if (x > width - kMapMargin) SetPos(width - kMapMargin, y);
    if (y < kMapTop) {
      SetPos(x, kMapTop);
      SetSpeed(0.0f);
    }
  }
  // Comes after the map limits so that the reports carry the corrected position.
  if (OwnerIsLocal()) BroadcastState();

  // From 0, fading in takes 27 frames: 27 * 5.625 is 151.875, which is cut to 150. The next frame
  // has no fade and sets full alpha.
  if (nFadeState == 1) {
    m_alpha += kFadeStep;
    if (m_alpha > kFadeInAlpha) {
      m_alpha = kFadeInAlpha;
      nFadeState = 0;
    }
    color = FadeColour(m_alpha);
  } else if (nFadeState == 2) {
    // A dying shadow keeps its alpha until the last frame of its animation has run out, and only
    // then fades.
    const bool dying = m_dead == 1 && !(IsLastFrame() && GetDelay() <= 0);
    if (!dying) m_alpha -= kFadeStep;
    if (m_alpha < 0.0f) {
      m_alpha = 0.0f;
      nFadeState = 0;
      const int32_t ownerId = pOwner->GetServerId();
      GetShadowStagePort().ReleasePlayerShadow(ownerId);
      // Without a stage to release it the slot is freed here.
      if (inUse != 0) Reset();
    }
    color = FadeColour(m_alpha);
  } else {
    m_alpha = 255.0f;
    color = -1;
  }
  return true;
}

// The path and reach checks read dX, dY and the owner's position, so they must come last.
// CheckReachOwner may also update the shared ledge position.
void jObject_PlayerShadow::RefreshOwnerInfo() {
  dX = dY = dOwnerX = dOwnerY = 0.0;
  fOwnerDistance = 0.0f;
  bMapView = false;
  if (pOwner == nullptr) return;
  bOwnerInAir = OwnerJumpState() != 0 ? 1 : 0;
  bOwnerReady = pOwner->active;
  pOwner->GetPos(&dOwnerX, &dOwnerY);
  GetPos(&dX, &dY);
  fOwnerDistance = pOwner->DistanceTo(dX, dY);
  bMapView = GetObjectMapPort().HasMapView();
  bPathToOwner = IsPathWalkable(layer, dOwnerX, dOwnerY) ? 1 : 0;
  nOwnerReach = CheckReachOwner();
}

bool jObject_PlayerShadow::Think() {
  RefreshOwnerInfo();
  if (pOwner == nullptr) return false;
  if (nWarpCountdown == 0) {
    ApplyStopX();
    if (m_dead == 0 && OwnerIsLocal()) {
      // ApplyStopX may have moved the shadow, so the snapshot is taken again before distances are
      // judged.
      RefreshOwnerInfo();
      const bool target = nTargetMonsterId != -1 || nTargetPlayerId != -1;
      // A target allows the owner to be 500 away instead of 100. A shadow already following goes
      // on while it moves, even below that distance, which keeps it from stopping and starting at
      // the limit.
      const bool follow = (target && fOwnerDistance > 500.0f) ||
                          (!target && fOwnerDistance > 100.0f) ||
                          (bFollowing != 0 && moveSpeed != 0.0f) ||
                          (bPathToOwner == 0 && m_airState == 0 &&
                           std::fabs(dX - dOwnerX) > 300.0 && std::fabs(dY - dOwnerY) > 300.0);
      if (follow && !IsActionMotion(GetMotion())) {
        if (bLanded != 0) {
          // Landing on the whole pixel it left from means that the jump gained nothing, so a warp
          // is asked for.
          if (static_cast<int32_t>(x) == static_cast<int32_t>(dJumpStartX) &&
              static_cast<int32_t>(y) == static_cast<int32_t>(dJumpStartY))
            RequestWarp();
          dJumpStartX = dJumpStartY = 0.0;
          fStopX = -1.0f;
        }
        if ((fStopX != -1.0f || bPathToOwner == 0) && m_airborne == 0) FaceOwner();
        Follow();
        if (moveSpeed == 0.0f && m_airborne == 0) {
          SetDirection(OwnerDirection());
          fStopX = -1.0f;
        }
        bFollowing = 1;
        if (bPathToOwner != 0 || bOwnerInAir != 0 || nWarpCountdown != 0) {
          nStuckCount = 0;
        } else if (fOwnerDistance > 100.0f) {
          // Positions are compared at 0.1 precision. With no path and the owner over 100 away, the
          // twentieth unmoved frame in a row asks for a warp.
          if (RoundTenth(x) == dLastX && RoundTenth(y) == dLastY) {
            if (nStuckCount + 1 >= kStuckSteps) {
              RequestWarp();
            } else {
              ++nStuckCount;
            }
          } else {
            nStuckCount = 0;
          }
        }
      } else {
        if (!target && m_airborne == 0) {
          FaceOwner();
          if (moveSpeed == 0.0f) SetDirection(OwnerDirection());
        }
        Fight();
        bFollowing = 0;
      }
    }
  }
  dLastX = RoundTenth(x);
  dLastY = RoundTenth(y);
  return true;
}

void jObject_PlayerShadow::RequestWarp() {
  if (byWarpState != 0) return;
  byWarpState = 1;
  nTargetMonsterId = -1;
  nTargetPlayerId = -1;
}

// More than 300 vertically or 400 horizontally is too far. While the owner is in the air no warp
// is requested, and ordinary following carries on.
bool jObject_PlayerShadow::CheckOwnerTooFar() {
  if (std::fabs(dY - dOwnerY) <= 300.0 && std::fabs(dX - dOwnerX) <= 400.0) return false;
  if (bOwnerInAir != 0) return false;
  RequestWarp();
  return true;
}

// Aims 50 pixels ahead of the owner in steps of 16, 16, 16 and 2, and keeps the last point reached
// when FollowerStep returns 0. The shadow is placed one pixel above that point.
bool jObject_PlayerShadow::WarpToOwner() {
  RefreshOwnerInfo();
  if (pOwner == nullptr || !bMapView) return false;
  double px = dOwnerX;
  double py = dOwnerY;
  double left = OwnerDirection() * 50.0;
  while (left != 0.0) {
    float step = 0.0f;
    int8_t dir = 1;
    if (left > 0.0) {
      step = left >= 16.0 ? 16.0f : static_cast<float>(left);
      left = left >= 16.0 ? left - 16.0 : 0.0;
    } else {
      dir = -1;
      step = left <= -16.0 ? -16.0f : static_cast<float>(left);
      left = left <= -16.0 ? left + 16.0 : 0.0;
    }
    FollowerDelta delta;
    // The step's length: its direction is `dir`.
    const int32_t r = FollowerStep(OwnerLayer(), px, py, std::fabs(step), dir, &delta, true);
    if (r == 0) break;
    px += delta.dx;
    py += delta.dy;
  }
  SetPos(px, py - 1.0);
  return true;
}

}  // namespace vaelmoor
