/*
 * Runs the hunting bot as a state machine that acts mostly through key and action presses on the
 * input layer. While running is set, AutoHuntBotStep calls one handler per frame, and a handler
 * chooses the next by writing botState, so the change takes effect on the following step. The
 * usual round goes from 2 (release keys) to 3 (seek and walk), which can branch to 4 (jump), 7
 * (wall) or 8 (edge) before returning to 2. The handlers share the target distances, direction and
 * timers kept in AutoHunt.
 */
#include <cmath>
#include <cstdlib>

#include "core/screen_size.h"
#include "device/input_layer.h"
#include "features/minigame/autohunt/auto_hunt.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
// Actions are numbered apart from the keys above: these two go to the action calls of the input
// layer, never to PressKey.
constexpr int kAttackAction = 9;
constexpr int kJumpAction = 11;

jObject_MyPlayer* BotPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

jMapView* BotMapView() {
  return g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
}

// The range 3 to 8 includes the climbing motions 5 and 6, so a caller that treats climbing
// differently has to test BotClimbing as well.
bool BotAirborne(const jObject_MyPlayer& p) {
  const int32_t m = p.GetMotion();
  return m >= 3 && m <= 8;
}

bool BotClimbing(const jObject_MyPlayer& p) {
  const int32_t m = p.GetMotion();
  return m == 5 || m == 6;
}

// The limit is in points, not percent: 99 is low, 100 is not. Without the info state the answer is
// false, so hunting is not stopped for it.
bool BotLowMp() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Stats().mp < 100;
}

// The player's values that hold walking and jumping back.
bool BotWalkHeld(const jObject_MyPlayer& p) {
  return p.m_bBlocked != 0;
}

// Presses the arrow of `dir` (1 right, -1 left), releasing the other.
void BotPressArrow(cInputLayer& in, int32_t dir) {
  // A dir of 0 counts as right. The opposite arrow is released first so that both are never held
  // together.
  if (dir < 0) {
    in.ReleaseKey(kKeyRight);
    if (!in.IsKeyDown(kKeyLeft)) in.PressKey(kKeyLeft);
  } else {
    in.ReleaseKey(kKeyLeft);
    if (!in.IsKeyDown(kKeyRight)) in.PressKey(kKeyRight);
  }
}

// Never 0: any direction other than 1 counts as left, so the result can be used as a factor for
// offsets.
int32_t BotFacingSign(const jObject_MyPlayer& p) {
  return p.GetDirection() == 1 ? 1 : -1;
}

void BotFace(jObject_MyPlayer& p, int8_t dir) {
  // 0 is the value after a reset and keeps the present facing.
  if (dir != 0) p.SetDirection(dir > 0 ? 1 : static_cast<int8_t>(-1));
}

// The right end of the map on the screen less 25, and the margin of a map narrower than the
// screen (centred).
void BotEdges(jMapView& view, int32_t* rightLimit, int32_t* margin) {
  // With a world 2000 wide and cameraX at 1200 the right limit is 2000 - 1200 - 25 = 775. A world
  // 600 wide on a screen of 800 gives a margin of 100.
  const int32_t worldWidth = view.worldRect.right - view.worldRect.left;
  *rightLimit = static_cast<int32_t>(static_cast<float>(worldWidth) - view.cameraX) - 25;
  const int32_t screen = GetScreenWidth();
  *margin = screen > worldWidth ? (screen - worldWidth) / 2 : 0;
}

// On false, x and y may be unset, so callers must leave before using them.
bool BotScreenPos(const jObject_MyPlayer& p, jMapView& view, int32_t* x, int32_t* y) {
  const Rect* r = view.GetViewRect();
  return r != nullptr && p.GetScreenPos(*r, x, y);
}

}  // namespace

// Leaves botState, subState and skillMode as they are. Besides the bot's own fields it empties the
// skill slots and the gauge, level and charge values shown by the window.
void AutoHunt::AutoHuntBotReset() {
  allSlotsSelected = 0;
  running = 0;
  // 10000 means no target: it is too far for every nearness test, such as the 300 in
  // AutoHuntBotHunt or the 100 in AutoHuntBotAttack.
  targetDistance = targetDx = targetDy = 10000;
  trackedId = -1;
  direction = 0;
  hpThreshold = mpThreshold = 30.0f;
  lastPotionMs = lastSlotKeyMs = 0;
  slotUseFlags.fill(0);
  attackIntervalMs = 1000;
  lastAttackMs = 0;
  lastSeenMs = 0;
  targetKind = 255;
  targetId = -1;
  jumpChecks = 0;
  lastDeadId = -1;
  nearestMonsterId = -1;
  idleMs = 0;
  hoveredPercentRow = -1;
  for (AutoHuntSkillRef& s : skillSlots) s = AutoHuntSkillRef{};
  displacedSkill = AutoHuntSlotSkill{};
  slotDrag = AutoHuntSlotSkill{};
  chargeGauge = percentSetting = playLevel = levelRemainingMs = efficiencyPercent = 0;
  blinkLastMs = 0;
  blinkFrame = 0;
  autoCharge = 0;
  skillRotation = 0;
}

void AutoHunt::AutoHuntBotStep() {
  if (!IsRunning()) return;
  switch (botState) {
    case 0:
      return AutoHuntBotRestart();
    case 1:
      return AutoHuntBotOnStart();
    case 2:
      return AutoHuntBotSettle();
    case 3:
      return AutoHuntBotHunt();
    case 4:
      return AutoHuntBotJumpUp();
    case 5:
      return AutoHuntBotDropDown();
    case 7:
      return AutoHuntBotOnWallAhead();
    case 8:
      return AutoHuntBotTurnAtEdge();
    case 11:
      return AutoHuntBotAttack();
    case 15:
      return AutoHuntBotBackOff();
    default:
      return;
  }
}

// The reset clears running as well, so state 1 is stepped only once running is set again.
void AutoHunt::AutoHuntBotRestart() {
  AutoHuntBotReset();
  botState = 1;
}

void AutoHunt::AutoHuntBotOnStart() {
  botState = 2;
  if (subState == 0) subState = 5;
}

void AutoHunt::AutoHuntBotSettle() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  if (p == nullptr || in == nullptr) return;
  AutoHuntBotUsePotions();
  // AutoHuntBotAttack presses attack only when it is not held, so without this release it could
  // not strike a second time.
  if (in->IsActionHeld(kAttackAction)) in->ReleaseAction(kAttackAction);
  if (in->IsActionTriggered(kJumpAction)) in->ReleaseAction(kJumpAction);
  // Up stays pressed only on the ground with the target within 100.
  if ((BotAirborne(*p) || targetDistance > 100) && in->IsKeyDown(kKeyUp)) in->ReleaseKey(kKeyUp);
  if (in->IsKeyDown(kKeyDown)) in->ReleaseKey(kKeyDown);
  botState = 3;
}

void AutoHunt::AutoHuntBotHunt() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  if (p == nullptr || in == nullptr) return;
  // This is a request to the server, so the rest of the step still runs.
  if (BotLowMp()) RequestRunning(false);
  // After more than 10 seconds without a plain attack although a target is within 300, a jump is
  // tried to reach it.
  if (idleMs > 10000 && targetDistance < 300) {
    botState = 4;
    idleMs = 0;
    return;
  }
  // Drops the input of the last step, so walking goes on only while each step gets as far as
  // BotPressArrow at the end.
  in->ClearKeys();
  in->ReleaseAllKeys();
  // A target in range ends the step before any walking and restarts the 30 second wait below.
  if (AutoHuntBotTrackTargetInRange()) {
    AutoHuntBotCheckAttack();
    lastSeenMs = TickCount();
    return;
  }
  const uint32_t now = TickCount();
  // The unsigned difference stays right when the tick counter wraps: 5 - 0xFFFFFFFB is 10.
  if (now - lastSeenMs >= 30000) {
    // With no target for 30 seconds the bot changes floor at random. The jump has its own state,
    // while the drop is pressed at once and state 3 goes on, so the next step releases it.
    if (CrtRand() % 2 == 0) {
      botState = 4;
    } else {
      in->PressAction(kJumpAction);
      in->PressKey(kKeyDown);
    }
    lastSeenMs = now;
    return;
  }
  if (BotClimbing(*p)) return;
  BotFace(*p, direction);
  jMapView* view = BotMapView();
  int32_t sx = 0;
  int32_t sy = 0;
  if (view == nullptr || !BotScreenPos(*p, *view, &sx, &sy)) return;
  int32_t rightLimit = 0;
  int32_t margin = 0;
  BotEdges(*view, &rightLimit, &margin);
  const int32_t facing = BotFacingSign(*p);
  // With a right limit of 775 and no margin, a player facing right walks on at 774 and goes to the
  // edge state at 775. Facing away from the edge never triggers it.
  if ((sx <= margin + 25 && facing < 0) || (sx >= rightLimit - margin && facing > 0)) {
    botState = 8;
    return;
  }
  if (p->moveSpeed > 0.0f) {
    // Probes slightly more than one move ahead and one unit above the feet: at x 500, facing left
    // with moveSpeed 3, it looks at 496.
    const auto x = static_cast<int32_t>((p->moveSpeed + 1.0) * facing + p->x);
    const int32_t y = static_cast<int32_t>(p->y) - 1;
    const int32_t a = view->GetTileAttribute(p->layer, x, y);
    if (a == 4 || a == 6 || a == 7) {
      botState = 7;
      return;
    }
  }
  if (BotWalkHeld(*p)) return;
  BotPressArrow(*in, facing);
}

// Works over several steps: on the ground it starts the jump, in the air it watches for the
// landing, then releases the keys and returns to state 2.
void AutoHunt::AutoHuntBotJumpUp() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  if (p == nullptr || in == nullptr) return;
  if (BotLowMp()) RequestRunning(false);
  const int32_t facing = BotFacingSign(*p);
  if (BotAirborne(*p)) {
    if (BotClimbing(*p)) {
      BotPressArrow(*in, facing);
      return AutoHuntBotCheckAttack();
    }
    // Only the sign is used below: each negative value means that the feet, probed one unit lower,
    // are on a floor line of just one of the two layers.
    int32_t landing = 0;
    if (jMapView* view = BotMapView()) {
      const double fx = p->x;
      const double fy = p->y + 1.0;
      const bool on1 = view->IsOnFloorLine(1, fx, fy);
      const bool on2 = view->IsOnFloorLine(2, fx, fy);
      const int32_t a1 =
          view->GetTileAttribute(1, static_cast<int32_t>(fx), static_cast<int32_t>(fy));
      const int32_t a2 =
          view->GetTileAttribute(2, static_cast<int32_t>(fx), static_cast<int32_t>(fy));
      if (on1 && !on2 && a1 == 2 && a2 == -1)
        landing = -1;
      else if (on1 && !on2 && a1 == 1 && a2 == -1)
        landing = -2;
      else if (on2 && !on1 && a1 == -1 && a2 == 1)
        landing = -3;
    }
    // jumpChecks is tested before it is raised, so steps with 0, 1 and 2 pass and the fourth
    // airborne step ends the jump even without a landing. Climbing steps are not counted.
    if ((p->m_bAirborne == 0 && landing < 0) || jumpChecks > 2) {
      in->ReleaseAction(kJumpAction);
      for (int key : {kKeyUp, kKeyRight, kKeyLeft}) in->ReleaseKey(key);
      botState = 2;
    }
    ++jumpChecks;
    return AutoHuntBotCheckAttack();
  }
  if (BotWalkHeld(*p)) return AutoHuntBotCheckAttack();
  // A jump starts only at speed 0 with neither jump nor up held; otherwise jump is released first.
  if (p->speed > 0.0f || in->IsActionTriggered(kJumpAction) || in->IsKeyDown(kKeyUp)) {
    in->ReleaseAction(kJumpAction);
    return AutoHuntBotCheckAttack();
  }
  in->PressAction(kJumpAction);
  in->PressKey(kKeyUp);
  BotPressArrow(*in, facing);
  jumpChecks = 0;
  AutoHuntBotCheckAttack();
}

void AutoHunt::AutoHuntBotDropDown() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  if (p == nullptr || in == nullptr) return;
  if (BotAirborne(*p)) {
    // Stays false without a map view, which ends the drop like any other floor does.
    bool onDropFloor = false;
    if (jMapView* view = BotMapView()) {
      const double fx = p->x;
      const double fy = p->y + 1.0;
      onDropFloor =
          view->IsOnFloorLine(1, fx, fy) && !view->IsOnFloorLine(2, fx, fy) &&
          view->GetTileAttribute(1, static_cast<int32_t>(fx), static_cast<int32_t>(fy)) == 1 &&
          view->GetTileAttribute(2, static_cast<int32_t>(fx), static_cast<int32_t>(fy)) == -1;
    }
    if (!onDropFloor) {
      in->ReleaseAction(kJumpAction);
      for (int key : {kKeyDown, kKeyRight, kKeyLeft}) in->ReleaseKey(key);
      botState = 2;
    }
    return AutoHuntBotCheckAttack();
  }
  // The drop-blocking values of the player are not kept by this client: nothing holds a drop.
  in->PressAction(kJumpAction);
  in->PressKey(kKeyDown);
  AutoHuntBotCheckAttack();
}

// The detour through this state means the jump handler first runs two steps after the wall was
// seen.
void AutoHunt::AutoHuntBotOnWallAhead() {
  botState = 4;
}

void AutoHunt::AutoHuntBotTurnAtEdge() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  jMapView* view = BotMapView();
  if (p == nullptr || in == nullptr || view == nullptr) return;
  int32_t sx = 0;
  int32_t sy = 0;
  // Without a screen position the state stays 8 and the edge is tried again on the next step.
  if (!BotScreenPos(*p, *view, &sx, &sy)) return;
  int32_t rightLimit = 0;
  int32_t margin = 0;
  BotEdges(*view, &rightLimit, &margin);
  const int32_t facing = BotFacingSign(*p);
  if (sx == margin + 25 && facing < 0) {
    in->ReleaseKey(kKeyLeft);
    in->ReleaseKey(kKeyRight);
    in->PressKey(kKeyRight);
  } else if (sx == rightLimit - margin && facing > 0) {
    in->ReleaseKey(kKeyRight);
    in->ReleaseKey(kKeyLeft);
    in->PressKey(kKeyLeft);
  }
  botState = 2;
}

void AutoHunt::AutoHuntBotAttack() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  if (p == nullptr || in == nullptr) return;
  if (!AutoHuntBotIsSupported()) {
    botState = 2;
    return;
  }
  const uint32_t now = TickCount();
  // The comparison is strict: with an interval of 1000, an attack at 5000 is followed by one at
  // 6001 at the earliest. The time is taken before the range test, so a target out of range uses
  // up the turn too.
  const bool due = now - lastAttackMs > attackIntervalMs;
  if (due) lastAttackMs = now;
  // Apart from kind 3, a target further off vertically than horizontally is refused: 40 across and
  // 60 up or down is no attack, 60 and 40 is.
  if (targetDx > 100 || (targetDy > targetDx && targetKind != 3)) {
    botState = 2;
    return;
  }
  if (due) {
    // Skills come first; the plain attack is the fallback when none was used, and only it clears
    // idleMs here.
    if (!AutoHuntBotUseSkills() && !in->IsActionHeld(kAttackAction)) {
      in->PressAction(kAttackAction);
      idleMs = 0;
    }
    BotFace(*p, direction);
  }
  botState = 2;
}

void AutoHunt::AutoHuntBotBackOff() {
  jObject_MyPlayer* p = BotPlayer();
  cInputLayer* in = cInputLayer::Instance();
  jMapView* view = BotMapView();
  if (p == nullptr || in == nullptr || view == nullptr || g_pProject == nullptr) return;
  if (targetId <= 0) {
    botState = 2;
    return;
  }
  const Rect* rect = view->GetViewRect();
  int32_t px = 0;
  int32_t py = 0;
  if (rect == nullptr || !p->GetScreenPos(*rect, &px, &py)) return;
  // -1 means that no active, visible monster in view carries the target's id.
  int32_t best = -1;
  for (int32_t i = 0; i < 60; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || m->serverId != targetId || m->active == 0 || m->visible == 0 ||
        !m->IsInView(*rect))
      continue;
    int32_t mx = 0;
    int32_t my = 0;
    if (!m->GetScreenPos(*rect, &mx, &my)) continue;
    // Horizontal and vertical gaps are added: a player at (400, 300) and a monster at (430, 310)
    // are 40 apart, which is under 50 and makes the bot step back.
    const int32_t sum = std::abs(px - mx) + std::abs(py - my);
    if (best < 0 || sum < best) best = sum;
  }
  if (best < 0 || best >= 50) {
    botState = 2;
    return;
  }
  // A direction of 1 presses left and becomes -1. botState is kept, so the distance is measured
  // again on the next step.
  BotPressArrow(*in, direction < 0 ? 1 : -1);
  direction = static_cast<int8_t>(-direction);
}

}  // namespace vaelmoor
