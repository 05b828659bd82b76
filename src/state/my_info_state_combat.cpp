#include <limits>

#include "gamedata/skill_tables.h"
#include "platform/crt_random.h"
#include "state/attack_stage_port.h"
#include "state/my_info_state.h"
#include "state/player_form_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPvpScalingSkill = 5;
constexpr int32_t kSkillLevels = 40;

// A float product truncated toward zero into an i32, held inside the i32 range.
int32_t TruncateToI32(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

bool IsId9800011Band(int32_t id) {
  return id >= 9800011 && id < 9800016;
}

float MyInfoState::GetPassiveRateNone() const {
  return 1.0f;
}

bool MyInfoState::TryRestartDelay() {
  if (loaded == 0 || attackDelay >= 1) return false;
  if (GetPlayerFormPort().AlternateForm()) {
    attackDelay = 20;
    return true;
  }
  const int32_t d = static_cast<int8_t>(attackSpeed) - static_cast<int32_t>(slowValue.value);
  switch (d) {
    case 2:
      attackDelay = 20;
      break;
    case 3:
      attackDelay = 28;
      break;
    case 4:
      attackDelay = 36;
      break;
    case 5:
      attackDelay = 44;
      break;
    default:
      attackDelay = 80;
      break;
  }
  return true;
}

bool MyInfoState::IsStatAtMost() const {
  return auxMax <= auxCurrent;
}

int32_t MyInfoState::GetValueForMonsters() const {
  return loaded != 0 ? combatValue : 0;
}

float MyInfoState::GetMoveSpeed() const {
  if (loaded == 0) return 7.0f;
  // An input below the slow byte wraps to a large difference, which is the slowest speed.
  const uint32_t d = static_cast<uint32_t>(moveInputs[1]) - moveSlowA.value;
  switch (d) {
    case 1:
      return 24.0f;
    case 2:
      return 22.0f;
    case 3:
      return 20.0f;
    default:
      return 7.0f;
  }
}

float MyInfoState::GetMoveSpeedB() const {
  if (loaded == 0) return 1.0f;
  const uint32_t d = static_cast<uint32_t>(moveInputs[0]) - moveSlowB.value;
  switch (d) {
    case 1:
      return 4.2f;
    case 2:
      return 3.6f;
    case 3:
      return 3.0f;
    default:
      return 1.0f;
  }
}

int32_t MyInfoState::GetValueByKind(int32_t kind) const {
  if (kind >= 1 && kind <= 6) return kindValues[static_cast<size_t>(kind - 1)];
  switch (kind) {
    case 8:
      return kindValues[6];
    case 9:
      return kindValues[7];
    case 11:
      return kindValues[8];
    case 999:
      return kindValues[9];
    case 18:
      return kindValues[10];
    case 35:
      return kindValues[11];
    case 28:
      return kindValues[12];
    default:
      return 0;
  }
}

void MyInfoState::AddWeightedCount(int32_t itemId, const int8_t bytes[5]) {
  const int32_t sum = 5 * bytes[0] + 4 * bytes[1] + 3 * bytes[2] + 2 * bytes[3] + bytes[4];
  if (itemId == 7511051 || itemId == 7511065)
    weightedCounters[0] += static_cast<uint32_t>(200 * sum);
  else if (itemId == 7511054 || itemId == 7511066)
    weightedCounters[1] += static_cast<uint32_t>(240 * sum);
}

uint32_t MyInfoState::RollRange(int32_t range, uint32_t bonus, bool jobScales, size_t entry,
                                uint16_t kind, uint8_t pvpScaling) {
  if (loaded == 0) return 0;
  const size_t at = static_cast<size_t>(range - 1) * 2;
  const uint32_t max = attack[at];
  const uint32_t min = attack[at + 1];
  if (pvpScaling != 0 &&
      (GetAttackStagePort().ArenaFlag() || GetAttackStagePort().CanAttackPlayer())) {
    const SkillData* skill = FindSkill(kPvpScalingSkill);
    const SkillEntry* record = GetSkillTable().Find(kPvpScalingSkill);
    if (skill != nullptr && record != nullptr && jobScales && entry < record->rows.size() &&
        record->rows[entry].value == kind && skill->level >= 1 && skill->level <= kSkillLevels) {
      const double p = record->rows[entry].values[skill->level - 1] / 100.0;
      if (p > 0.0) {
        const int32_t lo = TruncateToI32(static_cast<double>(min) * p);
        const int32_t hi = TruncateToI32(static_cast<double>(max) * p);
        const int64_t width = static_cast<int64_t>(hi) - lo + 1;
        // A reversed range has no width to draw from: the low end alone.
        if (width <= 0) return bonus + static_cast<uint32_t>(lo);
        const int64_t r = CrtRand();
        return bonus + static_cast<uint32_t>(r % width + lo);
      }
    }
  }
  const uint32_t width = max - min + 1;
  if (width == 0) return min + bonus;  // the full 32-bit range wraps to 0
  const uint32_t r = static_cast<uint32_t>(CrtRand());
  return r % width + bonus + min;
}

uint32_t MyInfoState::RollAttackDamage(uint8_t pvpScaling) {
  const uint32_t bonus = static_cast<uint32_t>(slot507.bonus) + slot87.bonus;
  return RollRange(1, bonus, job1 != 3 && job1 != 8, 0, 12, pvpScaling);
}

uint32_t MyInfoState::RollAttackDamageB(uint8_t pvpScaling) {
  const uint32_t m = static_cast<uint32_t>(GetPassiveRateNone());
  const uint32_t bonus = static_cast<uint32_t>(slot508.bonus) * m + slot88.bonus;
  return RollRange(2, bonus, job1 == 3 || job1 == 8, 1, 13, pvpScaling);
}

uint32_t MyInfoState::RollAttackDamageC(uint8_t pvpScaling) {
  const uint32_t bonus = static_cast<uint32_t>(slot507.value) + static_cast<uint32_t>(slot87.value);
  return RollRange(3, bonus, job1 != 3, 0, 12, pvpScaling);
}

uint32_t MyInfoState::RollAttackDamageD(uint8_t pvpScaling) {
  const uint32_t m = static_cast<uint32_t>(GetPassiveRateNone());
  const uint32_t bonus =
      static_cast<uint32_t>(slot508.value) * m + static_cast<uint32_t>(slot88.value);
  return RollRange(4, bonus, job1 == 3, 1, 13, pvpScaling);
}

}  // namespace vaelmoor
