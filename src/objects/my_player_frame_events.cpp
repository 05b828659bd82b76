// The frame-event section of the local player: footsteps, the launch, release and impact
// effects of the pending skill step, the mini-game pet hand-over and the soul-weapon strike.

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "objects/event_map_port.h"
#include "objects/frame_box_hit_port.h"
#include "objects/my_player_object.h"
#include "objects/my_player_skill_effects.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_report_sink.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// Each pass may force the soul motion, then tries the pet hand-over, then fires whatever event the
// current frame carries, and lastly runs the soul-weapon strike. The hand-over and the strike are
// checked on every pass, while frame events wait for a delay of 1. The particle helpers share one
// call that takes layer and facing from the player.
void EmitWithTail(const jObject_MyPlayer& p, int32_t kind, int32_t effectId, int32_t flag, float x,
                  float y) {
  GetParticleEmitPort().Emit(kind, LoadEffectSprite(effectId), GetEffectSprite(effectId), flag, x,
                             y, 1, 0.0f, p.layer, 0, 0, 0.0f, 0.0f, 0.0f, 1.0f, p.GetDirection(),
                             0);
}

void EmitFootstep(const jObject_MyPlayer& p, int32_t event) {
  if (p.m_nHideState == 2) return;
  const int32_t weather = GetObjectStagePort().WeatherKind();
  if (weather != 3 && weather != 4) return;
  // Event 501 passes flag 1 and event 500 passes 0; the position is the character's own.
  EmitWithTail(p, 1027, 2232, event == 501 ? 1 : 0, static_cast<float>(p.GetX()),
               static_cast<float>(p.GetY()));
}

}  // namespace

void HandOverMinigamePet(jObject_MyPlayer& p) {
  if (!GetEventMapPort().IsMinigameArmed()) return;
  ObjectPoolPort& pools = GetObjectPoolPort();
  jObject_PET* pet = pools.FindPetByOwnerId(MyCharacterId);
  // The own character must be active with a timer of 0, while another player below is skipped only
  // for a timer above 0.
  if (pet == nullptr || p.active == 0 || p.GetTimer() != 0) return;
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots; ++i) {
    jObject_Player* other = pools.GetPlayer(i);
    if (other == nullptr || other->active == 0 || other->GetTimer() > 0) continue;
    if (other->GetServerId() == kEventHolderServerId) continue;
    // Slots are tried in order and the first player touched takes the pet. The return after
    // sending keeps it to one hand-over per call, even when several players overlap.
    if (!GetFrameBoxHitPort().TestFrameBoxHit(p, *other)) continue;
    p.SetLockState(-1);
    // The owner changes locally at once, before the message reports the old and new carrier to the
    // field.
    pet->owner = other;
    FieldMsg323 message;
    message.Init();
    message.SetOldCarrierId(MyCharacterId).SetNewCarrierId(other->GetServerId());
    p.GetReportSink().SendToField(message.data(), FieldMsg323::kSize);
    return;
  }
}

void RunFrameEventEffects(jObject_MyPlayer& p) {
  // Forced before the frame record is read, so the event below belongs to the motion set here.
  if (p.m_soulState == 1) p.SetMotion(19);
  HandOverMinigamePet(p);

  // Testing for a delay of 1 ties the event to one point of the frame's time instead of every tick
  // it is shown.
  if (p.GetDelay() == 1) {
    const MotionFrame* frame = p.GetCurrentFrameRec();
    const int32_t event = frame != nullptr ? frame->event : 0;
    switch (event) {
      case 500:
      case 501:
        EmitFootstep(p, event);
        break;
      case 1201:
        // Any soul form drops only this particle; the launch effects still spawn.
        if (p.m_soulForm == 0)
          EmitWithTail(p, 1009, 2202, 0, static_cast<float>(p.x), static_cast<float>(p.y));
        SpawnLaunchEffects(p);
        break;
      case 1202:
        SpawnReleaseEffects(p);
        break;
      case 2204:
        SpawnImpactEffects(p);
        break;
      default:
        break;
    }
  }
  if (p.m_soulForm == 1) RunSoulWeaponStrike(p);
}

}  // namespace vaelmoor
