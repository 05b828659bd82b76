/*
 * Passes quest alarm lines to the list box, which is looked up anew on every call.
 */
#include "ui/dialogs/quest_alarm_list_adapter.h"

#include <string>

#include "gui/gui_list_box.h"
#include "ui/dialogs/npc_quest_dialogs.h"

namespace vaelmoor {
namespace {

// Null when the control is missing or is not a list box.
CGUIListBox* AlarmList() {
  return dynamic_cast<CGUIListBox*>(
      GetNpcQuestDialogs().QuestCallDialog.GetControlById(kQuestCallList));
}

}  // namespace

bool QuestAlarmListAdapter::ListExists() {
  return AlarmList() != nullptr;
}

int32_t QuestAlarmListAdapter::DialogWidth() {
  return GetNpcQuestDialogs().QuestCallDialog.width;
}

int QuestAlarmListAdapter::AddItem(std::u16string_view text, uint32_t colour) {
  CGUIListBox* list = AlarmList();
  if (list == nullptr) return 0;
  // The view may lack a terminating null, which c_str() supplies.
  const std::u16string line(text);
  return static_cast<int>(list->AddItem(line.c_str(), colour, 0));
}

}  // namespace vaelmoor
