/*
 * Works out the player's own combat numbers from the shared own state: skill costs and timers,
 * rate multipliers, soul absorption, movement and attack delays, and damage rolls. ApplySkillUse
 * changes mp, hp and the skill record first, then sends the message for that use.
 * GetActiveSkillRate later reads the `on` flag and level of such records. The four
 * RollAttackDamage methods differ in their buff bonus and job test, and share RollRange for the
 * draw. Many methods test `loaded` first and give a neutral result while it is 0.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "core/id_bands.h"
#include "field/field_msg_builders.h"
#include "gamedata/skill_tables.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/vaelmoor_musa.h"
#include "platform/crt_random.h"
#include "state/attack_stage_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/player_form_port.h"
#include "state/skill_use_port.h"
#include "state/soul_absorb_port.h"
#include "state/state_sends.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPvpScalingSkill = 5;
constexpr int32_t kSkillLevels = 40;

// A float product truncated toward zero into an i32, held inside the i32 range.
int32_t TruncateToI32(double value) {
  // The limits are tested before the cast because converting an out-of-range double to an integer
  // is undefined behaviour. In range, 8.5 gives 8 and -2.7 gives -2.
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The value of a level row at a skill level; levels outside the row's 40 values give 0.
float RowValue(const SkillLevelRow& row, int32_t level) {
  // Levels count from 1, so level 1 reads values[0] and level 40 reads values[39].
  return level >= 1 && level <= kSkillLevels ? row.values[level - 1] : 0.0f;
}

// The first row whose kind is one of the two; null when none.
const SkillLevelRow* FirstRowOf(const SkillEntry& skill, uint16_t kind_a, uint16_t kind_b) {
  // Row order decides, not argument order: if a kind 3 row stands before a kind 1 row, the kind 3
  // row is returned. Callers that want a single kind pass it twice. The pointer refers into the
  // skill's own rows, so it must not outlive them.
  for (const SkillLevelRow& row : skill.rows)
    if (row.value == kind_a || row.value == kind_b) return &row;
  return nullptr;
}

// The skill-file fields the skill use and the rate multipliers read. The skill file names them
// only by position: the job code is its first byte field, the group id its first 32-bit field,
// the weapon class its byte field 11, the byte sent with the use its byte field 8 (byte 85 of
// the record) and the delay its cool-down.
uint8_t SkillJobCode(const SkillEntry& skill) {
  return skill.value1;
}
int32_t SkillGroupId(const SkillEntry& skill) {
  return skill.value2;
}
uint8_t SkillWeaponClass(const SkillEntry& skill) {
  return skill.value11;
}
uint8_t SkillSendByte(const SkillEntry& skill) {
  return skill.value8;
}

// Whether the worn weapon suits the skill: its job code must be the character's, then its weapon
// class picks the weapon bands (class 0: any weapon).
bool WeaponConditionHolds(const SkillEntry& skill, uint8_t job, int32_t weapon) {
  if (SkillJobCode(skill) != job) return false;
  const uint8_t weapon_class = SkillWeaponClass(skill);
  if (weapon_class == 0) return true;
  struct JobBands {
    uint8_t job;
    int32_t lo1, hi1, lo2, hi2;
  };
  // Each line holds a job, its class 1 band and its class 2 band. Job 6 has an empty class 1 band
  // (0 to -1), so only class 2 can match for it.
  static constexpr JobBands kBands[] = {{1, 8010001, 8019999, 8020001, 8029999},
                                        {2, 8030001, 8039999, 8040000, 8049999},
                                        {3, 8050000, 8059999, 8060000, 8069999},
                                        {6, 0, -1, 18040000, 18049999}};
  for (const JobBands& bands : kBands) {
    if (bands.job != job) continue;
    if (weapon_class == 1) return InBand(weapon, bands.lo1, bands.hi1);
    if (weapon_class == 2) return InBand(weapon, bands.lo2, bands.hi2);
    // A class other than 0, 1 or 2 suits no weapon. The same goes for a job without a line in the
    // table, unless the class is 0.
    return false;
  }
  return false;
}

// Turns the seconds of the skill file into the frame counts kept in the skill record, so a
// cool-down of 2.5 becomes 100.
constexpr int32_t kFramesPerSecond = 40;
// Already in frames: 200 is five seconds at 40 frames per second.
constexpr int32_t kMusaTimer = 200;
constexpr int32_t kGlobalCoolDown = 120;

}  // namespace

// Carries out a use that has already been decided on: costs are clamped rather than checked, so
// too little mp or hp does not stop the skill. It returns false, with nothing changed, only when
// the state is not loaded or a pointer is null. `extra` picks which of the two messages goes out.
bool MyInfoState::ApplySkillUse(SkillData* record, const SkillEntry* skill, int32_t tab,
                                int32_t index, uint8_t extra) {
  if (loaded == 0 || record == nullptr || skill == nullptr) return false;
  const int32_t at_level = record->level;
  // Kind 1 spends mp and kind 3 restores it. Only the first such row counts, so one use never does
  // both.
  if (const SkillLevelRow* row = FirstRowOf(*skill, 1, 3)) {
    const int32_t value = TruncateToI32(RowValue(*row, at_level));
    if (row->value == 1) {
      const int32_t theme = CurrentTheme();
      const int32_t stage = CurrentStage();
      // On these maps the mp cost is waived, but the hp cost further down still applies.
      const bool free_map = (theme == 1 && stage == 96) ||
                            GetEventMapPort().IsWhisperOfMonsterBattleMap(theme, stage);
      if (!free_map) {
        // The 64-bit sum keeps a large row value from overflowing before the clamp. With 30 mp and
        // a cost of 50 the result is -20, stored as 0.
        const int64_t lowered = static_cast<int64_t>(Stats().mp) - value;
        Stats().mp = lowered < 1 ? 0 : static_cast<int32_t>(lowered);
      }
    } else {
      const int64_t raised = static_cast<int64_t>(Stats().mp) + value;
      Stats().mp = static_cast<int32_t>(raised > Stats().maxMp ? Stats().maxMp : raised);
    }
  }
  // Kind 0 spends hp and kind 2 restores it, independently of the mp row.
  if (const SkillLevelRow* row = FirstRowOf(*skill, 0, 2)) {
    const int32_t value = TruncateToI32(RowValue(*row, at_level));
    if (row->value == 0) {
      const int64_t lowered = static_cast<int64_t>(Stats().hp) - value;
      // A skill's own cost cannot kill the player: 20 hp with a cost of 50 leaves 1, where mp may
      // drop to 0.
      Stats().hp = static_cast<int32_t>(lowered < 2 ? 1 : lowered);
    } else {
      const int64_t raised = static_cast<int64_t>(Stats().hp) + value;
      Stats().hp = static_cast<int32_t>(raised > Stats().maxHp ? Stats().maxHp : raised);
    }
  }
  PlayerFormPort& player = GetPlayerFormPort();
  // The fixed Musa timer needs all three: an existing player, the normal form and a Musa skill id.
  // Otherwise the skill's own cool-down is used.
  const bool musa =
      player.PlayerExists() && !player.AlternateForm() && CVaelmoor_Musa::IsMusaSkillId(record->id);
  const int32_t delay = TruncateToI32(static_cast<double>(skill->coolDown) * kFramesPerSecond);
  // A kind 19 row gives timerB its own length in seconds, and it wins over the Musa timer too.
  // Without one, timerB runs as long as timerA.
  if (const SkillLevelRow* row = FirstRowOf(*skill, 19, 19)) {
    record->timerB = record->timerB2 =
        TruncateToI32(static_cast<double>(RowValue(*row, at_level)) * kFramesPerSecond);
  } else {
    record->timerB = record->timerB2 = musa ? kMusaTimer : delay;
  }
  SkillUsePort& stage = GetSkillUsePort();
  // Set before the send below, because message 118 carries both `on` and `optionFlag`.
  record->on = 1;
  record->optionFlag = stage.OptionByte() ? 1 : 0;
  record->timerA = record->timerA2 = musa ? kMusaTimer : delay;
  if (extra == 0) {
    stage.SendMsg118(static_cast<uint8_t>(tab), static_cast<uint8_t>(index),
                     static_cast<uint8_t>(GetSlotLevel(tab, index)), SkillSendByte(*skill),
                     record->on, record->optionFlag);
    // Skills 8 to 10 and uses in the alternate form do not start the global cool-down. Neither
    // does the card path below, which returns without reaching this line.
    if (!player.AlternateForm() && (record->id < 8 || record->id > 10))
      stage.SetGlobalCoolDown(kGlobalCoolDown);
    return true;
  }
  const FieldMsg581 card = BuildFieldMsg581(
      stage.EquippedCardSlot1(), static_cast<uint32_t>(record->id), SkillSendByte(*skill));
  SendStateMessage(card.data(), FieldMsg581::kSize);
  return true;
}

// Multiplies a base rate by the kind 25 percentage of each switched-on skill that belongs to a
// listed group and suits the worn weapon. With flag 0 the base is 0.5, so one skill at 80 gives
// 0.4 and a second at 50 gives 0.2.
float MyInfoState::GetActiveSkillRate(uint8_t flag) {
  // Groups 10110 and 11110 count only when flag is 0; the other four count in both cases.
  static constexpr int32_t kAllGroups[] = {10110, 13211, 13309, 14201, 14309, 11110};
  static constexpr int32_t kFlagGroups[] = {13211, 13309, 14201, 14309};
  float rate = flag != 0 ? 1.0f : 0.5f;
  if (loaded == 0) return rate;
  const int32_t* groups = flag != 0 ? kFlagGroups : kAllGroups;
  const size_t group_count = flag != 0 ? std::size(kFlagGroups) : std::size(kAllGroups);
  const int32_t weapon = Pockets().equipment[0].itemId;
  for (const SkillData& record : Skills().skillTab1) {
    if (record.on == 0) continue;
    const SkillEntry* skill = GetSkillTable().Find(record.id);
    if (skill == nullptr) continue;
    const int32_t group = SkillGroupId(*skill);
    if (std::find(groups, groups + group_count, group) == groups + group_count) continue;
    if (!WeaponConditionHolds(*skill, Character().job1, weapon)) continue;
    // A skill without a kind 25 row leaves the rate as it is, but a level outside 1 to 40 reads as
    // 0 and brings the whole rate to 0.
    if (const SkillLevelRow* row = FirstRowOf(*skill, 25, 25))
      rate *= RowValue(*row, record.level) / 100.0f;
  }
  return rate;
}

int32_t MyInfoState::ComputeSoulAbsorb(int32_t damage) {
  if (loaded == 0) return 0;
  SoulAbsorbPort& soul = GetSoulAbsorbPort();
  if (!soul.PlayerExists()) return 0;
  // Clears the last result before the remaining checks, so an early return below cannot leave an
  // old amount on the player.
  soul.SetPlayerAbsorb(0, -1);
  if (Skills().altSkillLayout == 0) return 0;
  int32_t kind = 0;
  if (!soul.CurrentSoulSlotKind(kind)) return 0;
  // Drawn even when the theme value settles the matter alone, so every call that gets this far
  // takes exactly one number from the random sequence.
  const int32_t r = CrtRand() % 100;
  const int32_t t = soul.ThemeSoulValue(CurrentTheme());
  int32_t base = TruncateToI32(static_cast<double>(damage) * (soul.SoulOption() ? 0.1 : 0.05));
  // A theme value of 0 accepts any soul. A positive one accepts the matching kind, or another kind
  // on a roll of 0 to 19, which is 20 in 100. A negative one accepts none.
  const bool used = t == 0 || (t >= 1 && (t == kind || r <= 19));
  if (!used) base = 0;
  // Both steps truncate: damage 1000 without the soul option gives 50, then 8.5, stored as 8. With
  // the option it gives 100, then 17.
  int32_t amount = TruncateToI32(static_cast<double>(base) * 0.17);
  if (amount < 0) amount = 0;
  // The kind is passed on even when the amount is 0, unlike the -1 set by the reset above.
  soul.SetPlayerAbsorb(amount, kind + 4);
  return amount;
}

// The upper end is excluded, so the ids are 9800011 to 9800015.
bool IsId9800011Band(int32_t id) {
  return id >= 9800011 && id < 9800016;
}

// RollAttackDamageB and RollAttackDamageD cast this to an unsigned integer before multiplying, so
// a fraction put here would be cut off: 1.5 would act as 1.
float MyInfoState::GetPassiveRateNone() const {
  return 1.0f;
}

// Starts a new attack delay only when the last one has run down to 0 or below. True means the
// delay was set by this call.
bool MyInfoState::TryRestartDelay() {
  if (loaded == 0 || Combat().attackDelay >= 1) return false;
  if (GetPlayerFormPort().AlternateForm()) {
    Combat().attackDelay = 20;
    return true;
  }
  // The speed byte is read as signed. From 2 to 5 each step adds 8 to the delay, so speed 5 with a
  // buff value of 2 gives 3 and a delay of 28. Any other difference, including 1 and below, gives
  // 80.
  const int32_t d =
      static_cast<int8_t>(Combat().attackSpeed) - static_cast<int32_t>(Buffs().slowValue.value);
  switch (d) {
    case 2:
      Combat().attackDelay = 20;
      break;
    case 3:
      Combat().attackDelay = 28;
      break;
    case 4:
      Combat().attackDelay = 36;
      break;
    case 5:
      Combat().attackDelay = 44;
      break;
    default:
      Combat().attackDelay = 80;
      break;
  }
  return true;
}

// True once the current value has reached the maximum or gone past it.
bool MyInfoState::IsStatAtMost() const {
  return Stats().auxMax <= Stats().auxCurrent;
}

int32_t MyInfoState::GetValueForMonsters() const {
  return loaded != 0 ? Combat().combatValue : 0;
}

float MyInfoState::GetMoveSpeed() const {
  if (loaded == 0) return 7.0f;
  // An input below the slow byte wraps to a large difference, which is the slowest speed.
  const uint32_t d = static_cast<uint32_t>(Combat().moveInputs[1]) - Buffs().moveSlowA.value;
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
  // Unsigned like GetMoveSpeed, so a buff byte above the input also ends in the default. Input 3
  // with a buff of 1 gives 2 and so 3.6; a difference of 0 gives 1.0.
  const uint32_t d = static_cast<uint32_t>(Combat().moveInputs[0]) - Buffs().moveSlowB.value;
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

// Maps scattered kind numbers onto the 13 packed entries of kindValues. Kinds 1 to 6 sit at kind -
// 1 and the rest follow in the order of the cases, not by number: 999 is entry 9, while 18 is
// entry 10.
int32_t MyInfoState::GetValueByKind(int32_t kind) const {
  if (kind >= 1 && kind <= 6) return Combat().kindValues[static_cast<size_t>(kind - 1)];
  switch (kind) {
    case 8:
      return Combat().kindValues[6];
    case 9:
      return Combat().kindValues[7];
    case 11:
      return Combat().kindValues[8];
    case 999:
      return Combat().kindValues[9];
    case 18:
      return Combat().kindValues[10];
    case 35:
      return Combat().kindValues[11];
    case 28:
      return Combat().kindValues[12];
    default:
      return 0;
  }
}

void MyInfoState::AddWeightedCount(int32_t itemId, const int8_t bytes[5]) {
  // The weights fall from 5 to 1. Bytes {1, 0, 2, 0, 3} give 5 + 6 + 3 = 14, which adds 2800 to
  // the first counter or 3360 to the second. Other item ids add nothing.
  const int32_t sum = 5 * bytes[0] + 4 * bytes[1] + 3 * bytes[2] + 2 * bytes[3] + bytes[4];
  if (itemId == 7511051 || itemId == 7511065)
    Combat().weightedCounters[0] += static_cast<uint32_t>(200 * sum);
  else if (itemId == 7511054 || itemId == 7511066)
    Combat().weightedCounters[1] += static_cast<uint32_t>(240 * sum);
}

// Draws a value between the min and max of one attack pair, both ends included, and adds the
// bonus. `entry` and `kind` name the row of the scaling skill that must match before the pair is
// scaled.
uint32_t MyInfoState::RollRange(int32_t range, uint32_t bonus, bool jobScales, size_t entry,
                                uint16_t kind, uint8_t pvpScaling) {
  if (loaded == 0) return 0;
  // `range` runs from 1 and must not be 0. Each pair is stored max first, so range 1 reads entries
  // 0 and 1, and range 4 reads 6 and 7.
  const size_t at = static_cast<size_t>(range - 1) * 2;
  const uint32_t max = Combat().attack[at];
  const uint32_t min = Combat().attack[at + 1];
  if (pvpScaling != 0 &&
      (GetAttackStagePort().ArenaFlag() || GetAttackStagePort().CanAttackPlayer())) {
    const SkillData* skill = FindSkill(kPvpScalingSkill);
    const SkillEntry* record = GetSkillTable().Find(kPvpScalingSkill);
    // If any of these conditions fails, the roll falls through to the unscaled range below instead
    // of returning 0.
    if (skill != nullptr && record != nullptr && jobScales && entry < record->rows.size() &&
        record->rows[entry].value == kind && skill->level >= 1 && skill->level <= kSkillLevels) {
      const double p = record->rows[entry].values[skill->level - 1] / 100.0;
      if (p > 0.0) {
        // Only the range is scaled, not the bonus. At 50 percent, 100 to 200 becomes 50 to 100, a
        // width of 51; a random number of 60 then gives 60 % 51 + 50 = 59 plus the bonus.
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
  // Without this return the modulo below would divide by zero.
  if (width == 0) return min + bonus;  // the full 32-bit range wraps to 0
  const uint32_t r = static_cast<uint32_t>(CrtRand());
  return r % width + bonus + min;
}

// Scales through row 0, kind 12, for jobs other than 3 and 8. RollAttackDamageB takes exactly
// those two through row 1, kind 13, so a job is scaled in one of the pair and never in both.
uint32_t MyInfoState::RollAttackDamage(uint8_t pvpScaling) {
  const uint32_t bonus = static_cast<uint32_t>(Buffs().slot507.bonus) + Buffs().slot87.bonus;
  return RollRange(1, bonus, Character().job1 != 3 && Character().job1 != 8, 0, 12, pvpScaling);
}

uint32_t MyInfoState::RollAttackDamageB(uint8_t pvpScaling) {
  const uint32_t m = static_cast<uint32_t>(GetPassiveRateNone());
  const uint32_t bonus = static_cast<uint32_t>(Buffs().slot508.bonus) * m + Buffs().slot88.bonus;
  return RollRange(2, bonus, Character().job1 == 3 || Character().job1 == 8, 1, 13, pvpScaling);
}

// Adds the `value` fields of the same buff slots whose `bonus` fields RollAttackDamage uses. Only
// job 3 is left to RollAttackDamageD, so job 8 scales here.
uint32_t MyInfoState::RollAttackDamageC(uint8_t pvpScaling) {
  const uint32_t bonus =
      static_cast<uint32_t>(Buffs().slot507.value) + static_cast<uint32_t>(Buffs().slot87.value);
  return RollRange(3, bonus, Character().job1 != 3, 0, 12, pvpScaling);
}

uint32_t MyInfoState::RollAttackDamageD(uint8_t pvpScaling) {
  const uint32_t m = static_cast<uint32_t>(GetPassiveRateNone());
  const uint32_t bonus = static_cast<uint32_t>(Buffs().slot508.value) * m +
                         static_cast<uint32_t>(Buffs().slot88.value);
  return RollRange(4, bonus, Character().job1 == 3, 1, 13, pvpScaling);
}

}  // namespace vaelmoor
