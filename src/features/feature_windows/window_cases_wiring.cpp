/*
 * Connects the feature windows' buttons to their click handlers by entering each handler in the
 * GUI event table under every id it lists. The table then finds the handler from the id of the
 * clicked control. A new button of a listed window needs its id in that case's kIds, while a new
 * window needs a further pair of lines here.
 */
#include "features/feature_windows/window_cases_wiring.h"

#include "features/ad_raid/ad_raid_buttons_case.h"
#include "features/cw_att/cw_att_buttons_case.h"
#include "features/events/gt_join_buttons_case.h"
#include "features/events/tragr_join_case.h"
#include "features/infinity_dungeon/infinity_dungeon_case.h"
#include "features/link_buff/link_buff_tabs_case.h"
#include "features/quiz/kb_quiz_buttons_case.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

void InstallFeatureWindowCases() {
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  // Being static, the handler still exists when a click arrives after this function has returned.
  // One object serves all its ids, so any state it held would be shared between those buttons.
  static AdRaidButtonsCase ad_raid_buttons;
  for (uint32_t id : AdRaidButtonsCase::kIds) cases.Register(id, ad_raid_buttons);
  static CwAttButtonsCase cw_att_buttons;
  for (uint32_t id : CwAttButtonsCase::kIds) cases.Register(id, cw_att_buttons);
  static GtJoinButtonsCase gt_join_buttons;
  for (uint32_t id : GtJoinButtonsCase::kIds) cases.Register(id, gt_join_buttons);
  static TraGrJoinCase tragr_join;
  for (uint32_t id : TraGrJoinCase::kIds) cases.Register(id, tragr_join);
  static InfinityDungeonCase infinity_dungeon;
  for (uint32_t id : InfinityDungeonCase::kIds) cases.Register(id, infinity_dungeon);
  static KbQuizButtonsCase kb_quiz_buttons;
  for (uint32_t id : KbQuizButtonsCase::kIds) cases.Register(id, kb_quiz_buttons);
  static LinkBuffTabsCase link_buff_tabs;
  for (uint32_t id : LinkBuffTabsCase::kIds) cases.Register(id, link_buff_tabs);
}

}  // namespace vaelmoor
