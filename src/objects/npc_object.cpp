/*
 * Runs an NPC's update: Process advances the animation, the quest mark and the speech timer, then
 * Update handles the current motion and moves the object. Each motion handler builds a short-lived
 * NpcMovement on the NPC's own roamRange and jumpRequest, so the jump request carries over between
 * updates. Speech comes from SetSpeech, which Update calls with lines from the chat script. The
 * floor step runs before the chat and the air step after it.
 */
#include "objects/npc_object.h"

#include <algorithm>

#include "core/screen_size.h"
#include "objects/npc_movement.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_script_port.h"
#include "objects/on_screen_frame.h"
#include "objects/quest_mark_port.h"
#include "objects/speech_line.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

namespace {

// Idle actions of these NPC types hold their last frame instead of returning to standing.
bool HoldsLastActionFrame(int32_t typeId) {
  switch (typeId) {
    case 4300105:
    case 4300125:
    case 4300126:
    case 4300134:
    case 4300137:
    case 4300149:
    case 4300150:
    case 4300153:
    case 4300154:
    case 4300156:
    case 4300157:
    case 4300158:
    case 4300161:
    case 4300162:
    case 4300163:
    case 4300172:
      return true;
    default:
      return false;
  }
}

// The map where speech lines never run out.
bool SpeechNeverEnds() {
  return CurrentTheme() == 1 && CurrentStage() == 90;
}

}  // namespace

jObject_NPC::jObject_NPC() {
  // The qualified name fixes the call to this class's Reset, the one that can run during
  // construction.
  jObject_NPC::Reset();
}

jObject_NPC::~jObject_NPC() = default;

void jObject_NPC::Reset() {
  jObject::Reset();
  questMark.reset();
}

// Without a current frame only the tick times are updated: speech, quest mark and movement all
// wait, and the result is false.
bool jObject_NPC::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  StepFrame();

  // A mark of type 1 loops in motion 0 and plays motion 1 once. At the end of motion 1 it is taken
  // out of use, and the check after its Process destroys it.
  if (questMark && questMark->GetTypeId() == 1) {
    if (questMark->GetMotion() == 0) {
      if (questMark->IsLoop() == 0) questMark->SetLoop(1);
    } else if (questMark->GetMotion() == 1) {
      if (questMark->IsLoop() != 0) questMark->SetLoop(0);
      if (questMark->IsLastFrame() && questMark->GetDelay() < 1) questMark->inUse = 0;
    }
    questMark->Process();
    if (questMark->inUse == 0) questMark.reset();
  }

  // Fades a new line in while more than 240 ticks are left: SetSpeech starts at 0, and steps of
  // 0.1 reach full strength in ten updates. From 240 down the line is fully opaque.
  speechAlpha = speechTicks > 240 ? std::min(speechAlpha + 0.1f, 1.0f) : 1.0f;
  if (speechTicks >= 0 && !SpeechNeverEnds()) --speechTicks;
  // The count passes 0 to -1 before the text is cleared and then returns to 0, so an NPC without
  // speech repeats this on each update. Where speech never ends the count stands still and the
  // text stays.
  if (speechTicks < 0) {
    speechText[0] = 0;
    speechTicks = 0;
  }

  Update();
  return true;
}

void jObject_NPC::Draw(const Rect& view, int32_t /*colour*/) {
  OnScreenFrame at;
  if (!FindOnScreenFrame(*this, view, &at)) return;
  const int32_t sx = at.sx, sy = at.sy, px = at.px, py = at.py;
  jSpriteFrame* spriteFrame = at.frame;
  spriteFrame->DrawEx2(sx, sy, direction, scale, angle, static_cast<uint32_t>(color),
                       static_cast<float>(px), static_cast<float>(py));
  frameLayer = 0;
}

// Kinds 0 to 2 attach a mark and any other value removes it.
void jObject_NPC::SetQuestMark(int32_t kind) {
  if (kind < 0 || kind > 2) {
    if (questMark) {
      questMark->inUse = 0;
      questMark.reset();
    }
    return;
  }
  // An existing mark is kept even if another kind is asked for; to change it, remove it first with
  // a value such as -1.
  if (questMark) return;
  GetQuestMarkPort().AttachEffectToNpcA(*this, kind);
}

void jObject_NPC::ShowQuestMark(bool show) {
  SetQuestMark(show ? 0 : -1);
}

// Starts the line invisible, and Process fades it in. A line still showing is replaced at once.
void jObject_NPC::SetSpeech(std::u16string_view line) {
  CopySpeechLine(speechText, line);
  speechAlpha = 0.0f;
  speechTicks = kSpeechTicks;
}

// Without a scene nothing moves. Otherwise the motion handler goes first, because StepOnGround
// acts only in motions 0 and 2 and has to see the motion just chosen.
bool jObject_NPC::Update() {
  if (!GetObjectPoolPort().SceneExists()) return false;
  switch (GetMotion()) {
    case 0:
      UpdateStand();
      break;
    case 1:
      UpdateAction();
      break;
    case 2:
      UpdateWalk();
      break;
    case 3:
      UpdateJump();
      break;
    case 4:
      UpdateFall();
      break;
    default:
      break;
  }
  StepOnGround();
  // A chat line comes on average once in 500 updates, and only while no speech is running. An
  // empty script result changes nothing.
  if (speechTicks < 1 && CrtRand() % 500 == 0 && !chatScriptPath.empty()) {
    const std::u16string line = GetObjectScriptPort().RunNpcChatScript(chatScriptPath, typeId);
    if (!line.empty()) SetSpeech(line);
  }
  // Runs after the handlers, so a jump begun in UpdateWalk is already motion 3 when Land looks at
  // it.
  NpcMovement(*this, roamRange, jumpRequest).MoveAfterChat();
  return true;
}

void jObject_NPC::UpdateStand() {
  // This type walks off on every frame it stands, then runs the usual steps (the motion change
  // leaves the loop flag that they set first).
  if (typeId == 4300116) NpcMovement::TakeMotion(*this, 2);
  NpcMovement(*this, roamRange, jumpRequest).UpdateStand();
}

// Plays the idle action once and returns to standing at its last frame, unless the type holds that
// frame.
void jObject_NPC::UpdateAction() {
  if (IsLoop() != 0) SetLoop(0);
  // These types skip the action and go straight back to standing.
  if (typeId == 4300125 || typeId == 4300126) {
    NpcMovement::TakeMotion(*this, 0);
    return;
  }
  if (typeId == 4300132) {
    NpcMovement::TakeMotion(*this, 0);
    SetLoop(0);
    return;
  }
  if (IsLastFrame() && GetDelay() <= 0 && !HoldsLastActionFrame(typeId)) {
    NpcMovement::TakeMotion(*this, 0);
  }
}

void jObject_NPC::UpdateWalk() {
  NpcMovement(*this, roamRange, jumpRequest).UpdateWalk();
}

void jObject_NPC::UpdateJump() {
  SetLoop(1);
  // A negative speed means rising; once gravity has brought it to 0 or above, the fall motion
  // takes over.
  if (speed >= 0.0f) NpcMovement::TakeMotion(*this, 4);
}

// The landing step of Update ends the fall; the handler only keeps the motion looping.
void jObject_NPC::UpdateFall() {
  SetLoop(1);
}

void jObject_NPC::StepOnGround() {
  NpcMovement(*this, roamRange, jumpRequest).StepOnGround();
}

void jObject_NPC::StepInAir() {
  NpcMovement(*this, roamRange, jumpRequest).StepInAir();
}

}  // namespace vaelmoor
