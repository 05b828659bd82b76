/*
 * Advances the event by one step per Update call: the phase picks the handler for lobby, battle
 * start, battle or end, and the handler then goes by subState. Banner, logo and result timers
 * count calls, while the guardian timers measure TickCount milliseconds. The start and end
 * animations share directionAlpha, and each puts it back to 255 when its fade is over. The
 * remaining methods answer questions for other code, such as who may hit whom and whether input is
 * blocked, from the same state.
 */
#include "features/minigame/whisper/whisper_of_monster_event.h"

#include <cmath>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "ui/events/option_values.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The x a banner starts from and comes back to; the steps below swap it with the screen width.
constexpr int32_t kBannerRestX = 158;

// LocalPlayer itself can be null too, so callers test the result and not just the stage.
const jObject_MyPlayer* WhisperOwn() {
  if (g_pProject == nullptr || g_pMyStage == nullptr) return nullptr;
  return g_pMyStage->LocalPlayer;
}

bool OnWhisperLobbyMap() {
  const StageState& s = GetStageState();
  return IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage);
}

bool OnWhisperBattleMap() {
  const StageState& s = GetStageState();
  return IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage);
}

bool WhisperWithin(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

}  // namespace

// Works by theme and stage ranges with gaps that count: theme 10 hides the icon on stages 21 to 28
// and 31 to 38 but not on 30, and theme 199 falls between the last two ranges.
bool IsStartIconHiddenMap() {
  const StageState& s = GetStageState();
  const int32_t t = s.CurrentTheme;
  const int32_t st = s.CurrentStage;
  if ((t == 10 || t == 15) && WhisperWithin(st, 21, 28)) return true;
  if ((t == 103 && st == 2) || (t == 101 && WhisperWithin(st, 1, 4)) || (t == 1 && st == 96) ||
      t == 64)
    return true;
  // A guild war hides the icon whatever the map, so this test stands apart from the theme lists.
  if (GuildWarState == 2 || s.GuildWarPhase >= 2) return true;
  if ((t == 10 && WhisperWithin(st, 31, 38)) || (t == 23 && WhisperWithin(st, 16, 18)) ||
      (t == 35 && WhisperWithin(st, 2, 3)) || (t == 66 && st == 6))
    return true;
  return WhisperWithin(t, 100, 198) || WhisperWithin(t, 200, 1999);
}

bool IsLocalPlayerGuardian() {
  const jObject_MyPlayer* own = WhisperOwn();
  return own != nullptr && own->m_nModeCode == 6 && own->m_nModeSub == 1;
}

// Takes in the guardian as well (sub-mode 1), so code that treats the guardian apart must also ask
// IsLocalPlayerGuardian.
bool IsLocalPlayerInEvent() {
  const jObject_MyPlayer* own = WhisperOwn();
  return own != nullptr && own->m_nModeCode == 6 && (own->m_nModeSub == 1 || own->m_nModeSub == 2);
}

// Limits hits by side in phase 3 only; in other phases the battle map allows every hit. Sides 3
// and 4 are the monsters, and targetFlag splits them: sides 1 and 2 hit flagged monsters, monsters
// hit unflagged ones. So side 1 against side 3 with the flag set is true, side 3 against side 4
// with it set is false, and side 3 against side 1 is false.
bool WhisperOfMonsterEvent::CanHit(int32_t attackerState, int32_t attackerSide, int32_t targetState,
                                   int32_t targetSide, bool targetFlag) const {
  if (!OnWhisperBattleMap()) return false;
  if (phase != 3) return true;
  if (attackerState != 6 || targetState != 6) return false;
  const bool targetMonster = targetSide == 3 || targetSide == 4;
  switch (attackerSide) {
    case 1:
      return targetSide == 2 || (targetMonster && targetFlag);
    case 2:
      return targetSide == 1 || targetSide == 2 || (targetMonster && targetFlag);
    case 3:
    case 4:
      return targetMonster && !targetFlag;
    default:
      return false;
  }
}

// In phase 3 the guardian's running start blocks everyone. In phase 2 the guardian waits for the
// whole logo, while other players wait only as long as cameraOnGuardian is set, which
// UpdateBattleStart clears part way through the count.
bool WhisperOfMonsterEvent::IsStageInputBlocked() const {
  if (!OnWhisperBattleMap() || WhisperOwn() == nullptr) return false;
  const bool logoRuns = logoShown != 0 && logoTimer >= 1;
  if (phase == 3 && guardianActive != 0 && guardianStart > 0) return true;
  if (phase != 2) return false;
  if (IsLocalPlayerGuardian()) return (subState == 2 || subState == 3) && logoRuns;
  return logoRuns && cameraOnGuardian != 0;
}

void WhisperOfMonsterEvent::StartGuardianAction() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return;
  // Leaves before anything is set, so a blocked player does not begin a cooldown.
  if (g_pMyStage->LocalPlayer->ActionBlockFlag != 0) return;
  guardianAction = {2602, 115, CrtRand() % 5};
  // Stays set until UpdateBattle has counted the ticks out, about 15 seconds later. A further call
  // in that time starts the wait again from zero.
  actionCooling = 1;
  actionStart = TickCount();
  actionTicks = 0;
}

void WhisperOfMonsterEvent::StartBanner(int32_t kind, int32_t number) {
  // With the option set, nothing is touched: a banner already running goes on to its end.
  if (GetOptionValues().ScreenEffectFlag != 0) return;
  bannerActive = 1;
  // A new banner replaces a running one and begins again from its first stage.
  banner = Banner{0, kind, 1, kBannerRestX, 1};
  bannerNumber = number;
}

// The number begins at 0 and StepBannerTwoCycles raises it at frames 265, 490 and 730, so it ends
// at 3.
void WhisperOfMonsterEvent::StartBannerKind0() {
  StartBanner(0, 0);
}
// Begins at 4 and is raised once, at frame 265, to 5.
void WhisperOfMonsterEvent::StartBannerKind1() {
  StartBanner(1, 4);
}
void WhisperOfMonsterEvent::StartBannerKind2() {
  StartBanner(2, 6);
}
// The short run never raises the number, so the one passed in stays until the banner ends at frame
// 260.
void WhisperOfMonsterEvent::StartBannerKind3(int32_t number) {
  StartBanner(3, number);
}
void WhisperOfMonsterEvent::StartBannerKind4() {
  StartBanner(4, 10);
}

// While the sprites are not loaded the frame stands still, so the banner waits at its start
// instead of running out unseen.
void WhisperOfMonsterEvent::UpdateBanner() {
  if (bannerActive == 0 || bannerSpritesLoaded == 0) return;
  ++banner.frame;
  if (banner.kind == 0)
    StepBannerTwoCycles();
  else
    StepBannerOneCycle(banner.kind == 3);
  // Reaching the last stage ends the banner on that step.
  if (banner.stageA == 14) bannerActive = 0;
}

// Kinds 1, 2 and 4, and kind 3's short run (it leaves from stageA 9 for the end).
void WhisperOfMonsterEvent::StepBannerOneCycle(bool shortKind) {
  // Each step waits for an exact frame number, so the frame must rise by one per call; skipping
  // 240, for instance, would leave stageB at 4 and the banner would not end. stageA moves x and
  // ends the run, stageB steps in between, and each hands over to the other: stageB starts stageA
  // 7 at frame 240 and stageA 11 at 480. The full run ends at frame 500.
  Banner& b = banner;
  const int32_t f = b.frame;
  const int32_t w = GetScreenWidth();
  switch (b.stageA) {
    case 1:
      if (f == 5) b.x = w;
      if (f == 10) b.stageA = 2;
      break;
    case 2:
      if (f == 13) b.stageA = 3;
      break;
    case 3:
      if (f == 20) b.stageB = 1;
      break;
    case 7:
      b.x = w;
      if (f == 245) b.stageA = 8;
      break;
    case 8:
      if (f == 250) b.stageA = 9;
      break;
    case 9:
      if (f == 255) b.x = kBannerRestX;
      // Stage 10 has no case here: x rests there until stageB reaches 8 and sets stageA to 11 at
      // frame 480.
      if (f == 260) b.stageA = shortKind ? 14 : 10;
      break;
    case 11:
      b.x = w;
      if (f == 485) b.stageA = 12;
      break;
    case 12:
      if (f == 490) b.stageA = 13;
      break;
    case 13:
      if (f == 495) b.x = kBannerRestX;
      if (f == 500) b.stageA = 14;
      break;
    case 14:
      bannerActive = 0;
      return;
    default:
      break;
  }
  switch (b.stageB) {
    case 1:
      if (f == 25) b.stageB = 2;
      break;
    case 2:
      if (f == 30) b.stageB = 3;
      break;
    case 3:
      if (f == 35) b.stageB = 4;
      break;
    case 4:
      if (f == 240) {
        b.stageA = 7;
        // The short run keeps stageB at 4, which has nothing more to do after this frame, so the
        // number is not raised.
        if (!shortKind) {
          b.x = kBannerRestX;
          b.stageB = 5;
        }
      }
      break;
    case 5:
      if (f == 265) {
        ++bannerNumber;
        b.stageB = 6;
      }
      break;
    case 6:
      if (f == 270) b.stageB = 7;
      break;
    case 7:
      if (f == 275) b.stageB = 8;
      break;
    case 8:
      if (f == 480) b.stageA = 11;
      break;
    default:
      break;
  }
}

// Kind 0: the announcement runs twice, the number raised in each.
void WhisperOfMonsterEvent::StepBannerTwoCycles() {
  // Uses the same exact-frame stepping as the single cycle, but the stages are used again, so
  // several cases test two frames. The first pass goes to frame 480, the second ends at 965.
  Banner& b = banner;
  const int32_t f = b.frame;
  const int32_t w = GetScreenWidth();
  switch (b.stageA) {
    case 1:
      if (f == 5) b.x = w;
      if (f == 10) b.stageA = 2;
      break;
    case 2:
      if (f == 13) b.stageA = 3;
      break;
    case 3:
      // Frame 20 belongs to the first pass, 485 to the second, after stageB 8 has sent stageA back
      // to 3.
      if (f == 20 || f == 485) b.stageB = 1;
      break;
    case 4:
      if (f == 245) b.x = w;
      if (f == 250) b.stageA = 5;
      break;
    case 5:
      if (f == 255) b.stageA = 6;
      break;
    case 6:
      if (f == 260) b.stageB = 5;
      break;
    case 7:
      b.x = w;
      if (f == 710) b.stageA = 8;
      break;
    case 8:
      if (f == 715) b.stageA = 9;
      break;
    case 9:
      if (f == 720) b.x = kBannerRestX;
      if (f == 725) {
        b.stageA = 10;
        b.stageB = 5;
      }
      break;
    case 11:
      b.x = w;
      if (f == 950) b.stageA = 12;
      break;
    case 12:
      if (f == 955) b.stageA = 13;
      break;
    case 13:
      if (f == 960) b.x = kBannerRestX;
      if (f == 965) b.stageA = 14;
      break;
    case 14:
      bannerActive = 0;
      return;
    default:
      break;
  }
  switch (b.stageB) {
    case 1:
      if (f == 25) b.stageB = 2;
      // Only the second pass raises the number here; at frame 25 the first pass leaves it as it
      // was set.
      if (f == 490) {
        ++bannerNumber;
        b.stageB = 2;
      }
      break;
    case 2:
      if (f == 30 || f == 495) b.stageB = 3;
      break;
    case 3:
      if (f == 35 || f == 500) b.stageB = 4;
      break;
    case 4:
      if (f == 240) {
        b.stageA = 4;
        b.stageB = 5;
        b.x = kBannerRestX;
      }
      if (f == 705) b.stageA = 7;
      break;
    case 5:
      if (f == 265 || f == 730) {
        ++bannerNumber;
        b.stageB = 6;
      }
      break;
    case 6:
      if (f == 270 || f == 735) b.stageB = 7;
      break;
    case 7:
      if (f == 275 || f == 740) b.stageB = 8;
      break;
    case 8:
      // Sends both stages back for the second pass. stageB 1 then waits for frame 490, since its
      // other frame, 25, is long past.
      if (f == 480) {
        b.stageA = 3;
        b.stageB = 1;
      }
      if (f == 945) b.stageA = 11;
      break;
    default:
      break;
  }
}

namespace {

// A display object's motion run over the screen it is drawn on.
void RunDisplay(const WhisperOfMonsterEvent::Display& d) {
  if (d.object != nullptr) d.object->ProcessInView(Rect{0, 0, GetScreenWidth(), GetScreenHeight()});
}

void PlaceDisplay(const WhisperOfMonsterEvent::Display& d, double x, double y) {
  if (d.object != nullptr) d.object->SetPos(x, y);
}

}  // namespace

// The start animation plays its motion, then fades from its last frame; at the end of the fade
// it goes hidden and rewound for the next logo.
void WhisperOfMonsterEvent::RunStartDirection() {
  jObject* o = startDirection.object.get();
  if (o == nullptr) {
    startDirectionShown = 0;
    return;
  }
  // The motion runs before the last-frame test, so the call that reaches the last frame also takes
  // the first step of the fade.
  RunDisplay(startDirection);
  if (!o->IsLastFrame()) return;
  // From 255 the fade takes 43 calls: 42 leave 3, and the next goes below zero and ends it.
  directionAlpha -= 6;
  if (directionAlpha > 0) return;
  startDirectionShown = 0;
  o->RewindMotion();
  o->LoadFrameDelay();
  directionAlpha = 255;
}

// Runs on every map in phase 1, since the start icon belongs to the maps outside the event. The
// banner and the wait count only move on the lobby map.
void WhisperOfMonsterEvent::UpdateLobby() {
  if (subState == 0 && !IsStartIconHiddenMap() && startDirectionShown != 0) {
    PlaceDisplay(startDirection, GetScreenWidth() / 2, 120.0);
    RunStartDirection();
  }
  const bool lobby = OnWhisperLobbyMap();
  if (subState == 1 && lobby) UpdateBanner();
  // Takes off one unit per 40 counts of UpdateFrameCounter and stops at 0.
  if (lobby && UpdateFrameCounter % 40 == 39 && waitSeconds > 0) --waitSeconds;
  const StageState& s = GetStageState();
  if (startIcon.object != nullptr && !lobby &&
      !IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) && !IsStartIconHiddenMap()) {
    // At the right edge under the HUD's top margin (0: the HUD is at the screen's top).
    const jSpriteFrame* shown = startIcon.object->LookUpCurrentFrame().spriteFrame;
    // Without an image both sizes are 0 and the icon goes to the screen's right edge at y 0. With
    // a 60 by 50 image on a 1024 wide screen it goes to 964, 50.
    const int32_t w = shown != nullptr && shown->image ? shown->image->width : 0;
    const int32_t h = shown != nullptr && shown->image ? shown->image->height : 0;
    PlaceDisplay(startIcon, GetScreenWidth() - w, h);
    RunDisplay(startIcon);
  }
}

void WhisperOfMonsterEvent::UpdateBattleStart() {
  if (subState == 1) {
    if (startDirectionShown == 0) return;
    RunStartDirection();
    // RunStartDirection clears the flag when the fade ends, so banner and music start once: later
    // calls leave at the test above.
    if (startDirectionShown == 0) {
      StartBannerKind0();
      const StageState& s = GetStageState();
      if (g_pMyStage != nullptr) PlayMapBgm(*g_pMyStage, s.CurrentTheme, s.CurrentStage);
    }
    return;
  }
  if ((subState != 2 && subState != 3) || logoShown == 0) return;
  // Tested before the count goes down, so the camera flag falls on the first call that finds 280
  // or less.
  if (logoTimer < 281) cameraOnGuardian = 0;
  // Entering subState 3 sets the count to 40 whatever was left, and logoSecond keeps later calls
  // from setting it again.
  if (subState == 3 && logoSecond == 0 && logoTimer != 40) {
    logoTimer = 40;
    logoSecond = 1;
  }
  --logoTimer;
  if (logoTimer <= 0) {
    logoTimer = 0;
    logoShown = 0;
    logoSecond = 0;
  }
}

void WhisperOfMonsterEvent::UpdateBattle() {
  if (subState == 2 && logoShown != 0) {
    if (--logoTimer < 1) {
      logoShown = 0;
      logoTimer = 0;
    }
  }
  // The timer is lowered only in subState 3, because the first test short-circuits the decrement.
  if (subState == 3 && --resultTimer < 1) subState = 0;
  UpdateBanner();
  if (UpdateFrameCounter % 40 == 39 && timeLeft > 0) --timeLeft;
  const uint32_t now = TickCount();
  if (!IsLocalPlayerInEvent()) {
    if (guardianSkillShown != 0) RunDisplay(guardianSkill);
    if (guardianStart != 0) {
      const uint32_t elapsed = now - guardianStart;
      // Adds at most one tick per call, and a tick is due every 500 ms. The 61st comes once 60 *
      // 500 = 30000 ms have passed, which ends the count. The unsigned difference stays right when
      // the tick count wraps.
      if (static_cast<uint32_t>(guardianTicks) * 500u <= elapsed) ++guardianTicks;
      if (guardianTicks > 60) {
        guardianTicks = 0;
        guardianStart = 0;
        guardianSkillShown = 1;
      }
      // Rounding makes this true from 15.5 up to 16.5 seconds; clearing guardianActive lets it act
      // once.
      if (std::lround(elapsed / 1000.0) == 16 && guardianActive != 0) {
        guardianActive = 0;
        EndOwnGuardianAura();
      }
    }
  } else if (IsLocalPlayerGuardian() && actionStart != 0) {
    const uint32_t elapsed = now - actionStart;
    // Same counting with 250 ms ticks: the cooldown ends after 60 * 250 = 15000 ms.
    if (static_cast<uint32_t>(actionTicks) * 250u <= elapsed) ++actionTicks;
    if (actionTicks > 60) {
      actionTicks = 0;
      actionStart = 0;
      actionCooling = 0;
    }
  }
  if (bonusTimer > 0) --bonusTimer;
  if (punishMarkShown != 0) RunDisplay(punishMark);
}

void WhisperOfMonsterEvent::UpdateEnd() {
  if (subState == 0 || subState == 1) {
    UpdateBanner();
  } else if (subState == 2 && endDirectionShown != 0) {
    jObject* o = endDirection.object.get();
    if (o == nullptr) {
      endDirectionShown = 0;
      return;
    }
    PlaceDisplay(endDirection, GetScreenWidth() / 2, 120.0);
    RunDisplay(endDirection);
    // The clamp to 0 lets the test below find the end of the fade by equality.
    if (o->IsLastFrame() && o->GetDelay() <= 40) directionAlpha = std::max(directionAlpha - 6, 0);
    if (directionAlpha == 0) {
      endDirectionShown = 0;
      o->RewindMotion();
      directionAlpha = 255;
    }
  }
}

// The lobby phase runs on any map. The other phases stand still away from the battle map, and so
// do the timers that count calls.
void WhisperOfMonsterEvent::Update() {
  switch (phase) {
    case 1:
      UpdateLobby();
      return;
    case 2:
      if (OnWhisperBattleMap()) UpdateBattleStart();
      return;
    case 3:
      if (OnWhisperBattleMap()) UpdateBattle();
      return;
    case 4:
      if (OnWhisperBattleMap()) UpdateEnd();
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
