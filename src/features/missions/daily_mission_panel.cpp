// The quest journal's daily-mission side panel: the three mission lines with their done marks.
#include <string>

#include "features/missions/daily_mission.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/quest_window_ids.h"
#include "resources/text_renderer.h"
#include "ui/dialogs/quest_sprite_array.h"

namespace vaelmoor {
namespace {

constexpr size_t kPanelBack = 2;
constexpr size_t kProgressMarks = 16;

}  // namespace

void DailyMission::DrawQuestPanel(int32_t dx, int32_t dy) {
  if (ShowPanel == 0) {
    CGUIDialog* journal = FindDialog(kQuestJournalDialogId);
    CGUIControl* button =
        journal != nullptr ? journal->GetControlById(kQuestJournalMissionRewardButton) : nullptr;
    if (button != nullptr && button->visible != 0) button->visible = 0;
    return;
  }
  QuestSpriteArray()[kPanelBack].DrawFrame(2, dx + 337, dy + 64);
  CTextRenderer* text = GetGuiServices().textRenderer;
  for (int32_t i = 0; i < 3; ++i) {
    if (text != nullptr)
      text->DrawText(dx + 376, dy + 170 + 37 * i, FormatMissionText(i, false), 0x10001, 1.0f,
                     0xFFFFFFFFu, 255, 0xFF000000u);
    QuestSpriteArray()[kProgressMarks].DrawFrame(MissionDone(i) != 0 ? 1 : 0, dx + 594,
                                                 dy + 163 + 37 * i);
  }
  // The journal's list has flushed its own rows already: the lines go out with the panel.
  if (text != nullptr) text->Flush();
}

}  // namespace vaelmoor
