// The quest alarm list is the available-quest panel's list box.
#include "ui/dialogs/quest_alarm_list_adapter.h"

#include <gtest/gtest.h>

#include "core/quest_alarm_list_port.h"
#include "gui/gui_list_box.h"
#include "gui/gui_state.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

TEST(QuestAlarmListAdapter, ItemsGoIntoListBox16056OfThePanel) {
  ResetGuiState();
  ResetUiState();
  GetGuiEventTable().Clear();
  InstallUi();
  QuestAlarmListPort& list = GetQuestAlarmListPort();
  EXPECT_FALSE(list.ListExists()) << "before the panel is built";
  // With no panel built there is no list box to take the row, so the call returns 0 and the text
  // is dropped. The item count of 1 further down shows that "lost" was not kept for later.
  EXPECT_EQ(list.AddItem(u"lost", 1), 0);
  BuildQuestCallDialog();
  GetNpcQuestDialogs().QuestCallDialog.width = 180;
  ASSERT_TRUE(list.ListExists());
  EXPECT_EQ(list.DialogWidth(), 180);
  list.AddItem(u"[Quest] Wolves", 0xFF00FFFFu);
  // The cast turns a missing control, or one of another class, into null, so the assertion below
  // stops the test before any item is read.
  const auto* box = dynamic_cast<const CGUIListBox*>(
      GetNpcQuestDialogs().QuestCallDialog.GetControlById(kQuestCallList));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(box->GetItem(0)->text), u"[Quest] Wolves");
  EXPECT_EQ(box->GetItem(0)->colour, 0xFF00FFFFu);
  GetGuiEventTable().Clear();
  ResetUiState();
  ResetGuiState();
  SetQuestAlarmListPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor
