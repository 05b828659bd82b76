// The local player's soul-warrior parts: their operations, the particles of the change and the
// owned soul objects.

#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/soul_idle_effect.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

// Resets the layer of one soul part; SetAvatarPart starts the same way before it assigns a new
// sprite.
void jObject_MyPlayer::ResetAvatarPart(SoulPart which) {
  SoulPartLayer(which).Reset();
}

// Replaces the artwork of one part. The old layer is reset first, then the sprite and motion set
// go in, and the copy of `active` must come before SyncAvatarPart, which skips a layer whose b0 is
// 0. A part set while the player is inactive therefore keeps its sprite but is not aligned with
// the body yet.
void jObject_MyPlayer::SetAvatarPart(SoulPart which, jSprite* sprite, jMotionSet* motions) {
  CSpriteInstance& part = SoulPartLayer(which);
  part.Reset();
  // Only the weapon part has its particles cleared here, so those of the previous weapon do not
  // linger around the new one.
  if (which == kSoulWeapon && part.GetParticles() != nullptr) part.GetParticles()->Clear();
  part.sprite = sprite;
  part.motionSet = motions;
  part.b0 = active;
  SyncAvatarPart(which);
}

void jObject_MyPlayer::SyncAvatarPart(SoulPart which) {
  CSpriteInstance& part = SoulPartLayer(which);
  if (part.b0 != 0) FollowBody(part);
}

void jObject_MyPlayer::SyncAvatarParts() {
  for (int32_t i = 0; i < kSoulPartCount; ++i) SyncAvatarPart(static_cast<SoulPart>(i));
}

// Copies the body's pose onto a layer so both show the same moment of the same motion. The frame
// is set after the motion because it counts within that motion, and the duration is loaded once
// both are chosen.
void jObject_MyPlayer::FollowBody(CSpriteInstance& layer) {
  layer.setPosition(x, y);
  layer.direction = GetDirection();
  layer.setScale(GetScale());
  layer.SetMotion(GetMotion());
  layer.SetFrame(GetFrame());
  layer.LoadFrameDuration();
  layer.loop = visible;
  layer.space = drawMode;
}

// Gathers what EmitSoulParticles needs, and fails without a scene, a map view or a current frame
// with boxes. `frame` and `view` may already be written when the result is false, so callers must
// use the outputs only after true.
bool jObject_MyPlayer::BodyOnScreen(jSpriteFrame** frame, Rect* view, Rect* screen) const {
  ObjectMapPort& map = GetObjectMapPort();
  if (!GetObjectPoolPort().SceneExists() || !map.HasMapView()) return false;
  *frame = GetCurrentSpriteFrame();
  if (*frame == nullptr || !(*frame)->boxes) return false;
  *view = map.GetViewRect();
  return GetDrawBox(*view, screen);
}

// Scatters particles over the body's collision boxes, with a one in four chance for each usable
// box. The particle set is created on the first call, even if the body then turns out to be off
// screen.
void jObject_MyPlayer::EmitSoulParticles() {
  if (m_soulParticles == nullptr) m_soulParticles = CreateSpriteParticles();
  jSpriteFrame* frame = nullptr;
  Rect view;
  Rect screen;
  if (!BodyOnScreen(&frame, &view, &screen)) return;
  jSprite* sprite = LoadEffectSprite(2257);
  jMotionSet* motions = GetEffectSprite(2257);
  const int8_t facing = GetDirection();
  // The soul part's own particles, relative to the body.
  const int32_t baseX = facing == -1 ? screen.right : screen.left;
  const auto bodyX = static_cast<int32_t>(GetX());
  const auto bodyY = static_cast<int32_t>(GetY());
  for (int32_t i = 0; i < frame->boxCount; ++i) {
    CollisionBox box;
    frame->GetBoxRect(box, i, GetScale(), facing);
    // An empty box is skipped here; the next test also drops boxes flat in one direction, whose
    // zero width or height would be a division by zero in the modulo below.
    if (box.left == box.right && box.top == box.bottom) continue;
    const int32_t width = box.right - box.left;
    const int32_t height = box.bottom - box.top;
    if (width == 0 || height == 0) continue;
    // A random point in the box, moved from screen to map coordinates by the view and then made
    // relative to the body. A box from 10 to 30 has width 20, so the offset before the shifts is
    // 10 to 29.
    const int32_t px = baseX + box.left + view.left + CrtRand() % width - bodyX;
    const int32_t py = screen.top + box.top + view.top + CrtRand() % height - bodyY + 5;
    if (CrtRand() % 4 != 0) continue;
    m_soulParticles->Emit(1010, sprite, motions, 0, static_cast<float>(px), static_cast<float>(py),
                          1, -1.5f, 0, 0, 0, 0.0f, 1.0f, 0.0f, 1.0f, 1, 1);
  }
}

// Advances the change object first and the weapon effect second. The weapon half runs even when no
// change is playing.
void jObject_MyPlayer::StepSoulObjects() {
  if (m_soulEffectA != nullptr) {
    jObject_Effect& change = *m_soulEffectA;
    // A change object without frames has nothing to play and ends at once.
    const bool ended =
        change.GetCurrentFrameRec() == nullptr || (change.IsLastFrame() && change.GetDelay() <= 0);
    if (ended) {
      // typeId selects the outcome: 1 completes the summoning and leaves state 5, 2 puts the state
      // back to -1, and other types just end.
      if (change.typeId == 1) {
        // The change has ended: two particles of the summoned soul, one to each side.
        for (const int8_t facing : {int8_t{1}, int8_t{-1}})
          GetParticleEmitPort().Emit(1009, LoadEffectSprite(2202), GetEffectSprite(2202), 0,
                                     static_cast<float>(x), static_cast<float>(y), 1, 0.0f, layer,
                                     0, 0, 0.0f, 0.0f, 0.0f, 1.0f, facing, 0);
        m_soulState = 5;
        SoulSummonActive = 1;
        m_skillState = 0;
      } else if (change.typeId == 2) {
        m_soulState = -1;
      }
      // `change` refers to the object destroyed here, so its typeId has to be read before this
      // line.
      m_soulEffectA.reset();
    } else if (change.active != 0) {
      // Ready once the curtains have closed.
      change.SetDirection(GetDirection());
      change.SetPos(GetX(), GetY());
      change.Process();
    }
  }
  if (m_soulEffectB == nullptr) return;
  const int32_t kind = m_soulEffectB->typeId;
  const bool swing =
      (kind >= 151 && kind <= 154) || (kind >= 161 && kind <= 162) || (kind >= 183 && kind <= 184);
  if (swing && m_soulEffectB->IsLastFrame()) {
    // A finished swing gives way to the soul weapon's idle effect.
    ReleaseSoulWeaponEffect();
    // The idle effect is looked up from the weapon id, not from the swing that was just released.
    const int32_t idle = SoulIdleEffect(m_soulWeaponId);
    GetSkillEffectSpawnPort().AttachEffectToMyPlayerB(*this, LoadEffectSprite(idle),
                                                      GetEffectSprite(idle), idle, 0, 1);
  }
  // The pointer is tested again because the swing branch above released the effect and asked for
  // another.
  if (m_soulForm == 0 || m_soulEffectB == nullptr) return;
  ObjectStagePort& stage = GetObjectStagePort();
  const bool battle =
      GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage());
  // On a battle map the weapon is stepped only for role 6 with its flag at 1; for other players it
  // stays as it is.
  if (battle && !(m_battleRole == 6 && m_battleRoleFlag == 1)) return;
  jObject_Effect& weapon = *m_soulEffectB;
  weapon.Process();
  weapon.SetDirection(GetDirection());
  const int32_t m = GetMotion();
  // In motions 1, 2 and 9 the weapon runs 30 pixels ahead of the body: at x 500 facing left (-1)
  // it is placed at 470. In other motions it shares the body's x.
  weapon.SetPos(m == 1 || m == 2 || m == 9 ? GetX() + 30.0 * GetDirection() : GetX(), GetY());
  // Tested last, since Process may have ended the effect and `weapon` must not be used after the
  // release.
  if (weapon.inUse == 0) ReleaseSoulWeaponEffect();
}

}  // namespace vaelmoor
