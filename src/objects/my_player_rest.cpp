// The local player's seated pose: resting and meditation skills, a fishing line that is out and
// the omok seat.

#include <initializer_list>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "objects/action_message.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "objects/player_report_sink.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kRestParticle = 1010;

int32_t R(int32_t n) {
  return CrtRand() % n;
}

// kPlain and kSoulRest take the same path in UpdateRestMotion: the same sound, motion 0 and the
// narrow spread. kOther means the skill has no rest look, so it gets neither sound nor particles
// and sends no report.
enum class RestKind { kPlain, kSoulRest, kSky, kOther };

struct RestGroup {
  RestKind kind = RestKind::kOther;
  int32_t spriteA = 0;
  int32_t spriteB = 0;
};

// In soul form just 103 and 108 are matched. Other ids fall to kOther there, even those that have
// a group outside it.
RestGroup RestGroupOf(int32_t skill, bool soulForm) {
  if (soulForm) {
    if (skill == 103) return {RestKind::kSoulRest, 2203, 2224};
    if (skill == 108) return {RestKind::kSky, 2521, 2521};
    return {};
  }
  if (skill == 3) return {RestKind::kPlain, 2203, 2224};
  if (IsOneOf(skill, {51101, 51201, 51301, 51401, 51501, 51601}))
    return {RestKind::kSky, 2748, 2748};
  if (IsOneOf(skill, {52101, 52201, 52301, 52401, 52501, 52601}))
    return {RestKind::kSky, 2749, 2749};
  if (IsOneOf(skill, {53101, 53201, 53301, 53401, 53501})) return {RestKind::kSky, 2755, 2755};
  // These ids also fit the digit rule below, since 23104 / 10000 is 2 and 23104 % 10 is 4. They
  // must be tested first, or they would get 2521 instead of 2525.
  if (IsOneOf(skill, {23104, 23204, 23304, 23404, 23504})) return {RestKind::kSky, 2525, 2525};
  if (skill / 10000 == 2 && skill % 10 == 4) return {RestKind::kSky, 2521, 2521};
  return {};
}

}  // namespace

int32_t jObject_MyPlayer::RestParticleSprite(bool burstA) const {
  const RestGroup g = RestGroupOf(m_nUseSkillId, m_soulForm != 0);
  return burstA ? g.spriteA : g.spriteB;
}

void jObject_MyPlayer::UpdateRestMotion() {
  ShowSelf();
  // With a line out or both seat values set, the pose is held by rewinding the motion and nothing
  // below runs.
  if (m_fishingState > 0 || (m_omokSeatA != -1 && m_omokSeatB != -1)) {
    RewindMotion();
    return;
  }
  if (GetDelay() != 1) return;

  const bool soulForm = m_soulForm != 0;
  const RestGroup group = RestGroupOf(m_nUseSkillId, soulForm);
  if (GetFrame() == 0 && IsInView(GetObjectMapPort().GetViewRect())) {
    if (group.kind == RestKind::kPlain || group.kind == RestKind::kSoulRest) {
      PlaySound2D(12, "sound/Cha_Effect/Cha_rest.wav", 0, 0);
    } else if (group.kind == RestKind::kSky) {
      PlaySound2D(810, "sound/Cha_Effect/Skill_Sky.wav", 0, 0);
    }
  }

  // The roll comes before the kOther exit, so a skill without a group still takes one value from
  // CrtRand.
  const bool burstA = R(4) == 0;
  if (group.kind == RestKind::kOther) return;
  const int32_t sprite = burstA ? group.spriteA : group.spriteB;
  const bool seated = group.kind == RestKind::kPlain || group.kind == RestKind::kSoulRest;
  const int32_t spread = seated ? R(40) - 20 : R(80) - 40;
  const double py = GetY() - R(50);
  // Seated rests use motion 0. Sky rests use 0 to 3 with burst A and 4 to 6 without it.
  const int32_t motion = seated ? 0 : burstA ? R(4) : R(3) + 4;
  GetParticleEmitPort().Emit(kRestParticle, LoadEffectSprite(sprite), GetEffectSprite(sprite),
                             motion, static_cast<float>(GetX() + spread), static_cast<float>(py), 1,
                             -1.0f, static_cast<uint32_t>(layer), 0, 0, 0.0f, burstA ? 0.5f : 2.0f,
                             0.0f, 1.0f, 1, 0);

  // The report waits for a burst A roll, about one in four, and NewPeerAnnouncePending stays set
  // until then. Clearing it at the end gives one report per request.
  if (!burstA || soulForm || NewPeerAnnouncePending == 0) return;
  FieldMsg46 m = BuildSpellReport(*this);
  // Without a target kind both target words stay 0, else both are 65535.
  const uint16_t target = m_targetKind == 0 ? 0 : 65535;
  m.SetPlayerTarget(target).SetMonsterTarget(target);
  for (int32_t i = 0; i < kLinkedIds; ++i) m.SetLinkedIds(static_cast<size_t>(i), 65535);
  m.SetEffectParam(-1);
  m_bSpellFlag = 0;
  BroadcastAndRelay(m.data(), FieldMsg46::kBytes);
  m_fSkillValue = 0.0f;
  NewPeerAnnouncePending = 0;
}

}  // namespace vaelmoor
