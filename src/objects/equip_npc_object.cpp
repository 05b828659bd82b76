/*
 * Steps and draws an NPC made of a body sprite and separate equipment parts. Process advances the
 * body, the quest mark, the speech and the fall, and only then passes position, motion and frame
 * on to the enabled parts. Draw passes them on again and paints the parts behind and in front of
 * the body by the order of its calls.
 */
#include "objects/equip_npc_object.h"

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "objects/effect_object.h"
#include "objects/npc_movement.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_script_port.h"
#include "objects/on_screen_frame.h"
#include "objects/quest_mark_port.h"
#include "objects/special_costume_port.h"
#include "objects/speech_line.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

namespace {

// Added to the speed on each tick in the air, with no upper limit here: from rest 1.4, then 2.8,
// then 4.2.
constexpr float kGravity = 1.4f;

bool IsHoodedDress(uint32_t itemId) {
  return itemId >= 8610000 && itemId <= 8689999;
}

}  // namespace

jObject_EquipNPC::jObject_EquipNPC() {
  jObject_EquipNPC::Reset();
}

jObject_EquipNPC::~jObject_EquipNPC() = default;

void jObject_EquipNPC::Reset() {
  jObject::Reset();
  questMark.reset();
  for (int32_t i = 0; i < kResetPartCount; ++i) parts[i].Reset();
}

void jObject_EquipNPC::ResetPart(int32_t index) {
  if (index < 0 || index >= kPartCount) return;
  parts[index].Reset();
}

void jObject_EquipNPC::SetPart(int32_t index, jSprite* partSprite, jMotionSet* motions) {
  if (index < 0 || index >= kResetPartCount) return;
  CSpriteInstance& part = parts[index];
  part.Reset();
  part.sprite = partSprite;
  part.motionSet = motions;
  // Must be set before SyncPart, which skips a part whose b0 is 0; a part dressed on an inactive
  // NPC therefore gets no position or motion yet.
  part.b0 = active;
  SyncPart(index);
}

void jObject_EquipNPC::SyncPart(int32_t index) {
  if (index < 0 || index >= kResetPartCount) return;
  CSpriteInstance& part = parts[index];
  if (part.b0 == 0) return;
  part.setPosition(GetX(), GetY());
  part.setScale(GetScale());
  part.direction = GetDirection();
  part.loop = IsLoop();
  part.space = drawMode;
  part.SetMotion(GetMotion());
  part.SetFrame(GetFrame());
}

void jObject_EquipNPC::SyncParts() {
  for (int32_t i = 0; i < kResetPartCount; ++i) SyncPart(i);
}

// Several groups can share a part, as 51 to 53 do. No group leads to part 8 or 11, and callers
// must expect null, for example for 61. The pointer refers into this NPC and lives no longer than
// it.
CSpriteInstance* jObject_EquipNPC::GetPartForGroup(int32_t group) {
  switch (group) {
    case 48:
      return &parts[7];
    case 49:
    case 50:
      return &parts[0];
    case 51:
    case 52:
    case 53:
      return &parts[1];
    case 54:
      return &parts[6];
    case 55:
    case 56:
      return &parts[5];
    case 57:
      return &parts[3];
    case 58:
      return &parts[4];
    case 59:
      return &parts[2];
    case 60:
      return &parts[9];
    case 63:
      return &parts[10];
    default:
      return nullptr;
  }
}

void jObject_EquipNPC::SetQuestMark(bool show) {
  if (!show) {
    if (questMark) {
      questMark->inUse = 0;
      questMark.reset();
    }
    return;
  }
  // A mark already attached is kept, so repeated calls with true do not replace it.
  if (!questMark) GetQuestMarkPort().AttachEffectToNpcB(*this);
}

void jObject_EquipNPC::SetSpeech(std::u16string_view line) {
  CopySpeechLine(speechText, line);
  speechFade = 0.0f;
  speechCountdown = kSpeechTicks;
}

bool jObject_EquipNPC::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  StepFrame();

  if (questMark) {
    if (questMark->GetTypeId() == 1) {
      if (questMark->GetMotion() == 0) {
        questMark->SetLoop(1);
      } else if (questMark->GetMotion() == 1) {
        // Motion 1 plays once: the mark ends when its last frame's delay has run out, and is freed
        // below after its own step.
        questMark->SetLoop(0);
        if (questMark->IsLastFrame() && questMark->GetDelay() <= 0) questMark->inUse = 0;
      }
    }
    questMark->Process();
    if (questMark->inUse == 0) questMark.reset();
  }

  // A new line starts at 250, so the ten ticks from 250 to 241 each add 0.1 and bring the scale to
  // 1.
  speechFade = speechCountdown > 240 ? std::min(speechFade + 0.1f, 1.0f) : 1.0f;
  // The text is cleared one tick after the count falls to -1. At rest the count swings between 0
  // and -1, which is why the chatter test below asks for less than 1.
  if (speechCountdown < 0) {
    speechCountdown = 0;
    speechText[0] = 0;
  } else {
    --speechCountdown;
  }

  if (GetObjectPoolPort().SceneExists()) {
    // A random number is drawn only once the last line has run out, and then speech starts on
    // about one tick in 500. The path is tested last, so an NPC without a script draws numbers
    // too.
    if (speechCountdown < 1 && CrtRand() % 500 == 0 && !chatScriptPath.empty()) {
      const std::u16string line = GetObjectScriptPort().RunNpcChatScript(chatScriptPath, typeId);
      if (!line.empty()) SetSpeech(line);
    }
    ObjectMapPort& map = GetObjectMapPort();
    if (map.HasMapView()) {
      if (workFlagC != 0) {
        // Looks one unit below the feet; standing there stops the fall and drops any jump request.
        if (map.IsOnFloorLine(layer, GetX(), GetY() + 1.0)) {
          SetSpeed(0.0f);
          workFlagD = 0;
          jumpRequest = 0;
        } else {
          SetSpeed(speed + kGravity);
          workFlagD = 1;
        }
      }
      NpcMovement(*this, roamRange, jumpRequest).KeepInMap();
    }
  }

  // Comes after the frame step and the movement so that the parts do not trail the body by a tick.
  SyncParts();
  --blinkCount;
  if (blinkCount < 1) {
    blinkCount = 0;
    // A blink lasts four ticks, with counts 4, 3, 2 and 1; the next chance comes on the tick that
    // reaches 0.
    if (CrtRand() % 150 == 0) blinkCount = 4;
  }
  return true;
}

void jObject_EquipNPC::Draw(const Rect& view, int32_t colour) {
  OnScreenFrame at;
  if (!FindOnScreenFrame(*this, view, &at)) return;
  const int32_t sx = at.sx, sy = at.sy, px = at.px, py = at.py;
  jSpriteFrame* spriteFrame = at.frame;

  SyncParts();
  // The angle runs from 1 to 360 with the frame counter and is used only while part 6 holds a
  // special costume item.
  const float spin =
      GetSpecialCostumePort().IsSpecialCostumeItem(static_cast<int32_t>(parts[6].value))
          ? static_cast<float>(UpdateFrameCounter % 360 + 1)
          : 0.0f;
  const auto tint = static_cast<uint32_t>(colour);
  // Part 10 takes the place of part 7 when enabled, as part 1 does for part 0 below.
  CSpriteInstance& weapon = parts[10].b0 != 0 ? parts[10] : parts[7];
  CSpriteInstance& head = parts[1].b0 != 0 ? parts[1] : parts[0];

  // The calls up to the body's DrawEx2 lie behind it and the later ones cover it, so their order
  // must keep to the rising layer codes.
  parts[6].DrawScaled(view, -10, tint, spin);
  parts[4].DrawScaled(view, -9, tint, 0.0f);
  parts[5].DrawScaled(view, -8, tint, 0.0f);
  weapon.DrawScaled(view, -6, tint, 0.0f);
  parts[6].DrawScaled(view, -4, tint, spin);
  weapon.DrawScaled(view, -2, tint, 0.0f);
  parts[6].DrawScaled(view, 16, tint, 0.0f);

  spriteFrame->DrawEx2(sx, sy, direction, scale, angle, static_cast<uint32_t>(color),
                       static_cast<float>(px), static_cast<float>(py));
  frameLayer = 0;

  parts[2].DrawAt(view, 2, blinkCount, tint);
  parts[4].DrawScaled(view, 4, tint, 0.0f);
  parts[3].DrawScaled(view, 5, tint, 0.0f);
  head.DrawScaled(view, 6, tint, 0.0f);
  parts[4].DrawScaled(view, 7, tint, 0.0f);
  parts[6].DrawScaled(view, 8, tint, spin);
  parts[5].DrawScaled(view, 10, tint, 0.0f);
  parts[5].DrawScaled(view, 12, tint, 0.0f);
  weapon.DrawScaled(view, 14, tint, 0.0f);
  // Part 9 is left out while part 5 holds an item in the hooded range.
  if (!IsHoodedDress(parts[5].value)) parts[9].DrawScaled(view, 15, tint, 0.0f);
  parts[6].DrawScaled(view, 16, tint, 0.0f);
}

}  // namespace vaelmoor
