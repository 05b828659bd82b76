/*
 * Moves the timers of the player's learned skills and of the two buff bars on by one tick per
 * call. UpdateSkillTimers checks that stage, project and player exist, then a TimerPass walks the
 * skill tabs, where rule tables map each id to a handling: forced on, timed, reloading, or the run
 * aura that costs mp. Two icon passes in the middle count the bars' own times, which are separate
 * from the skill timers. The aura flags must be computed before the first tab, because the run
 * aura gives way to other auras.
 */
#include "skills/skill_timers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "skills/event_games_port.h"
#include "skills/job_line_steps.h"
#include "skills/skill_case.h"
#include "skills/skill_value.h"
#include "skills/skills_settings.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Skill values given in seconds become ticks through this factor, so 2.5 becomes 100.
constexpr double kFramesPerSecond = 40.0;
constexpr int32_t kRunAura = 1;
constexpr uint32_t kPassiveIcons = kSkillIconStripFoldBox;
constexpr int32_t kRunAuraOffAlpha = 100;

// What one pass does with a skill. An id without a rule gets kNone, which still lets its cooldown
// run down.
enum class Handling : uint8_t {
  kNone,
  kForcedOn,
  kTimedWithIcons,
  kTimed,
  kPeriodic1,  // reloaded from value 1
  kPeriodic2,  // reloaded from value 2
  kRunAura,
  kTimedOffFreeMap,  // timed, left alone in theme 1 stage 96
};

// An inclusive id range; a single id has low equal to high.
struct Rule {
  int32_t low;
  int32_t high;
  Handling handling;
};

constexpr Rule Ids(int32_t low, int32_t high, Handling h) {
  return Rule{low, high, h};
}
constexpr Rule Id(int32_t id, Handling h) {
  return Rule{id, id, h};
}

constexpr Handling kOn = Handling::kForcedOn;
constexpr Handling kIcons = Handling::kTimedWithIcons;
constexpr Handling kTimed = Handling::kTimed;
constexpr Handling kP1 = Handling::kPeriodic1;
constexpr Handling kP2 = Handling::kPeriodic2;

// The soul-warrior skills 2011..3047 (seven of each ten), timed in tabs 0 and 7.
constexpr Rule kMusaTimed[] = {Ids(2011, 2017, kTimed), Ids(2021, 2027, kTimed),
                               Ids(2031, 2037, kTimed), Ids(2041, 2047, kTimed),
                               Ids(3011, 3017, kTimed), Ids(3021, 3027, kTimed),
                               Ids(3031, 3037, kTimed), Ids(3041, 3047, kTimed)};

// Looked up together with kMusaTimed for tab 0, this table first.
constexpr Rule kTab0[] = {
    Id(1, Handling::kRunAura), Id(3, kP2),    Id(4, Handling::kTimedOffFreeMap),
    Id(1001, kIcons),          Id(7, kTimed), Ids(91001, 91018, kTimed)};

// The gaps are meaningful: 10408, for instance, lies between two ranges and gets no handling in
// this tab. The tab decides as well as the id, since 33001 is timed here but forced on in kTab3.
constexpr Rule kTab1[] = {
    Ids(10101, 10102, kOn),    Ids(10201, 10202, kOn),    Ids(10301, 10302, kOn),
    Ids(10601, 10602, kOn),    Ids(11101, 11102, kOn),    Id(11201, kOn),
    Ids(11301, 11302, kOn),    Ids(11401, 11402, kOn),    Id(11501, kOn),
    Ids(10103, 10112, kIcons), Ids(10203, 10212, kIcons), Ids(10303, 10312, kIcons),
    Ids(10403, 10407, kIcons), Ids(10409, 10412, kIcons), Ids(10503, 10512, kIcons),
    Ids(10603, 10610, kIcons), Ids(11103, 11112, kIcons), Ids(11203, 11207, kIcons),
    Ids(11209, 11212, kIcons), Ids(11303, 11312, kIcons), Ids(11403, 11405, kIcons),
    Id(11407, kIcons),         Ids(11409, 11412, kIcons), Ids(11503, 11512, kIcons),
    Ids(13101, 13104, kIcons), Ids(13106, 13111, kIcons), Ids(13201, 13204, kIcons),
    Ids(13206, 13211, kIcons), Ids(13301, 13304, kIcons), Ids(13306, 13311, kIcons),
    Ids(13401, 13404, kIcons), Ids(13406, 13407, kIcons), Ids(13409, 13411, kIcons),
    Ids(13501, 13504, kIcons), Ids(13506, 13511, kIcons), Ids(13601, 13609, kIcons),
    Ids(14101, 14104, kIcons), Ids(14106, 14111, kIcons), Ids(14201, 14204, kIcons),
    Ids(14206, 14207, kIcons), Ids(14209, 14211, kIcons), Ids(14301, 14304, kIcons),
    Ids(14306, 14311, kIcons), Ids(14401, 14407, kIcons), Ids(14409, 14411, kIcons),
    Ids(14501, 14511, kIcons), Ids(31501, 31509, kIcons), Ids(32501, 32509, kIcons),
    Ids(33001, 33002, kIcons), Ids(33101, 33111, kIcons), Ids(33201, 33209, kIcons),
    Ids(33401, 33402, kIcons), Ids(33404, 33405, kIcons), Ids(33409, 33411, kIcons),
    Ids(33501, 33509, kIcons), Ids(33511, 33512, kIcons), Id(53403, kIcons),
    Id(53405, kIcons),         Id(63403, kIcons)};

// The area auras (x04) and the area strikes (x02, x05) of lines 21 and 22 (tiers 1..6) and 23
// (tiers 1..5).
constexpr Rule kTab2[] = {
    Id(21104, kP2),    Id(21204, kP2),    Id(21304, kP2),    Id(21404, kP2),    Id(21504, kP2),
    Id(21604, kP2),    Id(22104, kP2),    Id(22204, kP2),    Id(22304, kP2),    Id(22404, kP2),
    Id(22504, kP2),    Id(22604, kP2),    Id(23104, kP2),    Id(23204, kP2),    Id(23304, kP2),
    Id(23404, kP2),    Id(23504, kP2),    Id(21102, kIcons), Id(21105, kIcons), Id(21202, kIcons),
    Id(21205, kIcons), Id(21302, kIcons), Id(21305, kIcons), Id(21402, kIcons), Id(21405, kIcons),
    Id(21502, kIcons), Id(21505, kIcons), Id(21602, kIcons), Id(21605, kIcons), Id(22102, kIcons),
    Id(22105, kIcons), Id(22202, kIcons), Id(22205, kIcons), Id(22302, kIcons), Id(22305, kIcons),
    Id(22402, kIcons), Id(22405, kIcons), Id(22502, kIcons), Id(22505, kIcons), Id(22602, kIcons),
    Id(22605, kIcons), Id(23102, kIcons), Id(23105, kIcons), Id(23202, kIcons), Id(23205, kIcons),
    Id(23302, kIcons), Id(23305, kIcons), Id(23402, kIcons), Id(23405, kIcons), Id(23502, kIcons),
    Id(23505, kIcons)};

// These timers switch the skill off without touching its icons, which then go only when the bar's
// own counter runs out.
constexpr Rule kTab3[] = {
    Ids(31001, 31002, kOn),    Ids(32001, 32002, kOn),    Ids(33001, 33002, kOn),
    Id(11406, kTimed),         Ids(31101, 31104, kTimed), Ids(31106, 31109, kTimed),
    Ids(31201, 31209, kTimed), Ids(31301, 31310, kTimed), Ids(31601, 31608, kTimed),
    Ids(32101, 32104, kTimed), Ids(32106, 32109, kTimed), Ids(32201, 32209, kTimed),
    Ids(32301, 32310, kTimed), Ids(32601, 32608, kTimed), Ids(33101, 33106, kTimed),
    Ids(33108, 33111, kTimed), Ids(33201, 33209, kTimed), Ids(33301, 33312, kTimed),
    Id(33402, kTimed),         Id(33410, kTimed)};

constexpr Rule kTab11[] = {
    Ids(33407, 33408, kP1), Ids(51101, 51105, kP1), Ids(51201, 51205, kP1), Ids(51301, 51305, kP1),
    Ids(51401, 51405, kP1), Ids(51501, 51505, kP1), Ids(51601, 51605, kP1), Ids(52101, 52105, kP1),
    Ids(52201, 52205, kP1), Ids(52301, 52305, kP1), Ids(52401, 52405, kP1), Ids(52501, 52505, kP1),
    Ids(52601, 52605, kP1), Ids(53101, 53105, kP1), Ids(53201, 53205, kP1), Ids(53301, 53305, kP1),
    Ids(53401, 53402, kP1), Id(53404, kP1),         Ids(53501, 53505, kP1)};

// Group 6: lines 61 and 62 have tiers 1..6, line 63 tiers 1..5 (and no 63403 here).
constexpr Rule kTab12[] = {
    Id(61101, kP1), Id(61102, kOn), Id(61103, kP1), Id(61104, kOn), Id(61201, kP1), Id(61202, kOn),
    Id(61203, kP1), Id(61204, kOn), Id(61301, kP1), Id(61302, kOn), Id(61303, kP1), Id(61304, kOn),
    Id(61401, kP1), Id(61402, kOn), Id(61403, kP1), Id(61404, kOn), Id(61501, kP1), Id(61502, kOn),
    Id(61503, kP1), Id(61504, kOn), Id(61601, kP1), Id(61602, kOn), Id(61603, kP1), Id(61604, kOn),
    Id(62101, kP1), Id(62102, kOn), Id(62103, kP1), Id(62104, kOn), Id(62201, kP1), Id(62202, kOn),
    Id(62203, kP1), Id(62204, kOn), Id(62301, kP1), Id(62302, kOn), Id(62303, kP1), Id(62304, kOn),
    Id(62401, kP1), Id(62402, kOn), Id(62403, kP1), Id(62404, kOn), Id(62501, kP1), Id(62502, kOn),
    Id(62503, kP1), Id(62504, kOn), Id(62601, kP1), Id(62602, kOn), Id(62603, kP1), Id(62604, kOn),
    Id(63101, kP1), Id(63102, kOn), Id(63103, kP1), Id(63104, kOn), Id(63201, kP1), Id(63202, kOn),
    Id(63203, kP1), Id(63204, kOn), Id(63301, kP1), Id(63302, kOn), Id(63303, kP1), Id(63304, kOn),
    Id(63401, kP1), Id(63402, kOn), Id(63404, kOn), Id(63501, kP1), Id(63502, kOn), Id(63503, kP1),
    Id(63504, kOn)};

constexpr Rule kTab4[] = {
    Id(41103, kIcons), Id(41203, kIcons), Id(41303, kIcons), Id(41403, kIcons), Id(41503, kIcons),
    Id(41603, kIcons), Id(42103, kIcons), Id(42203, kIcons), Id(42303, kIcons), Id(42403, kIcons),
    Id(42503, kIcons), Id(42603, kIcons), Id(43103, kIcons), Id(43203, kIcons), Id(43303, kIcons),
    Id(43403, kIcons), Id(43503, kIcons)};

constexpr Rule kTab5[] = {Ids(109, 110, kOn)};
constexpr Rule kTab6[] = {Id(103, kP2), Id(108, kP2), Ids(105, 106, kIcons), Ids(111, 112, kIcons),
                          Id(115, kIcons)};
// A narrower set than kMusaTimed: in tab 8 the ids 3011 and 3015 get no handling.
constexpr Rule kTab8[] = {Ids(3012, 3014, kTimed), Ids(3016, 3017, kTimed)};

using Rules = std::initializer_list<std::span<const Rule>>;

// The first matching range wins, in the order the tables are passed, so an overlapping rule placed
// later would have no effect.
Handling HandlingOf(Rules tables, int32_t id) {
  for (std::span<const Rule> rules : tables)
    for (const Rule& r : rules)
      if (id >= r.low && id <= r.high) return r.handling;
  return Handling::kNone;
}

bool Listed(std::initializer_list<int32_t> ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Ids whose icon stays on either bar when its time is out, and those whose time reloads.
bool KeptIcon(int32_t id) {
  return Listed(
      {1,     6,     8,     9,     10,    101,   107,   114,   21103, 21203, 21303, 21403, 21503,
       21603, 22103, 22203, 22303, 22403, 22503, 22603, 23103, 23203, 23303, 23403, 23503, 40001},
      id);
}
bool IconReloadsFromValue2(int32_t id) {
  return Listed({3,     103,   108,   21104, 21204, 21304, 21404, 21504, 21604, 22104,
                 22204, 22304, 22404, 22504, 22604, 23104, 23204, 23304, 23404, 23504},
                id);
}
bool IconReloadsFromValue1(int32_t id, bool withGroupSix) {
  if (Listed({51101, 51201, 51301, 51401, 51501, 51601, 52101, 52201, 52301, 52401, 52501, 52601,
              53101, 53201, 53301, 53401, 53501},
             id))
    return true;
  // Only the pass over the buff bar asks for this group: the icon of 61101 reloads there, but on
  // the skill buff bar it is removed when its time is out.
  return withGroupSix && Listed({61101, 61201, 61301, 61401, 61501, 61601, 62101, 62201, 62301,
                                 62401, 62501, 62601, 63101, 63201, 63301, 63401, 63501},
                                id);
}

bool OnMap(int32_t theme, int32_t stage) {
  const StageState& s = GetStageState();
  return s.CurrentTheme == theme && s.CurrentStage == stage;
}

// trunc(value k x 40) of the skill at `level`; false (nothing to reload) without its record.
bool ReloadTicks(int32_t id, int32_t k, int32_t level, int32_t& ticks) {
  const SkillEntry* record = GetSkillTable().Find(id);
  if (record == nullptr) return false;
  // Multiplied as a double and then cut, so a value of 1.5 gives 60 ticks. When the record is
  // missing, ticks is left unwritten and callers must keep their old timer.
  ticks = TruncToInt(static_cast<double>(SkillValue(*record, k, level)) * kFramesPerSecond);
  return true;
}

// Lives for a single call and holds references only; the aura flags are valid just for that pass.
class TimerPass {
 public:
  TimerPass(MyStage& stage, MyInfoState& info, jObject_MyPlayer& player)
      : stage_(stage), info_(info), player_(player) {}

  // The order matters at the start: RunAura runs inside the visit of tab 0 but depends on auras in
  // tabs 2 and 11, which have not been visited by then, so their state is collected first.
  void Run() {
    ComputeAuraFlags();
    Visit(info_.Skills().skillTab0, {kTab0, kMusaTimed});
    Visit(info_.Skills().skillTab1, {kTab1});
    Visit(info_.Skills().skillTab2, {kTab2});
    Visit(info_.Skills().skillTab3, {kTab3});
    Visit(info_.Skills().skillTab11, {kTab11});
    Visit(info_.Skills().skillTab12, {kTab12});
    IconPass(kBuffBarDialogId, kBuffBarFirstCell, stage_.BuffBarsData().BuffTimes, true);
    IconPass(kSkillBuffBarDialogId, kSkillBuffBarFirstCell, stage_.BuffBarsData().SkillBuffTimes,
             false);
    Visit(info_.Skills().skillTab4, {kTab4});
    // Everything below stands still while the player is not transformed, including the plain
    // cooldowns of tabs 5 to 8.
    if (!IsTransformed(player_)) return;
    Visit(info_.Skills().skillTab5, {kTab5});
    Visit(info_.Skills().skillTab6, {kTab6});
    Visit(info_.Skills().skillTab7, {kMusaTimed});
    Visit(info_.Skills().skillTab8, {kTab8});
  }

 private:
  template <size_t N>
  static bool AnyOn(const std::array<SkillData, N>& list, bool (*pick)(int32_t)) {
    return std::any_of(list.begin(), list.end(),
                       [pick](const SkillData& s) { return s.on != 0 && pick(s.id); });
  }

  void ComputeAuraFlags() {
    basicAuraOn_ = AnyOn(info_.Skills().skillTab0, [](int32_t id) { return id == 3; });
    // The same ids that kTab2 reloads from value 2 and that IconReloadsFromValue2 lists. A new
    // area aura has to go into all three, or it would not hold back the run aura or would lose its
    // icon.
    areaAuraOn_ = AnyOn(info_.Skills().skillTab2, [](int32_t id) {
      return Listed({21104, 22104, 21204, 22204, 21304, 22304, 21404, 22404, 21504, 22504, 23204,
                     23304, 23504, 23104, 23404, 21604, 22604},
                    id);
    });
    // The same ids as the first list of IconReloadsFromValue1. Other skills of tab 11, such as
    // 51102, are timed as well but do not hold back the run aura.
    groupFiveAuraOn_ = AnyOn(info_.Skills().skillTab11, [](int32_t id) {
      return Listed({51101, 51201, 51301, 51401, 51501, 52101, 52201, 52301, 52401, 52501, 53201,
                     53301, 53501, 51601, 52601, 53101, 53401},
                    id);
    });
  }

  template <size_t N>
  void Visit(std::array<SkillData, N>& list, Rules rules) {
    for (SkillData& skill : list) {
      int32_t& cooldown = Cooldown(skill);
      // Runs for every entry of the tab, whatever its handling or on state. 3 becomes 2, 1 becomes
      // 0, and a negative value is brought back to 0.
      cooldown = cooldown > 1 ? cooldown - 1 : 0;
      switch (HandlingOf(rules, skill.id)) {
        case Handling::kNone:
          break;
        // Set again on every pass, so switching such a skill off elsewhere lasts only until the
        // next one.
        case Handling::kForcedOn:
          skill.on = 1;
          break;
        case Handling::kTimedWithIcons:
          Timed(skill, true);
          break;
        // On that stage the timer is not moved at all, so the skill keeps its remaining time.
        case Handling::kTimedOffFreeMap:
          if (!OnMap(1, 96)) Timed(skill, false);
          break;
        case Handling::kTimed:
          Timed(skill, false);
          break;
        case Handling::kPeriodic1:
          Periodic(skill, 1);
          break;
        case Handling::kPeriodic2:
          Periodic(skill, 2);
          break;
        case Handling::kRunAura:
          RunAura(skill);
          break;
      }
    }
  }

  // Counts the state timer down and switches the skill off on the pass that finds it at 0, not on
  // the one that brings it there: a timer of 2 goes to 1, then 0, and the third pass ends the
  // skill.
  void Timed(SkillData& skill, bool icons) {
    if (skill.on == 0) return;
    int32_t& timer = StateCooldown(skill);
    if (timer > 0) {
      --timer;
      return;
    }
    skill.on = 0;
    if (!icons) return;
    // The skill can have an icon on either bar, so both removals are called.
    RemoveSkillBuffIcon(stage_, skill.id);
    RemoveBuffIcon(stage_, skill.id);
  }

  // Never switches the skill off; it only restarts the timer. As the reload takes a pass of its
  // own, 80 ticks repeat every 81 passes.
  static void Periodic(SkillData& skill, int32_t k) {
    if (skill.on == 0) return;
    int32_t& timer = StateCooldown(skill);
    if (timer > 0) {
      --timer;
      return;
    }
    int32_t ticks = 0;
    // Without a record the timer stays at 0 and the reload is tried again on the next pass.
    if (ReloadTicks(skill.id, k, skill.level, ticks)) timer = ticks;
  }

  // Takes mp at the end of each period while the aura is on. Every condition that holds the aura
  // back returns before the timer is touched, so the aura pauses with its remaining time and stays
  // switched on.
  void RunAura(SkillData& skill) {
    const StageState& s = GetStageState();
    if (GetEventMapPort().IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) ||
        GetEventGamesPort().IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage))
      return;
    // Any of these auras suspends the run aura, so its mp cost is not taken while one of them is
    // on.
    if (basicAuraOn_ || areaAuraOn_ || groupFiveAuraOn_) return;
    if (!IsRunAuraPlace() || info_.GetPreviewItemKind() > 0 || stage_.Map().EventModeByte == 2 ||
        OnMap(1, 96) || player_.m_busy > 0)
      return;
    if (skill.on == 0) return;
    // Written only once the conditions above have passed and the skill is on; otherwise the shared
    // level keeps its last value.
    GetSkillsState().RunAuraLevel = skill.level;
    int32_t& timer = StateCooldown(skill);
    if (timer > 0) {
      // Time passes only while the player moves, so standing still costs no mp.
      if (player_.speed > 0.0f) --timer;
      return;
    }
    // Without its record the aura has neither a period nor a cost: it waits.
    const SkillEntry* record = GetSkillTable().Find(skill.id);
    if (record == nullptr) return;
    // Value 1 is the period in seconds and value 0 the mp cost. The timer is restarted before the
    // cost is taken, whether or not the aura survives the payment.
    timer = TruncToInt(static_cast<double>(SkillValue(*record, 1, skill.level)) * kFramesPerSecond);
    const int64_t cost = TruncToInt(SkillValue(*record, 0, skill.level));
    // Done in 64 bits so that the subtraction cannot overflow. The minimum below covers a negative
    // cost, which would raise mp past the 32-bit range.
    const int64_t left = static_cast<int64_t>(info_.Stats().mp) - cost;
    // Something must remain after paying: 50 mp with a cost of 20 leaves 30 and the aura stays on,
    // but 50 with a cost of 50 sets mp to 0 and switches it off.
    if (left > 0) {
      info_.Stats().mp = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
      return;
    }
    info_.Stats().mp = 0;
    skill.on = 0;
    RemoveSkillBuffIcon(stage_, skill.id);
    RemoveBuffIcon(stage_, skill.id);
    DimPassiveIcon(kRunAura);
  }

  // Slot n of the strip and entry n of the alpha array belong together, so the index found by
  // content id is used for both. Only the first match is dimmed, and without the dialog nothing
  // changes.
  void DimPassiveIcon(int32_t id) {
    const CGUIDialog* list = FindDialog(kSkillIconStripDialogId);
    if (list == nullptr) return;
    for (size_t n = 0; n < stage_.BuffBarsData().AreaBuffAlpha.size(); ++n) {
      const CGUISlot* slot = list->GetSlot(kPassiveIcons + static_cast<uint32_t>(n));
      if (slot == nullptr || slot->ContentId != id) continue;
      stage_.BuffBarsData().AreaBuffAlpha[n] = kRunAuraOffAlpha;
      return;
    }
  }

  // One pass over a buff bar's icons; icon i's counter is entry i + 1 of the bar's time array
  // (the bars keep their times one place on). A removal ends the pass for this frame.
  template <size_t N>
  void IconPass(uint32_t barId, uint32_t firstIcon, std::array<int32_t, N>& times, bool buffBar) {
    const CGUIDialog* bar = FindDialog(barId);
    // While the dialog cannot be found its times do not run at all.
    if (bar == nullptr) return;
    // The second test keeps i + 1 inside the array: with N entries at most N - 1 icons are looked
    // at, and entry 0 is never used.
    for (int32_t i = 0; i < bar->controls.GetSize() && static_cast<size_t>(i) + 1 < N; ++i) {
      const CGUISlot* icon = bar->GetSlot(firstIcon + static_cast<uint32_t>(i));
      if (icon == nullptr) continue;
      const int32_t id = icon->ContentId;
      // An icon whose id has no skill record is passed over with its counter unchanged, so this
      // pass never removes it.
      if (GetSkillTable().Find(id) == nullptr) continue;
      int32_t& counter = times[static_cast<size_t>(i) + 1];
      if (counter > 0) {
        --counter;
        continue;
      }
      if (KeptIcon(id)) continue;
      // Here 0 means that the icon does not reload and is to be removed.
      const int32_t k = IconReloadsFromValue2(id) ? 2 : IconReloadsFromValue1(id, buffBar) ? 1 : 0;
      if (k == 0) {
        if (buffBar)
          RemoveBuffIcon(stage_, id);
        else
          RemoveSkillBuffIcon(stage_, id);
        // Three icons that run out together therefore go over three frames, and icons after the
        // removed one miss one tick of their counters in that frame.
        return;
      }
      // The reload needs the level of the learned skill. If the skill is not found, the counter
      // stays at 0, the icon remains, and the next frame tries again.
      const SkillData* learned = info_.FindSkill(id);
      int32_t ticks = 0;
      if (learned != nullptr && ReloadTicks(id, k, learned->level, ticks)) counter = ticks;
    }
  }

  MyStage& stage_;
  MyInfoState& info_;
  jObject_MyPlayer& player_;
  bool basicAuraOn_ = false;
  bool areaAuraOn_ = false;
  bool groupFiveAuraOn_ = false;
};

}  // namespace

bool IsRunAuraPlace() {
  const StageState& s = GetStageState();
  const auto& places = GetSkillsSettings().runAuraPlaces;
  // Both ends of the stage range count. With no places configured the result is false, and the run
  // aura then never takes mp or runs its timer.
  return std::any_of(places.begin(), places.end(), [&s](const ThemeStages& p) {
    return p.theme == s.CurrentTheme && s.CurrentStage >= p.firstStage &&
           s.CurrentStage <= p.lastStage;
  });
}

// One call is one tick for every timer here, so it has to run once per frame: a second call in the
// same frame would make skills expire twice as fast.
void UpdateSkillTimers(MyStage& stage) {
  // The pass keeps references to the player and the info state, so both pointers must be checked
  // before it is built.
  if (stage.StageStarted == 0 || g_pProject == nullptr || g_pProject->loaded == 0 ||
      stage.LocalPlayer == nullptr || g_pMyInfoState == nullptr)
    return;
  TimerPass(stage, *g_pMyInfoState, *stage.LocalPlayer).Run();
}

}  // namespace vaelmoor
