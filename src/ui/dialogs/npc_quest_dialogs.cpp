/*
 * Builds the windows for NPC talk and quests inside the one set GetNpcQuestDialogs returns. A
 * builder calls Begin for the id, background and size, places the window, adds its controls and
 * calls Finish, which refreshes it and appends it to the GUI manager's list. The order of the
 * builders matters: the journal is registered by BuildQuestDialog, and the reward window takes its
 * place from the NPC window. The call panels and the timer windows look the minimap up instead and
 * have a fallback place when it is absent.
 */
#include "ui/dialogs/npc_quest_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/minimap_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/dialogs/quest_tree_filling.h"

namespace vaelmoor {
namespace {

// The common first steps: callback, id, background and its frame-0 size.
void Begin(CGUIDialog& d, uint32_t id, jSprite* background) {
  // The size has to be set here first, since the builders derive window and control places from
  // d.width and d.height.
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background;
  d.width = GuiFrameWidth(background, 0);
  d.height = GuiFrameHeight(background, 0);
}

// The list receives the dialog's address, so the dialog must stay where it is while registered.
// Later entries are drawn above earlier ones, which makes the order of Finish calls the stacking
// order.
void Finish(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// The button starts 30 pixels left of the background's right edge: 270 on a 300-pixel image. Id 1
// is the default; the run ranking passes its own.
void AddClose(CGUIDialog& d, uint32_t id = 1) {
  d.AddButton(id, GuiFrameWidth(d.sprite, 0) - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
}

// A control is looked up by id and type together. If it was never added, the call does nothing,
// and the same holds for Resize and Widen.
void Hide(CGUIDialog& d, uint32_t id, uint32_t type) {
  if (CGUIControl* c = d.GetControl(id, type)) c->visible = 0;
}
void Resize(CGUIDialog& d, uint32_t id, uint32_t type, int32_t w, int32_t h) {
  if (CGUIControl* c = d.GetControl(id, type)) c->SetSize(w, h);
}
// Writes the width alone and leaves the height as it was, while Resize sets both through SetSize.
void Widen(CGUIDialog& d, uint32_t id, int32_t w) {
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->width = w;
}

// The four reward slots of a reward area.
void AddRewardSlots(CGUIDialog& d, const int32_t (&places)[4][2]) {
  // The slots get the ids 432 to 435 in the order of the places. The NPC window and the reward
  // window both use these ids, so a slot is identified by its dialog and id together.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddSlot(432 + k, places[k][0], places[k][1], 0, 32, 32, 1, nullptr);
}

// The tree settings both quest trees share, then an empty tree.
void SetUpTree(CGUIListBoxTree* tree) {
  // The pointer is still null when the tree could not be added; the window is then built without
  // it.
  if (tree == nullptr) return;
  tree->scrollBarWidth = 16;
  tree->border = 1;
  tree->inset = 2;
  tree->margin = 5;
  tree->RemoveAllItems();
  tree->ClearAllCategories();
}

// Below the minimap: its place plus its size, or the screen's top-left without a minimap.
void PlaceBelowMinimap(CGUIDialog& d) {
  // Lines up the right edges, using the minimap dialog's own place and size. A minimap at x 1000
  // and 200 wide puts a 150-pixel window at 1050, so both end at 1200. The caller's width must
  // already be set.
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  d.x = minimap != nullptr ? minimap->x + minimap->width - d.width : 0;
  d.y = minimap != nullptr ? minimap->y + minimap->height : 0;
  d.UpdateRect();
}

}  // namespace

// Has to give the same set on each call: BuildQuestDialog finishes the journal that another
// builder filled, and the reward window reads the NPC window's place.
NpcQuestDialogs& GetNpcQuestDialogs() {
  return ProcessOwned<NpcQuestDialogs>();
}

void PlaceQuestCallPanel(CGUIDialog& panel) {
  const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
  panel.x = GetScreenWidth() - panel.width;
  // Measures the image of the current frame, not the dialog's height field, so after a change of
  // frameIndex the panel must be placed again. The minimap's own y is not added, which fits a
  // minimap at the top of the screen.
  panel.y = minimap != nullptr ? GuiFrameHeight(minimap->sprite, minimap->frameIndex) : 0;
  panel.UpdateRect();
}

// Window state: QuestTalkState in ui/events/quest_talk_state.h, through GetQuestTalkState().
void BuildNpcSayDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().NpcSayDialog;
  Begin(d, kNpcDialogId, GuiSprite(u"Dialog_NPCSay.spr"));
  d.captionHeight = 20;
  d.x = GetScreenWidth() / 2 - d.width / 2;
  // Centred, then raised by 50 pixels: a window 400 high on a 768-pixel screen gets y 134.
  // BuildQuestRewardDialog reads this place later.
  d.y = GetScreenHeight() / 2 - d.height / 2 - 50;
  d.UpdateRect();
  AddClose(d);
  d.AddStatic(kNpcSayPortrait, 60, 225, nullptr, 0, 1, nullptr);
  d.AddStatic(kNpcNameStaticId, 60, 235, nullptr, 0, 1, nullptr);
  d.AddStatic(kNpcSayRewards, 40, 308, nullptr, 0, 1, nullptr);
  Resize(d, kNpcSayRewards, kGuiStatic, 160, 24);
  d.AddStatic(kNpcSayTimeLimit, 130, 277, nullptr, 0, 1, nullptr);
  Resize(d, kNpcSayTimeLimit, kGuiStatic, 100, 20);
  // Two rows of two, 41 pixels apart each way; with 32-pixel slots that leaves a gap of 9.
  AddRewardSlots(d, {{24, 219}, {65, 219}, {24, 260}, {65, 260}});
  d.AddButton(kNpcSayByeButton, 409, 305, GuiSprite(u"btn_npcsay_close.spr"), 0, 1, nullptr);
  if (CGUIControl* c = d.GetControl(kNpcSayByeButton, kGuiButton)) c->visible = 1;
  d.AddButton(kNpcSayCompleteButton, 252, 301, GuiSprite(u"btn_QuestComplete.spr"), 0, 1, nullptr);
  Hide(d, kNpcSayCompleteButton, kGuiButton);
  d.AddStatic(kNpcTextStaticId, 140, 45, nullptr, 0, 1, nullptr);
  // The text starts at 140, so subtracting 170 leaves a margin of 30 pixels on the right.
  Widen(d, kNpcTextStaticId, d.width - 170);
  Finish(d);
  PumpOneMessage();
}

// Window state: QuestWindowState in ui/dialogs/quest_window_state.h, through GetQuestWindowState().
void BuildQuestJournalDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().QuestJournalDialog;
  Begin(d, kQuestJournalDialogId, QuestSprite(u"Dlg_Quest_Neo.spr"));
  d.captionHeight = 20;
  d.x = 140;
  d.y = 160;
  d.UpdateRect();
  const int32_t w = d.width;
  AddClose(d);
  struct Tab {
    uint32_t id;
    int32_t x;
    const char16_t* file;
  };
  static constexpr Tab kTabs[] = {
      {kQuestJournalListTab, 10, u"btn_NewQuestDlg_QuestList.spr"},
      {kQuestJournalUnderWayTab, 86, u"btn_NewQuestDlg_ProcessingQuest.spr"},
      {kQuestJournalCompletedTab, 162, u"Btn_NewQuestDlg_CompleteQuest.spr"},
      {kQuestJournalLetterTab, 238, u"btn_NewQuestDlg_LetterQuest.spr"}};
  // The four tabs form radio group 4 and stand 76 pixels apart. The under-way tab is created
  // checked, but the end of this function moves the mark to the list tab.
  for (const Tab& t : kTabs)
    d.AddRadioButton(t.id, 4, t.x, 32, QuestSprite(t.file), 0, 1,
                     t.id == kQuestJournalUnderWayTab ? 1 : 0, nullptr);
  d.AddButton(kQuestJournalGiveUpButton, 295, 417, QuestSprite(u"btn_NewQuestDlg_QuestCancel.spr"),
              0, 0, nullptr);
  d.AddStatic(kQuestJournalDescription, 360, 150, nullptr, 0, 1, nullptr);
  Resize(d, kQuestJournalDescription, kGuiStatic, 285, 100);
  d.AddStatic(kQuestJournalTitle, 350, 82, nullptr, 0, 1, nullptr);
  d.AddCheckBox(kQuestJournalFilterCheck, 523, 38, QuestSprite(u"btn_QuestNeo_Radio.spr"), 0, 1, 1,
                nullptr);
  d.AddCheckBox(kQuestJournalOptionCheck, 378, 425, QuestSprite(u"btn_QuestNeo_Radio.spr"), 0, 1, 1,
                nullptr);
  Hide(d, kQuestJournalOptionCheck, kGuiCheckBox);
  d.AddStatic(kQuestJournalHeading, 335, 132, nullptr, 0, 1, nullptr);
  Widen(d, kQuestJournalHeading, w - 36);
  d.AddStatic(kQuestJournalInfo, 335, 175, nullptr, 0, 1, nullptr);
  Widen(d, kQuestJournalInfo, w - 36);
  d.AddStatic(kQuestJournalMoney, 335, 220, nullptr, 0, 1, nullptr);
  Widen(d, kQuestJournalMoney, w / 2 - 36);
  d.AddStatic(kQuestJournalGoals, 335, 220, nullptr, 0, 1, nullptr);
  Widen(d, kQuestJournalGoals, w - 36);
  d.AddStatic(kQuestJournalHint, 335, 220, nullptr, 0, 1, nullptr);
  Widen(d, kQuestJournalHint, w - 36);
  static constexpr const char16_t* kLetterButtons[] = {
      u"btn_LQuest_Accept.spr", u"btn_LQuest_Cancel.spr", u"btn_LQuest_Complete.spr"};
  // The ids run on from kQuestJournalAcceptButton in the order of kLetterButtons: accept, cancel,
  // complete. Changing the order of the ids or the files alone would put the wrong image on a
  // button. All three share one spot and start hidden.
  for (uint32_t k = 0; k < 3; ++k) {
    d.AddButton(kQuestJournalAcceptButton + k, 306, 422, QuestSprite(kLetterButtons[k]), 0, 0,
                nullptr);
    Hide(d, kQuestJournalAcceptButton + k, kGuiButton);
  }
  CGUIListBoxTree* tree = nullptr;
  d.AddListBoxTree(kQuestJournalTree, 17, 69, 319, 22, 15, &tree);
  SetUpTree(tree);
  // The cells start at 481, 523, 565 and 607; a step of 42 leaves 7 pixels between the 35-pixel
  // cells.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddSlot(kQuestJournalRewardCell1 + k, 481 + 42 * static_cast<int32_t>(k), 350, 0, 35, 35, 1,
              nullptr);
  d.AddButton(kQuestJournalMissionRewardButton, 466, 376,
              QuestSprite(u"btn_DailyMissionRewardDlg_Open.spr"), 0, 1, nullptr);
  Hide(d, kQuestJournalMissionRewardButton, kGuiButton);
  // The under-way tab is cleared first, so that the list tab ends as the one marked.
  if (CGUIRadioButton* r = d.GetRadioButton(kQuestJournalUnderWayTab)) r->SetChecked(0, 1, 0);
  if (CGUIRadioButton* r = d.GetRadioButton(kQuestJournalListTab)) r->SetChecked(1, 1, 0);
}

// Window state: QuestWindowState in ui/dialogs/quest_window_state.h, through GetQuestWindowState().
void BuildQuestDialog() {
  // BuildQuestJournalDialog has to run before this, because the last step here finishes the
  // journal with whatever controls it then holds.
  NpcQuestDialogs& all = GetNpcQuestDialogs();
  CGUIDialog& d = all.QuestDialog;
  Begin(d, kQuestDialogId, GuiSprite(u"Dialog_quest_new.spr"));
  d.captionHeight = 20;
  d.x = 340;
  d.y = 160;
  d.UpdateRect();
  const int32_t w = d.width;
  AddClose(d);
  // Group 4 again, here 55 pixels apart on screen: available at 9, under way at 64, completed at
  // 119, level at 174. The under-way tab starts checked.
  d.AddRadioButton(kQuestLevelTab, 4, 174, 34, GuiSprite(u"radio_4d.spr"), 0, 1, 0, nullptr);
  d.AddRadioButton(kQuestAvailableTab, 4, 9, 34, GuiSprite(u"radio_4c.spr"), 0, 1, 0, nullptr);
  d.AddRadioButton(kQuestUnderWayTab, 4, 64, 34, GuiSprite(u"radio_4a.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kQuestCompletedTab, 4, 119, 34, GuiSprite(u"radio_4b.spr"), 0, 1, 0, nullptr);
  d.AddButton(kQuestGiveUpButton, 95, 347, GuiSprite(u"btn_QuestCancel.spr"), 0, 0, nullptr);
  d.AddStatic(kQuestDescription, 18, 210, nullptr, 0, 1, nullptr);
  Resize(d, kQuestDescription, kGuiStatic, 215, 100);
  // Five titles with consecutive ids lie on the same spot. Starting at 18 and w - 36 wide, they
  // keep 18 pixels free on both sides.
  for (uint32_t k = 0; k < 5; ++k) {
    d.AddStatic(kQuestLevelTitle + k, 18, 125, nullptr, 0, 1, nullptr);
    Widen(d, kQuestLevelTitle + k, w - 36);
  }
  // Accept and cancel take the very place of the give-up button and start hidden, which leaves
  // give-up as the one showing there. Code that shows one of the three has to hide the others.
  d.AddButton(kQuestLevelAcceptButton, 95, 347, GuiSprite(u"btn_quest_accept.spr"), 0, 0, nullptr);
  Hide(d, kQuestLevelAcceptButton, kGuiButton);
  d.AddButton(kQuestLevelCancelButton, 95, 347, GuiSprite(u"btn_quest_cancel.spr"), 0, 0, nullptr);
  Hide(d, kQuestLevelCancelButton, kGuiButton);
  d.AddButton(kQuestLevelCompleteButton, 30, 350, GuiSprite(u"btn_quest_complete.spr"), 0, 0,
              nullptr);
  Hide(d, kQuestLevelCompleteButton, kGuiButton);
  CGUIListBoxTree* tree = nullptr;
  d.AddListBoxTree(kQuestTree, 14, 70, 216, 22, 6, &tree);
  // SetUpTree clears all categories, so it must run before InitQuestTreeCategories; the other way
  // round the new nodes would be lost.
  SetUpTree(tree);
  // Tab 3 (completed) gets no category nodes at build.
  for (uint32_t group = 0; group < 3; ++group) InitQuestTreeCategories(group);
  Finish(d);
  // The journal is finished here, after the quest window: it is drawn above it.
  Finish(all.QuestJournalDialog);
}

void BuildQuestCallDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().QuestCallDialog;
  Begin(d, kQuestCallDialogId, GuiSprite(u"Dialog_quest_call_open.spr"));
  d.captionHeight = 20;
  const int32_t bw = d.width;
  const int32_t bh = d.height;
  PlaceQuestCallPanel(d);
  // The panel ends at the right screen edge, so on a 1280-pixel screen this button starts at x
  // 1262. The closed tab's open button uses the same offsets and lands on the same spot, whatever
  // the two widths are.
  d.AddButton(kQuestCallCollapseButton, bw - 18, 5, GuiSprite(u"btn_minimap_minus.spr"), 0, 1,
              nullptr);
  if (CGUIControl* c = d.GetControl(kQuestCallCollapseButton, kGuiButton)) c->visible = 1;
  CGUIListBox* list = nullptr;
  // If the list cannot be added, its settings are skipped and the panel is still registered, with
  // just its button.
  if (d.AddListBox(kQuestCallList, 1, 24, bw - 3, bh - 23, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 17;
    list->rowHeight = 16;
    list->margin = 4;
    list->textOffsetY = 4;
    list->visible = 1;
  }
  Finish(d);
}

void BuildQuestCallClosedDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().QuestCallClosedDialog;
  Begin(d, kQuestCallClosedDialogId, GuiSprite(u"Dialog_quest_call_close.spr"));
  d.captionHeight = 20;
  // Shares the placing function with the open panel, so that both forms keep the same top and
  // right edge.
  PlaceQuestCallPanel(d);
  d.AddButton(kQuestCallOpenButton, d.width - 18, 5, GuiSprite(u"btn_minimap_plus.spr"), 0, 1,
              nullptr);
  Finish(d);
}

void BuildRunTimeDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().RunTimeDialog;
  Begin(d, kRunTimeDialogId, GuiSprite(u"dialog_RunTime.spr"));
  // The quest time window is placed by the same function, so both timers share the top and right
  // edge when built against the same minimap.
  PlaceBelowMinimap(d);
  d.AddStatic(kRunTimeTimer, 30, 30, nullptr, 0, 1, nullptr);
  Finish(d);
}

void BuildRunListDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().RunListDialog;
  Begin(d, kRunListDialogId, GuiSprite(u"Dialog_RunList.spr"));
  d.captionHeight = 20;
  d.x = 250;
  d.y = 150;
  d.UpdateRect();
  // The lower button is added with this same id, so a handler that looks at the id cannot tell the
  // two apart.
  AddClose(d, kRunListCloseButton);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kRunListRows, 62, 92, 184, 232, 2, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 16;
    list->margin = 10;
    list->rowHeight = 23;
    list->textOffsetY = 4;
    // The rows start hidden, unlike the quest call list, so they have to be made visible before
    // they can appear.
    list->visible = 0;
    list->SetColumnWidth(0, 82);
    list->SetColumnWidth(1, 120);
  }
  d.AddButton(kRunListCloseButton, 70, 341, GuiSprite(u"Btn_Notify_Send.spr"), 0, 0, nullptr);
  Finish(d);
}

void BuildQuestTimeDialog() {
  CGUIDialog& d = GetNpcQuestDialogs().QuestTimeDialog;
  Begin(d, kQuestTimeDialogId, GuiSprite(u"Dialog_QuestTime.spr"));
  PlaceBelowMinimap(d);
  d.AddStatic(kQuestTimeTimer, 30, 30, nullptr, 0, 1, nullptr);
  Finish(d);
}

void BuildQuestRewardDialog() {
  NpcQuestDialogs& all = GetNpcQuestDialogs();
  CGUIDialog& d = all.QuestRewardDialog;
  Begin(d, kQuestRewardDialogId, GuiSprite(u"Dialog_QuestReward.spr"));
  // Hangs directly below the NPC window with the same left edge, so BuildNpcSayDialog has to run
  // first. With that window at y 134 and 400 high, this one gets y 534. The place is copied once
  // and does not follow later moves.
  d.x = all.NpcSayDialog.x;
  d.y = all.NpcSayDialog.y + all.NpcSayDialog.height;
  d.UpdateRect();
  d.AddStatic(kNpcSayRewards, 52, 25, nullptr, 0, 1, nullptr);
  Resize(d, kNpcSayRewards, kGuiStatic, 160, 24);
  AddRewardSlots(d, {{53, 61}, {94, 61}, {136, 61}, {178, 61}});
  // This id, kNpcSayRewards and the slot ids also exist in the NPC window; a lookup must go
  // through the right dialog.
  d.AddButton(kNpcSayCompleteButton, 106, 111, GuiSprite(u"btn_QuestComplete.spr"), 0, 1, nullptr);
  Finish(d);
}

}  // namespace vaelmoor
