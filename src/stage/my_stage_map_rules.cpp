// Where players may fight each other and walk during a guild war, and the small map tests.

#include "core/id_bands.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/event_map_port.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war_maps.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// An effect slot in this state forbids fights on the map; CanAttackPlayer tests both slots against
// it.
constexpr int32_t kEffectStateNoFights = 13;
constexpr uint32_t kWarMoveHoldMs = 10000;

void PlainNotice(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// A stage number counts only together with its theme: stage 2 is exempt under theme 12 but not
// under theme 1. Rule 2 is written as an exclusion, so it answers true for any theme other than
// 10. A rule other than 1 or 2 exempts nothing.
bool IsWarExemptStage(int32_t rule, int32_t theme, int32_t stage) {
  if (rule == 1) {
    if (theme == 1)
      return stage == 41 || stage == 42 || stage == 43 || stage == 50 || stage == 51 ||
             stage == 52 || stage == 90;
    if (theme == 10) return InBand(stage, 60, 63);
    return (theme == 12 && stage == 2) || (theme == 16 && stage == 40);
  }
  if (rule == 2) return !(theme == 10 && InBand(stage, 31, 37));
  return false;
}

// The first test that applies decides, so the order of the tests is part of the rule. Moving one
// changes which maps win when two conditions hold together.
bool CanAttackPlayer(const MyStage& stage, std::u16string_view name) {
  const StageState& state = GetStageState();
  const int32_t t = state.CurrentTheme, s = state.CurrentStage;
  // These maps allow fights before any war state or stage effect is looked at, so neither can
  // close them.
  if ((t == 10 && (InBand(s, 21, 28) || InBand(s, 63, 68))) || (t == 110 && InBand(s, 63, 68)) ||
      (t == 15 && InBand(s, 21, 28)))
    return true;
  EventMapPort& events = GetEventMapPort();
  if (events.ChaosWarRunsHere(1) || events.ChaosWarRunsHere(2)) return true;
  // This state settles the answer and nothing below it is reached, the stage effects included. A
  // named player must be on the war list; while there is no my-info state, a named player is
  // refused.
  if (GuildWarState == 2) {
    if (IsWarExemptStage(1, t, s)) return false;
    if (name.empty()) return true;
    return g_pMyInfoState != nullptr && g_pMyInfoState->IsNameInWarList(name);
  }
  if (stage.WarMaps().StageEffectA.State == kEffectStateNoFights ||
      stage.WarMaps().StageEffectB.State == kEffectStateNoFights)
    return false;
  // Exempt under rule 2 means no fighting here, so only the war field stays open. Theme 103, stage
  // 12 is refused in phase 2, although the next line would allow it in phase 1.
  if (state.GuildWarPhase >= 2) return !IsWarExemptStage(2, t, s);
  if (t == 103 && InBand(s, 11, 15)) return true;
  return events.EventRoundAllowsFights();
}

// Outside the war phases every move is allowed. From phase 2 on, a move must pass two separate
// checks: the phase gates for one guild, then the waiting time for the owner of effect A.
bool CanEnterStage(const MyStage& my_stage, int32_t theme, int32_t stage) {
  const StageState& state = GetStageState();
  if (state.GuildWarPhase < 2) return true;
  const int32_t here = state.CurrentStage;
  if (state.GuildWarGuildA == my_stage.WarMaps().PlayerGuildId && state.CurrentTheme == 10) {
    int32_t refusal = 0;
    if (theme == 10) {
      // The phase opens the way step by step: in phase 5 the move from 31 to 32 is refused, in
      // phase 10 it passes, and 32 to 37 waits for phase 20. The two refusals after these do not
      // depend on the phase. No move matches two lines, so no refusal overwrites another.
      if (here == 31 && stage == 32 && state.GuildWarPhase < 10) refusal = 1100035;
      if (here == 32 && stage == 37 && state.GuildWarPhase < 20) refusal = 1100036;
      if (here == 32 && (stage == 33 || stage == 34 || stage == 38)) refusal = 1060010;
      if ((here == 33 || here == 34) && stage == 32) refusal = 1060010;
    }
    if (refusal != 0) {
      PlainNotice(refusal);
      return false;
    }
  }
  // The hold works in both directions between 32 and 37 and counts from the map entry: entered at
  // tick 5000, the move is refused at 12000 and allowed from 15000.
  if (my_stage.WarMaps().StageEffectA.OwnerId == MyCharacterId && state.CurrentTheme == 10 &&
      theme == 10 && ((here == 32 && stage == 37) || (here == 37 && stage == 32)) &&
      TickCount() - my_stage.WarMaps().MapEntryTime < kWarMoveHoldMs) {
    MainNoticeLines.AddLine(StringText(1060064), 255, 255, 255, 1000);
    return false;
  }
  return true;
}

bool ShowsMonsterNameTags() {
  const int32_t t = GetStageState().CurrentTheme, s = GetStageState().CurrentStage;
  if ((t == 10 || t == 15) && InBand(s, 21, 99)) return false;
  if (t == 23 && InBand(s, 16, 18)) return false;
  if (t == 35 && InBand(s, 1, 4)) return false;
  // Themes above 100 show no tags, whatever the stage.
  return t <= 100;
}

}  // namespace vaelmoor
