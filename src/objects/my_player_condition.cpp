// The own character's conditions: damage over time on every 40th condition frame, never below
// 1 hit point, and the holds that keep it from walking.

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "objects/my_player_object.h"
#include "objects/own_vitals_port.h"
#include "objects/player_report_sink.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

constexpr int32_t kLossRhythm = 40;

// P varied by up to 10 %, at least 1.
int32_t VariedLoss(int32_t power) {
  // Power 50 gives s = 5 and a result from 45 to 54. The floor of 1 keeps the modulus above zero
  // for small powers: power 3 gives 2 or 3.
  int32_t s = static_cast<int32_t>(static_cast<float>(power) * 0.1f);
  if (s < 1) s = 1;
  const int32_t d = CrtRand() % (2 * s) - s + power;
  return d < 1 ? 1 : d;
}

}  // namespace

void jObject_MyPlayer::ApplyConditionLoss(int32_t loss) {
  OwnVitalsPort& own = GetOwnVitalsPort();
  if (!own.HasOwnState()) return;
  const int32_t hp = own.HitPoints();
  // The loss that really takes effect: 30 hit points and a loss of 50 give 29 and leave 1. Message
  // 45 carries both numbers, message 70 the applied one.
  const int32_t applied = hp > loss ? loss : hp - 1;
  own.SetHitPoints(hp - loss <= 1 ? 1 : hp - loss);

  FieldMsg45 m = BuildFieldMsg45(static_cast<uint32_t>(GetServerId()));
  m.SetDamage(applied).SetHitWord(own.HitWord()).SetDamageRolled(loss);
  for (size_t i = 0; i < FieldMsg45::kOptionCount; ++i)
    m.SetOption(i, m_procEnabled[i] != 0 ? m_procFlags[i] : 0);
  BroadcastAndRelay(m.data(), static_cast<int32_t>(FieldMsg45::kBytes));

  const FieldMsg70 f = BuildFieldMsg70(applied);
  sink_->SendToField(f.data(), static_cast<int32_t>(FieldMsg70::kBytes));
}

void jObject_MyPlayer::UpdateCondition() {
  const int32_t kind = m_nCondition;
  // These kinds are handled before the rhythm test, so the speed is zeroed on each call and not on
  // every 40th frame.
  if (kind == 1 || kind == 5 || kind == 39) {
    moveSpeed = 0.0f;
    return;
  }
  // Frame 0 passes as well, so a loss can fall on the first frame.
  if (m_wConditionFrames % kLossRhythm != 0) return;
  switch (kind) {
    case 2:
      ApplyConditionLoss(VariedLoss(m_nConditionPower));
      break;
    case 9:
    case 12:
    case 28:
      // Tripled after the variation, so power 50 costs 135 to 162 in steps of 3.
      ApplyConditionLoss(3 * VariedLoss(m_nConditionPower));
      break;
    case 25:
      ApplyConditionLoss(GetOwnVitalsPort().MaxHitPoints() * 20 / 100);
      break;
    case 11: {
      OwnVitalsPort& own = GetOwnVitalsPort();
      // A value under 25 is raised and stored back before 4 % of it is taken; a value of 110 costs
      // 4.
      int32_t v = own.ConditionValue();
      if (v < 25) {
        v = 25;
        own.SetConditionValue(v);
      }
      ApplyConditionLoss(static_cast<int32_t>(static_cast<float>(v) * 0.04f));
      break;
    }
    default:
      break;
  }
}

}  // namespace vaelmoor
