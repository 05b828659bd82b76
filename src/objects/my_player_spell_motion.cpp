// The own character's spells: the echo of its PlayerSpell and the spell motion 17.

#include <cmath>

#include "device/sound_front_ends.h"
#include "field/field_stage_port.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/nearest_target_port.h"
#include "objects/object_map_port.h"
#include "objects/object_stage_port.h"
#include "objects/particle_emit_port.h"
#include "objects/play_once.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_spawn_port.h"
#include "objects/vaelmoor_musa.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

constexpr int32_t kSpellMotion = 17;
constexpr int32_t kMoveSpellMotion = 18;
constexpr int32_t kRestMotion = 19;
constexpr int32_t kDeadMotion = 20;

bool IsBlinkSpell(int32_t id) {
  return id == 10308 || id == 13309 || id == 11308 || id == 14309;
}

// The fixed spots of the whisper-of-monster event maps, by the spell's distance count.
constexpr int32_t kEventSpots[5][2] = {
    {375, 668}, {2753, 675}, {296, 2250}, {2536, 2151}, {1714, 2555}};

}  // namespace

// Takes over the state of a spell and then picks the motion for its phase. All fields are stored
// before the switch, so a phase outside 0 to 3 still updates the spell data and position but
// leaves the motion alone. An unused or dead character ignores the echo.
void jObject_MyPlayer::StartOwnSpellEcho(const OwnSpellEcho& echo) {
  if (inUse == 0 || GetMotion() == kDeadMotion) return;
  m_nSpellSerial = echo.phase;
  SetSkillId(echo.skillDamage);
  m_nSpellValueB = echo.valueB;
  m_nSpellValueA = echo.valueA;
  SetPos(echo.x, echo.y);
  // These frames hold UpdateSpellMotion17 at the end of its motion until the counter is 0. Other
  // skills leave the counter unchanged.
  if (CVaelmoor_Musa::IsMusaSkillId(echo.skillId)) m_nChargeFrames = 20;
  m_targetKind = echo.targetKind;
  m_targetIds = echo.targetIds;
  // UpdateSpellMotion18 reads the low byte of this value as the distance count of the jump.
  m_wActionStep = echo.counterState;
  m_effectKind = echo.effectA;
  m_effectKind2 = echo.effectB;
  m_actionStep = 0;
  m_nHitState = 0;
  m_lockState = 0;
  m_nUseSkillId = echo.skillId;
  m_cUseSkillLevel = echo.skillLevel;
  m_nSkillOption1 = echo.procFlag1;
  m_nSkillOption2 = echo.procFlag2;
  switch (m_nSpellSerial) {
    case 0:
      // Phase 0 returns to ordinary movement. The airborne states 1 and 6 take motion 3 unless
      // speed is positive; otherwise moveSpeed decides: none stands, up to 5 is motion 1, and up
      // to 9.5 (11 with a soul form) is motion 2. At moveSpeed 10 a character without a soul form
      // keeps its current motion, while one with it gets motion 2.
      if ((m_airState == 1 || m_airState == 6) && !(speed > 0.0f)) {
        SetAction(3);
      } else if (!(moveSpeed > 0.0f)) {
        SetAction(0);
        m_stopTime = TickCount();
      } else if (moveSpeed <= 5.0f) {
        SetAction(1);
      } else if (moveSpeed <= (m_soulForm != 0 ? 11.0f : 9.5f)) {
        SetAction(2);
      }
      return;
    case 1:
      SetAction(kSpellMotion);
      if (echo.effectA == 1270) SetFrameHold(6, 14);
      return;
    case 2:
      SetAction(kMoveSpellMotion);
      return;
    case 3:
      SetAction(kRestMotion);
      return;
    default:
      return;
  }
}

// Plays the standing spell to its end, then clears the spell fields and hands over to
// ChooseMoveMotion.
void jObject_MyPlayer::UpdateSpellMotion17() {
  HideSelf();
  // Matching a single delay value of the first frame keeps the particle and the sound from
  // starting again on the frame's other ticks.
  if ((m_nUseSkillId == 10306 || m_nUseSkillId == 11306) && IsFirstFrame() && GetDelay() == 3) {
    GetParticleEmitPort().Emit(
        1015, LoadEffectSprite(2038), GetEffectSprite(2038), 0,
        static_cast<float>(RoundTenth(GetX())), static_cast<float>(RoundTenth(GetY())), 1, 0.0f,
        static_cast<uint32_t>(layer), 0, 0, 0.0f, 0.0f, GetAngle(), 0.7f, GetDirection(), 0);
    PlaySound2D(119, "sound/Skill_Effect/Skill_D_4.wav", 0, 0);
  }
  if (!PlayedToEnd(*this)) return;
  // A charging Musa skill stays on the finished motion, with its skill id and targets intact,
  // until the charge frames run out.
  if (CVaelmoor_Musa::IsMusaSkillId(m_nUseSkillId) && m_nChargeFrames != 0) return;
  m_nSpellSerial = 0;
  m_bFrameEffectMode = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_hitCount = 0;
  m_nUseSkillId = 0;
  // The level rests at 1, not 0, when no skill is in use.
  m_cUseSkillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
  ChooseMoveMotion();
}

// Common end of the moving spells. Unlike motion 17, it chooses the next motion before the fields
// are cleared, so ChooseMoveMotion still sees the spell's values, and it also clears
// m_wActionStep.
void jObject_MyPlayer::FinishMoveSpell() {
  ChooseMoveMotion();
  m_nSpellSerial = 0;
  m_hitCount = 0;
  m_wActionStep = 0;
  m_bFrameEffectMode = 0;
  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_effectKind = 0;
  m_effectKind2 = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
}

// Nothing moves until the motion has played out; then the skill decides how the character is
// displaced. Without a map view the blink and skill 115 return unfinished, so the next update
// tries again.
void jObject_MyPlayer::UpdateSpellMotion18() {
  HideSelf();
  if (!PlayedToEnd(*this)) return;
  const int32_t skill = m_nUseSkillId;
  const int32_t s = m_wActionStep & 0xFF;
  ObjectMapPort& map = GetObjectMapPort();
  const int8_t f = GetDirection() < 0 ? -1 : 1;
  if (IsBlinkSpell(skill)) {
    if (!map.HasMapView()) return;
    const float h = static_cast<float>(s) * 0.5f;
    // Half of 50 pixels per count, plus a random part below the same amount. Count 4 gives a = 100
    // and a distance of 100 to 199. The test for a > 0 also keeps the modulo from dividing by
    // zero.
    const auto a = static_cast<int32_t>(50.0f * h);
    // A count of 0 has no distance: the blink stays where it is.
    const int32_t d = a > 0 ? a + CrtRand() % a : 0;
    const ObjectFloorStep step = map.StepOnFloorsEx(layer, GetX(), GetY() + 1.0, f, d, true);
    MoveWithBlockers(step.dx, step.dy - 10.0);
    if (jObject_Effect* e = GetSkillEffectSpawnPort().SpawnHitEffect(
            GetServerId(), m_effectKind, static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY()),
            1, layer, m_soulForm, 1))
      e->SetAction(1);
    m_bPassWall = 1;
    FinishMoveSpell();
    return;
  }
  if (skill == 115) {
    if (!map.HasMapView()) return;
    // Skill 115 uses the full 50 pixels per count with no random part: count 4 searches or travels
    // 200.
    const auto d = static_cast<int32_t>(static_cast<float>(s) * 50.0f);
    ObjectStagePort& stage = GetObjectStagePort();
    bool found = false;
    if (GetEventMapPort().IsWhisperOfMonsterBattleMap(stage.CurrentTheme(), stage.CurrentStage())) {
      // The count is an index here, so 2 goes to (296, 2250). From 5 up the character stays put,
      // and `found` remains false, so it does not turn.
      if (s >= 0 && s < 5) SetPos(kEventSpots[s][0], kEventSpots[s][1]);
    } else {
      NearestTargetPort& targets = GetNearestTargetPort();
      double tx = 0.0;
      double ty = 0.0;
      // Where players can be attacked, one search covers both kinds. Otherwise monsters come
      // first, and players are searched only if no monster was found.
      if (GetFieldStagePort().CanAttackPlayer()) {
        found = targets.FindNearestTarget(*this, d, 50, -70, NearestTargetPort::kMonstersAndPlayers,
                                          &tx, &ty);
      } else {
        found =
            targets.FindNearestTarget(*this, d, 50, -70, NearestTargetPort::kMonsters, &tx, &ty) ||
            targets.FindNearestTarget(*this, d, 50, -70, NearestTargetPort::kPlayers, &tx, &ty);
      }
      if (found) {
        // The jump aims 160 pixels past the target. From x 500 with a target at 620 the distance
        // is 280, which ends at 780 if the floors allow it.
        const int32_t distance = 160 + static_cast<int32_t>(std::fabs(GetX() - tx));
        const ObjectFloorStep step =
            map.StepOnFloorsEx(layer, GetX(), GetY() + 1.0, f, distance, true);
        MoveWithBlockers(step.dx, step.dy - 14.0);
      } else {
        const ObjectFloorStep step = map.StepOnFloorsEx(layer, GetX(), GetY() + 1.0, f, d, true);
        MoveWithBlockers(step.dx, step.dy - 10.0);
      }
    }
    // Spawned after the move so it appears at the new place, and before FinishMoveSpell sets
    // m_effectKind to 0.
    if (jObject_Effect* e = SpawnOwnHitEffect(m_effectKind)) e->SetAction(1);
    m_bPassWall = 1;
    // Having passed the target, the character turns back towards it; `f` still holds the facing
    // from before the jump.
    if (found) SetDirection(f == -1 ? 1 : -1);
    FinishMoveSpell();
    return;
  }
  // Other skills in this motion cause no displacement and only end.
  FinishMoveSpell();
}

}  // namespace vaelmoor
