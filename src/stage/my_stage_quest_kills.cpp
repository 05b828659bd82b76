/*
 * Turns two quest records of the field server into notices and quest window changes. For a kill it
 * reads the character's quest progress without changing it, so the notice shows the count the
 * quest data holds at that moment; the stage's hunt counter is the one number it raises itself.
 * For a quest mark it stores the record in shared quest variables, then refills the progress list
 * and switches the window's buttons.
 */
#include "stage/my_stage_quest_kills.h"

#include <string>

#include "field/world_messages.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/quest_script_port.h"
#include "gui/quest_window_ids.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "scripting/quest_progress.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The kind is four bytes at offset 12, so 16 bytes are the least that can be read.
constexpr size_t kKillRecordBytes = 16;
constexpr size_t kQuestMarkBytes = 24;

// Does nothing when the window or the button is not found.
void ShowQuestButton(uint32_t id, bool shown) {
  CGUIDialog* window = FindDialog(kQuestJournalDialogId);
  if (CGUIControl* button = window != nullptr ? window->GetControlById(id) : nullptr)
    button->visible = shown ? 1 : 0;
}

}  // namespace

void ShowQuestKillNotice(int32_t questId, int32_t count) {
  QuestScriptPort& scripts = GetQuestScriptPort();
  const std::u16string name = scripts.QuestName(questId);
  // Example: count 3 of 10 formats the text with 7 left, and count 10 takes the finished text.
  // Without a script value the need is 0, so a count of 1 is above it and no line appears.
  const int32_t needed = scripts.QuestInteger("getkillMonsterCount", questId, 0);
  // The string table's texts go through the checked formatter: a text that does not take one
  // integer shows without it.
  const std::u16string progress = count == needed ? std::u16string(StringText(1010135))
                                                  : FormatW(StringText(1032205), needed - count);
  if (name.empty() || count > needed) return;
  MainNoticeLines.AddLine(FormatW(u"%s %d / %d (%s)", name, count, needed, progress), 50, 255, 50,
                          1000);
}

void OnQuestMonsterKilled(MyStage& stage, const uint8_t* record, size_t size) {
  if (record == nullptr || size < kKillRecordBytes) return;
  const auto kind = static_cast<int32_t>(GetLe32(record + 12));
  if (g_pMyInfoState != nullptr) {
    for (const auto& [questId, quest] : g_pMyInfoState->Quests().m_QuestData) {
      // State 1 is the state of a quest under way; others are passed over.
      if (quest.state != 1) continue;
      const auto kills = quest.killMonster.find(kind);
      if (kills != quest.killMonster.end()) ShowQuestKillNotice(questId, kills->second);
    }
  }
  HuntCounterRecord& hunt = stage.Combat().HuntCounter;
  // With a goal of 30 the count goes from 29 to 30 and then stays. This runs even without own
  // character data.
  if (hunt.shown != 0 && hunt.typeId == kind && hunt.count < hunt.goal) ++hunt.count;
}

void OnQuestMark(MyStage&, const uint8_t* record, size_t size) {
  if (record == nullptr || size < kQuestMarkBytes) return;
  LetterQuestState = record[20];
  CurrentLetterQuest = GetLe32(record + 12);
  QuestMarkValue = GetLe32(record + 16);
  // Kind 1 leaves the complete button as it was, and kinds other than 1 and 2 touch no button.
  if (LetterQuestState == 1) {
    FillQuestProgressList();
    ShowQuestButton(kQuestJournalAcceptButton, false);
    ShowQuestButton(kQuestJournalRefuseButton, true);
  } else if (LetterQuestState == 2) {
    FillQuestProgressList();
    ShowQuestButton(kQuestJournalAcceptButton, false);
    ShowQuestButton(kQuestJournalRefuseButton, false);
    ShowQuestButton(kQuestJournalCompleteButton, true);
  }
  if (record[21] == 3) FillQuestProgressList();
}

}  // namespace vaelmoor
