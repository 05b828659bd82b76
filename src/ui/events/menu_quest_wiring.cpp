/*
 * Registers three handlers in the GUI event table, once for each id in their kIds, and installs
 * two adapters as the ports of the quest tree and the skill windows.
 */
#include "ui/events/menu_quest_wiring.h"

#include "ui/events/gui_event_table.h"
#include "ui/events/level_quest_panel.h"
#include "ui/events/main_menu_case.h"
#include "ui/events/quest_tree_adapter.h"
#include "ui/events/single_answer_cases.h"
#include "ui/events/skill_windows_adapter.h"

namespace vaelmoor {

void InstallMenuQuestCases() {
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  // Static, like the other handlers and adapters here, so the object still exists when it is used
  // after this function has returned.
  static MainMenuCase main_menu;
  for (uint32_t id : MainMenuCase::kIds) cases.Register(id, main_menu);
  static SingleAnswerCases single_answers;
  for (uint32_t id : SingleAnswerCases::kIds) cases.Register(id, single_answers);
  static QuestTabsCase quest_tabs;
  for (uint32_t id : QuestTabsCase::kIds) cases.Register(id, quest_tabs);
  static QuestTreeAdapter quest_tree;
  SetQuestTreePort(&quest_tree);
  static SkillWindowsAdapter skill_windows;
  SetSkillWindowPort(&skill_windows);
}

}  // namespace vaelmoor
