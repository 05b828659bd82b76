/*
 * Keeps the quest windows' sprites in one process-owned array and maps file names to its entries.
 * One table drives both loading and lookup, so a new sprite needs only a row there, as long as its
 * slot is below kQuestSpriteCount.
 */
#include "ui/dialogs/quest_sprite_array.h"

#include <string>

#include "core/process_owned.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

// Slots are written out because they skip from 19 to 22; the row's position is not the index.
constexpr GuiSpriteFile kQuestFiles[] = {
    {0, u"img_Quest_Contents.spr"},
    {1, u"img_QuestGoal.spr"},
    {2, u"Dlg_Quest_Neo_RSide.spr"},
    {3, u"img_QuestCompleteMark.spr"},
    {4, u"btn_QuestNeo_Radio.spr"},
    {5, u"Dlg_Quest_Neo.spr"},
    {6, u"btn_ListBoxItem.spr"},
    {7, u"btn_NewQuestDlg_ProcessingQuest.spr"},
    {8, u"Btn_NewQuestDlg_CompleteQuest.spr"},
    {9, u"btn_NewQuestDlg_QuestList.spr"},
    {10, u"btn_NewQuestDlg_LetterQuest.spr"},
    {11, u"btn_NewQuestDlg_QuestCancel.spr"},
    {12, u"btn_LQuest_Accept.spr"},
    {13, u"btn_LQuest_Cancel.spr"},
    {14, u"btn_LQuest_Complete.spr"},
    {15, u"btn_DailyMissionRewardDlg_Open.spr"},
    {16, u"img_DailyMissionProgressInfo.spr"},
    {17, u"img_DailymissionRewardDlg_Slot.spr"},
    {18, u"img_Dailymission_NoticeBackGround.spr"},
    {19, u"img_Dailymission_NoticeString.spr"},
    {22, u"radio_LetterQuest_Auto.spr"},
};

}  // namespace

// The tag type gives this array a slot of its own.
std::array<jSprite, kQuestSpriteCount>& QuestSpriteArray() {
  return ProcessOwned<std::array<jSprite, kQuestSpriteCount>, struct QuestSpritesSlot>();
}

std::span<const GuiSpriteFile> QuestSpriteFiles() {
  return kQuestFiles;
}

// Compares the whole name, case included. The entry is returned whether or not LoadQuestSprites
// has filled it yet.
jSprite* QuestSprite(std::u16string_view file) {
  for (const GuiSpriteFile& row : kQuestFiles)
    if (file == row.file) return &QuestSpriteArray()[static_cast<size_t>(row.slot)];
  return nullptr;
}

void LoadQuestSprites() {
  for (const GuiSpriteFile& row : kQuestFiles)
    LoadUISpriteIntoPumped(QuestSpriteArray()[static_cast<size_t>(row.slot)], row.file);
}

}  // namespace vaelmoor
