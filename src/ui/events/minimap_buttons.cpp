/*
 * Handles the minimap's tabs and name menus, mostly by opening, hiding or switching other windows.
 * The NPC search and guild buttons first test the current map and show a notice where they are
 * barred. The quest helper tab remembers in the UI state which window it hid, and the two name
 * menu handlers have the stage take the selected name before they use it.
 */
#include "ui/events/minimap_buttons.h"

#include <cstdint>
#include <string>

#include "gui/feature_window_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "objects/event_map_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_request_controls.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/ui_state.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWhisperTab = 3;

bool OnMonsterWhisperMapHere() {
  SceneEventStatePort& events = GetSceneEventStatePort();
  return events.IsWhisperOfMonsterMap() || OnWhisperOfMonsterBattleMap();
}

void RefuseOnThisMap() {
  AddTextNotice(1010141, 255, 0, 0, 1600);
}

bool QuestPanelShown(const CGUIDialog* d) {
  return d != nullptr && d->visible != 0;
}

}  // namespace

void OnMinimapNpcSearchTab() {
  if (GetStageState().CurrentTheme == 102 || OnMonsterWhisperMapHere() ||
      GetFeatureWindowPort().IsTraGrMap())
    return RefuseOnThisMap();
  if (g_pMyStage != nullptr) ToggleNpcSearchWindow(*g_pMyStage);
}

void OnMinimapQuestHelperTab() {
  UiState& ui = GetUiState();
  CGUIDialog* open = FindDialog(kQuestCallDialogId);
  CGUIDialog* closed = FindDialog(kQuestCallClosedDialogId);
  // A set flag makes this press a restore: kind 1 brings back the open window and kind 2 the
  // closed one. Any other kind shows nothing, but the flag is still cleared.
  if (ui.QuestHelperHidden != 0) {
    CGUIDialog* back = ui.QuestHelperDialogKind == 1   ? open
                       : ui.QuestHelperDialogKind == 2 ? closed
                                                       : nullptr;
    if (back != nullptr) back->SetVisible(1);
    ui.QuestHelperHidden = 0;
    return;
  }
  if (QuestPanelShown(open)) {
    open->SetVisible(0);
    ui.QuestHelperDialogKind = 1;
  }
  // Tested after the open window, so if both are shown both are hidden and kind 2 is remembered.
  // With neither shown the kind keeps its earlier value.
  if (QuestPanelShown(closed)) {
    closed->SetVisible(0);
    ui.QuestHelperDialogKind = 2;
  }
  ui.QuestHelperHidden = 1;
}

void OnMinimapGuildButton() {
  if (OnMonsterWhisperMapHere()) return RefuseOnThisMap();
  OnGuildMessengerOpen();
}

void OnNotifyWhisperButton() {
  if (g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  TakeSelectedListName(stage, true);
  // A copy, so that the whole name is still at hand after StartWhisperFromRelease has run.
  const std::u16string name = stage.Chat().WhisperTarget;
  // The whisper preset shows whispers before the filter bar takes it.
  stage.Chat().ChatTabFilterPresets[kWhisperTab][kWhisperTab] = 1;
  StartWhisperFromRelease(stage, name, false);
  // Only the caption is cut: the whisper goes to the whole name.
  stage.Chat().WhisperTarget = name;
  GetMinimapDialogs().MinimapFriendMenuDialog.SetVisible(0);
  GetMinimapDialogs().MinimapAreaMenuDialog.SetVisible(0);
}

void OnNotifyLetterButton() {
  // Hidden before the stage is tested, so the menu closes even when no letter can be started.
  GetMinimapDialogs().MinimapFriendMenuDialog.SetVisible(0);
  if (g_pMyStage == nullptr) return;
  TakeSelectedListName(*g_pMyStage, false);
  CGUIDialog& messenger = GetMessengerDialogs().MessengerDialog;
  GetMessengerWindowsPort().ToggleLetterWindow(messenger, 2, 0,
                                               g_pMyStage->Events().LetterTargetName.c_str());
  // The messenger itself is left out, or it would be told to drop the focus it is about to get.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &messenger)
    top->OnFocusOut();
  messenger.focus = 1;
  messenger.Refresh();
  MessengerWindowState& letter = GetMessengerWindowState();
  // The buffers are zeroed over their full length, so no tail of an earlier letter stays behind.
  letter.LetterRecipient.fill(0);
  letter.LetterTitle.fill(0);
  letter.LetterBody.fill(0);
}

}  // namespace vaelmoor
