/*
 * Performs two sorts of skill: marks, which toggle their icon on the skill strip, and timed buffs,
 * which start a cool-down and a duration, tell the server and show two icons. PerformPassiveOrBuff
 * sorts the id by the tables below and sends buffs through GroupFiveModePasses before TimedBuff.
 * The timers live in the skill's own state, reached through c.skill, and count in ticks.
 */
#include "skills/passive_marks_and_buffs.h"

#include <algorithm>
#include <array>

#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Turns the seconds of skill records into ticks: a coolDown of 30 becomes 1200.
constexpr double kTicksPerSecond = 40.0;

constexpr std::array<int32_t, 20> kPassiveMarks{1,     114,   40001, 21103, 21203, 21303, 21403,
                                                21503, 21603, 22103, 22203, 22303, 22403, 22503,
                                                22603, 23103, 23203, 23303, 23403, 23503};
constexpr std::array<int32_t, 20> kTimedBuffs{3,     103,   108,   21104, 21204, 21304, 21404,
                                              21504, 21604, 22104, 22204, 22304, 22404, 22504,
                                              22604, 23104, 23204, 23304, 23404, 23504};
// Buffs too, but kept apart from kTimedBuffs because they have their own notice texts, a mode test
// and, for the duration, another value row.
constexpr std::array<int32_t, 12> kLines51And52{51101, 51201, 51301, 51401, 51501, 51601,
                                                52101, 52201, 52301, 52401, 52501, 52601};
constexpr std::array<int32_t, 5> kLine53{53101, 53201, 53301, 53401, 53501};

template <size_t N>
bool In(const std::array<int32_t, N>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Looks through the strip's cells, last one included, and toggles the first that holds this skill.
// The toggle takes the cell's id, not the skill's. Without the panel or a matching cell nothing
// happens.
void PassiveMark(SkillCase& c) {
  CGUIDialog* panel = FindDialog(kSkillIconStripDialogId);
  if (panel == nullptr) return;
  for (uint32_t id = kSkillIconStripFirstCell; id <= kSkillIconStripLastDrawnCell; ++id) {
    const CGUISlot* slot = panel->GetSlot(id);
    if (slot == nullptr || slot->ContentId != c.id()) continue;
    ToggleSkillFromBar(c.stage, static_cast<int32_t>(id));
    return;
  }
}

// The notice shown when the character's state forbids the buff: 51101 gives 1015438, 53201 gives
// 1015439, and an id with no text of its own, such as 21104, gives 1090106.
int32_t CharStateText(int32_t id) {
  switch (id) {
    case 3:
      return 1090103;
    case 103:
      return 1090104;
    case 108:
      return 1090102;
    default:
      break;
  }
  if (In(kLines51And52, id)) return 1015438;
  if (In(kLine53, id)) return 1015439;
  return 1090106;
}

// The world width of the current map view; 0 without a map.
double WorldWidth() {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return 0.0;
  const Rect& world = g_pProject->GetMapView()->worldRect;
  return static_cast<double>(world.right) - static_cast<double>(world.left);
}

void TimedBuff(SkillCase& c) {
  jObject_MyPlayer& p = c.player;
  // A buff that is running is not restarted, so its timers cannot be refreshed by using the skill
  // again.
  if (BuffOn(c.skill) != 0) return;
  const uint8_t state = CharState(p);
  if (state == 2 || state == 9 || state == 25 || state == 28) {
    SkillNotice(CharStateText(c.id()), 0, 255, 0, 1000);
    return;
  }
  if (p.GetSkillStep() != 0 || p.GetActState() != 0 || p.m_nHitState != 0 ||
      p.GetLockState() != 0 || SkillActState(p) != 0)
    return;
  const double x = p.GetX();
  const double y = p.GetY();
  // Without a map WorldWidth is 0, no x passes both tests, and the buff is refused.
  if (!(y > 60.0) || !(x > 0.0) || !(x < WorldWidth())) return;
  // Set before the message below, which sends this flag.
  BuffOn(c.skill) = 1;
  Cooldown(c.skill) = CooldownTotal(c.skill) =
      TruncToInt(static_cast<double>(c.record.coolDown) * kTicksPerSecond);
  const int32_t row = In(kLines51And52, c.id()) || c.id() == 53201 ? 1 : 2;
  StateCooldown(c.skill) = BuffTicks(c.skill) =
      TruncToInt(static_cast<double>(c.Value(row)) * kTicksPerSecond);
  GetFieldServer().SendMsg118(static_cast<uint8_t>(c.tab), static_cast<uint8_t>(c.index),
                              static_cast<uint8_t>(c.info.GetSlotLevel(c.tab, c.index)),
                              RecordMaxTargets(c.record), BuffOn(c.skill), 0);
  if (SkillActState(p) == 0) {
    SkillActState(p) = 3;
    SetActionValue(p, 0);
    p.SetPendingAction(c.id(), c.level());
  }
  AddSkillBuffIcon(c.stage, c.id(), BuffTicks(c.skill));
  AddBuffIcon(c.stage, c.id(), BuffTicks(c.skill));
}

// Group 5 refuses its buffs in mode code 1 (texts by line).
bool GroupFiveModePasses(SkillCase& c) {
  const bool lines51And52 = In(kLines51And52, c.id());
  // Other ids pass without a look at the mode.
  if (!lines51And52 && !In(kLine53, c.id())) return true;
  if (static_cast<uint8_t>(c.player.GetModeCode()) != 1) return true;
  SkillNotice(lines51And52 ? 1015436 : 1015437, 255, 50, 50, 1000);
  return false;
}

}  // namespace

// True means the id belongs here, not that the skill took effect: a refused buff also gives true.
bool PerformPassiveOrBuff(SkillCase& c) {
  if (In(kPassiveMarks, c.id())) {
    PassiveMark(c);
    return true;
  }
  if (In(kTimedBuffs, c.id()) || In(kLines51And52, c.id()) || In(kLine53, c.id())) {
    if (GroupFiveModePasses(c)) TimedBuff(c);
    return true;
  }
  return false;
}

}  // namespace vaelmoor
