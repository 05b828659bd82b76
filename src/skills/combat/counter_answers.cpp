/*
 * Works out what follows a hit: the counter skills a victim starts, and the reflect, drain and
 * recoil reports about the local character. RunCounterRolls compares the message's random number
 * with each counter's rate, and StartCounter writes the chosen action into the character's fields.
 * RunAttackerAnswers runs reflect, drain and recoil in that order; each one tests its own
 * conditions, sends a hit report and then tells the field server. Reflect lowers the local hit
 * points that drain later reads, so the order matters.
 */
#include "skills/combat/counter_answers.h"

#include <array>
#include <cmath>

#include "core/app_globals.h"
#include "field/death_report.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_report_sink.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "skills/combat/combat_target.h"
#include "skills/combat/own_reports.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_stats.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Both outputs are cleared first, so a level outside the bands leaves 0 and 0. Level 45 gives
// 32204 at level 5, 80 gives 32204 at level 40, and 81 gives 33203 at level 1.
void DrainSkillOf(int32_t drainLevel, int32_t& skill, int32_t& level) {
  skill = 0;
  level = 0;
  if (drainLevel >= 1 && drainLevel <= 40) {
    skill = 31204;
    level = drainLevel;
  } else if (drainLevel >= 41 && drainLevel <= 80) {
    skill = 32204;
    level = drainLevel - 40;
  } else if (drainLevel >= 81 && drainLevel <= 120) {
    skill = 33203;
    level = drainLevel - 80;
  }
}

namespace {

constexpr int32_t kReflectItem = 8872041;
constexpr size_t kReflectPercentAt = 72;

// Truncation toward zero of a value that may not be a number or may not fit (0 then).
int32_t Truncate(double v) {
  // Converting a double that does not fit is undefined, so the test comes before the cast. The
  // limits apply to the truncated value: 2147483647.9 still gives 2147483647, while 2147483648.0
  // gives 0.
  if (!std::isfinite(v) || v >= 2147483648.0 || v <= -2147483649.0) return 0;
  return static_cast<int32_t>(v);
}

bool KnownLevel(int32_t level) {
  return level >= 1 && level <= kSkillValueMaxLevel;
}

// One counter skill: classByte must equal the local character's job1, rateColumn is the skill
// value column holding the success rate, and actionCode becomes the pending action.
struct CounterSkill {
  int32_t id;
  uint8_t classByte;
  int32_t rateColumn;
  uint16_t actionCode;
};
// The array order is the order of the rolls.
constexpr std::array<CounterSkill, 3> kCounters{{
    {32507, 1, 3, 1455},
    {31507, 0, 3, 1430},
    {33506, 2, 2, 1877},
}};

int8_t CounterLevel(const CombatTarget& t, int32_t skill) {
  if (skill == 32507) return t.C().counterLevelB;
  if (skill == 31507) return t.C().counterLevelA;
  return t.C().counterLevelC;
}

// The group byte of a skill record.
uint8_t RecordGroup(const SkillEntry& r) {
  return r.value7;
}

void SetReportDamage(PlayerDamageMsg& m, int32_t amount) {
  m.SetU32(damage_at::kHitValue, static_cast<uint32_t>(amount));
  m.SetU32(damage_at::kExtraDamage, static_cast<uint32_t>(amount));
}

// The reports about the local character go where its own reports go.
PlayerReportSink& Sink() {
  return OwnReportSink();
}

int32_t LocalHitPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().hp : 0;
}

void SendDrainAnswer(const CombatTarget& victim, const PlayerDamageMsg& m) {
  int32_t skill = 0;
  int32_t level = 0;
  DrainSkillOf(victim.C().drainLevel, skill, level);
  // A drain level outside 1 to 120 leaves skill 0 and ends here without a report.
  if (skill == 0 || !KnownLevel(level)) return;
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr) return;
  // A skill value of 15 and a hit of 200 give 30. With a hit of 5 the share is 0.75, which
  // truncates to 0 and is raised to 1 below.
  int32_t amount = Truncate(SkillValue(*record, 2, level) / 100.0 * m.I32(damage_at::kHitValue));
  if (amount < 1) amount = 1;
  PlayerDamageMsg report = OwnDamageReport();
  SetReportDamage(report, amount);
  SendOwnDamageReport(report, Sink());
  SendDamageToServer(Sink(), amount, 0, 0xFFFF, victim.body->serverId, skill);
  if (LocalHitPoints() < amount) {
    GetFieldServer().SendMsg71(BuildDeathReport().data());
  }
}

void SendRecoilAnswer(const CombatTarget& victim) {
  const int32_t level = victim.C().recoilLevel;
  const int32_t skill = victim.C().recoilSkillId;
  if (level < 1 || level > 20 || (skill != 13310 && skill != 14310)) return;
  const SkillEntry* record = GetSkillTable().Find(skill);
  if (record == nullptr) return;
  const int32_t r = CrtRand() % 100;
  // The draw runs from 0 to 99 and one equal to the rate passes: at rate 10 the draws 0 to 10 go
  // on.
  if (r > Truncate(SkillValue(*record, 3, level))) return;
  PlayerDamageMsg report = OwnDamageReport();
  report.SetU32(damage_at::kHitValue, 1);
  report.SetU32(damage_at::kExtraDamage, 0);
  report.SetU32(damage_at::kAttacker, 0xFFFFFFFFu);
  report.SetU8(damage_at::kStatusKind, 6);
  report.SetU32(damage_at::kSkillId, static_cast<uint32_t>(skill));
  report.SetU8(damage_at::kSkillLevel, static_cast<uint8_t>(level));
  SendOwnDamageReport(report, Sink());
  FieldMsg703 effect = BuildFieldMsg703(MyCharacterId, victim.body->serverId, 2734);
  Sink().Broadcast(effect.data(), static_cast<int32_t>(FieldMsg703::kBytes));
  // The peers get the message as built; the character id is written as its serial afterwards, for
  // the relay's copy.
  WriteFieldMsgSerial(effect.data(), static_cast<uint32_t>(MyCharacterId));
  Sink().SendToRelay(effect.data(), static_cast<int32_t>(FieldMsg703::kBytes));
  SendDamageToServer(Sink(), 1, 6);
}

void StartCounter(const CombatTarget& t, const CounterSkill& counter, const SkillEntry& record,
                  int32_t level, int32_t damage) {
  CharacterCombatFields& c = t.C();
  c.counterState = 3;
  c.pendingAction = counter.actionCode;
  c.actionStart = 1;
  t.SkillStateByte() = RecordGroup(record);
  t.SkillId() = counter.id;
  t.SkillLevel() = static_cast<int8_t>(level);
  if (t.Local()) {
    c.pendingActionArg = 0;
    // The argument is the counter's damage, not a skill number; the skill id was already stored
    // through SkillId() above.
    t.own->SetSkillId(damage);
    if (counter.id == 33506) c.counterValue = SkillValue(record, 2, level);
  } else {
    c.pendingSkillDamage = damage;
  }
  c.counterFlag = 1;
}

}  // namespace

void RunCounterRolls(const CombatTarget& t, const PlayerDamageMsg& m) {
  if (m.I32(damage_at::kHitValue) <= 0) return;
  // The local player's class and attack roll are read from this state below; other players do not
  // need it.
  if (t.Local() && g_pMyInfoState == nullptr) return;
  const int32_t random = m.I32(damage_at::kCounterRandom);
  // A success does not end the loop. The three class bytes differ, so the local player can start
  // one counter at most; for another player a later success overwrites the fields of an earlier
  // one.
  for (const CounterSkill& counter : kCounters) {
    const int32_t level = CounterLevel(t, counter.id);
    if (!KnownLevel(level)) continue;
    if (t.Local() && g_pMyInfoState->Character().job1 != counter.classByte) continue;
    const SkillEntry* record = GetSkillTable().Find(counter.id);
    if (record == nullptr) continue;
    const float rate = SkillValue(*record, counter.rateColumn, level);
    const int32_t account = AccountLevel.load();
    // Account levels 1 and 2 see each roll as a notice line. It is added before the comparison, so
    // failed rolls show too.
    if (account == 1 || account == 2) {
      const std::u16string line =
          t.Local()
              ? FormatW(u" random ->>> %d  <=  %d Level -> %d", random, Truncate(rate), level)
              : FormatW(u" random User ->>> %d  <=  %d Level -> %d", random, Truncate(rate), level);
      if (t.Local())
        MainNoticeLines.AddLine(line, 50, 255, 50, 1600);
      else
        MainNoticeLines.AddLine(line, 50, 100, 50, 1600);
    }
    // Written as a negated test so that a rate that is not a number also fails.
    if (!(static_cast<float>(random) <= rate)) continue;
    // The local player rolls its own attack damage; for other players the base comes with the
    // message.
    const int32_t roll = t.Local() ? static_cast<int32_t>(g_pMyInfoState->RollAttackDamage(0))
                                   : m.I32(damage_at::kCounterBase);
    // A column 1 value of 150 and a roll of 80 give 1.5 * 80 = 120 damage.
    const float share = static_cast<float>(SkillValue(*record, 1, level) / 100.0);
    StartCounter(t, counter, *record, level, Truncate(share * static_cast<float>(roll)));
  }
}

void SendReflectAnswer(const CombatTarget& victim, int32_t damage) {
  if (victim.ElementFlags()[3] == 0) return;
  const ItemRecord<6>* item = GetItemDatabase().FindSection6(kReflectItem);
  // Without the item record the flag stays set, since it is cleared only further down.
  if (item == nullptr) return;
  const auto percent = static_cast<int32_t>(GetLe32(item->bytes + kReflectPercentAt));
  // At 25 percent, 10 damage gives 2.5 and so 2; 2 damage gives 0.5, truncated to 0 and raised to
  // 1.
  int32_t amount = Truncate(percent / 100.0 * damage);
  if (amount < 1) amount = 1;
  if (g_pMyInfoState != nullptr) {
    int32_t& hp = g_pMyInfoState->Stats().hp;
    // The loss stops at zero: 20 hit points less 30 leave 0.
    hp = hp < amount ? 0 : hp - amount;
  }
  // Cleared before the report goes out, because the relay's loopback plays the report before the
  // send returns.
  victim.ElementFlags()[3] = 0;
  PlayerDamageMsg report = OwnDamageReport();
  SetReportDamage(report, amount);
  SendOwnDamageReport(report, Sink());
  SendDamageToServer(Sink(), amount, 0);
}

void RunAttackerAnswers(const CombatTarget& victim, const PlayerDamageMsg& m) {
  // Only shadow slot 0 is turned, and this happens whether or not one of the answers below is
  // sent.
  if (g_pProject != nullptr && g_pProject->playerShadows[0].inUse != 0)
    g_pProject->playerShadows[0].SetTargetPlayerId(m.I32(damage_at::kVictim));
  SendReflectAnswer(victim, m.I32(damage_at::kHitValue));
  SendDrainAnswer(victim, m);
  SendRecoilAnswer(victim);
}

}  // namespace vaelmoor
