/*
 * Saves the chat and panel layout to an ini file and restores it. Saving reads the live dialogs,
 * not the values kept in UiState; loading fills UiState, adjusts the dialogs that exist and
 * returns the panel place and chat-show flag. The version key is checked first, and a mismatch
 * skips the rest of the file. The dialogs should therefore exist before either function runs,
 * since missing ones are skipped on load and saved as 0.
 */
#include "ui/game_ui_settings.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/screen_size.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "platform/ini_file.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "ui/ui_state.h"

#include "gui/chat_ids.h"
#include "gui/system_dialog_ids.h"
#include "ui/chat_dialogs.h"

namespace vaelmoor {
namespace {

constexpr const char* kSettingsFile = "./UserData/GameUISetting.ini";
constexpr std::array<const char*, 6> kPresetNames = {"All",     "Guild", "Party",
                                                     "Whisper", "Alli",  "Mentor"};

std::string Number(int32_t value) {
  return std::to_string(value);
}

// A missing dialog and a missing control both give 0, so callers can pass the result of
// FindDialog() unchecked.
int32_t ControlY(const CGUIDialog* dialog, uint32_t id) {
  const CGUIControl* control = dialog != nullptr ? dialog->GetControlById(id) : nullptr;
  return control != nullptr ? control->y : 0;
}

constexpr int32_t kMostInsertedLines = 44;
constexpr int32_t kInsertedLinesWhenMore = 4;

// The fourteen chat sizes the reader needs, in its order.
constexpr std::array<const char*, 14> kChatSizeKeys = {
    "DialogHeight",           "ChatListboxHeight",
    "SystemListboxHeight",    "PartyListboxHeight",
    "WhisperListboxHeight",   "AlliListboxHeight",
    "GuildListboxHeight",     "StaticChatYPosition",
    "ChatTargetBtnYPosition", "ChatTargetStaticYPosition",
    "ChatYPosition",          "ChatShowYPosition",
    "ChatListBoxSize",        "WindowMode"};

// The saved chat layout: the edit box beside the chat static and the saved count of empty lines
// at the top of the chat list (at most 44; more gives 4).
void ApplySavedChatLayout(int32_t listLines) {
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (chat == nullptr) return;
  CGUIControl* edit = chat->GetControlById(kChatInputLine);
  const CGUIControl* anchor = chat->GetControlById(kChatInputBack);
  // The edit box is placed relative to the static behind it, so it follows wherever that static
  // is: a static at (10, 500) puts it at (97, 505).
  if (edit != nullptr && anchor != nullptr) edit->SetLocation(anchor->x + 87, anchor->y + 5);
  auto* lines = static_cast<CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox));
  // A saved count of 44 gives 44 empty lines, while 45 gives only 4.
  const int32_t n = listLines > kMostInsertedLines ? kInsertedLinesWhenMore : listLines;
  if (lines != nullptr) {
    // Inserting at index 0 pushes lines already in the list down, so existing chat stays below the
    // blanks.
    for (int32_t i = 0; i < n; ++i) lines->InsertItem(0, u"", 0, 0);
    lines->UpdateRects();
    lines->scrollBar.ScrollToEnd();
  }
  if (edit != nullptr) edit->UpdateRects();
  chat->Refresh();
  if (CGUIDialog* show = FindDialog(kChatFilterBarDialogId)) show->Refresh();
}

}  // namespace

GameUISettings LoadGameUISettings(int32_t screenHeight) {
  UiState& ui = GetUiState();
  // The default "-1" makes a missing file fail the test just like an old version. The panel's x
  // and the chat-show flag then keep the values already in UiState.
  if (GetProfileString("UIVersion", "Version", "-1", kSettingsFile, 100) != "1.1") {
    ui.SavedPanelPosY = screenHeight - 250;
    GetChatDialogs().ResetChatLayout();
    return {ui.SavedPanelPosX, ui.SavedPanelPosY, ui.ChatShowFlag};
  }
  ui.SavedPanelPosX = GetProfileInt("GameInfo", "PosX", 0, kSettingsFile);
  ui.SavedPanelPosY = GetProfileInt("GameInfo", "PosY", screenHeight - 250, kSettingsFile);
  ui.ChatShowFlag = GetProfileInt("ChatShow", "IsChecked", 1, kSettingsFile) != 0 ? 1 : 0;
  std::array<int32_t, kChatSizeKeys.size()> sizes{};
  bool allSet = true;
  for (size_t k = 0; k < kChatSizeKeys.size(); ++k) {
    sizes[k] = GetProfileInt("ChatSize", kChatSizeKeys[k], -1, kSettingsFile);
    // A missing key reads as -1, so one absent, zero or negative size is enough to reject the
    // saved layout.
    allSet = allSet && sizes[k] > 0;
  }
  if (allSet) {
    ui.SavedScreenWidth = sizes[13];
    ChatLayoutScreenWidth = sizes[13];
    ApplySavedChatLayout(sizes[12]);
  } else {
    // The other sizes only decide this test; a file from the save alone always lands here.
    GetChatDialogs().ResetChatLayout();
  }
  // Brings the panel back on screen after a change of resolution. On a 1024 wide screen a 300 wide
  // panel saved at x 900 moves to 724. On a 768 high screen a 200 high panel saved at y 700 moves
  // to 548, leaving 20 pixels below it; one at 568 just fits and stays.
  if (const CGUIDialog* panel = FindDialog(kGameInfoTabDialogId)) {
    const int32_t w = GetScreenWidth();
    if (ui.SavedPanelPosX < 0)
      ui.SavedPanelPosX = 0;
    else if (ui.SavedPanelPosX + panel->width > w)
      ui.SavedPanelPosX = w - panel->width;
    if (ui.SavedPanelPosY < 0)
      ui.SavedPanelPosY = 0;
    else if (ui.SavedPanelPosY + panel->height > screenHeight)
      ui.SavedPanelPosY = screenHeight - panel->height - 20;
  }
  if (CGUIDialog* show = FindDialog(kChatFilterBarDialogId)) {
    // Stands in for the presets when there is no stage; it is a named local because the reference
    // below may bind to it.
    const MyStageChat defaults;
    const auto& presets = g_pMyStage != nullptr ? g_pMyStage->Chat().ChatTabFilterPresets
                                                : defaults.ChatTabFilterPresets;
    for (uint32_t k = 0; k < 6; ++k)
      if (CGUICheckBox* box = show->GetCheckBox(kChatFilterFirstBox + k))
        box->SetCheck(presets[0][k]);
  }
  return {ui.SavedPanelPosX, ui.SavedPanelPosY, ui.ChatShowFlag};
}

void SaveGameUISettings() {
  IniFile file;
  // Loading first means the values below are set on top of what the file already holds.
  file.Load(kSettingsFile);
  const CGUIDialog* panel = FindDialog(kGameInfoTabDialogId);
  file.Set("GameInfo", "PosX", Number(panel != nullptr ? panel->x : 0));
  file.Set("GameInfo", "PosY", Number(panel != nullptr ? panel->y : 0));

  const CGUIDialog* show = FindDialog(kChatFilterBarDialogId);
  const CGUICheckBox* toggle = show != nullptr ? show->GetCheckBox(kChatAlwaysShownBox) : nullptr;
  // Only a ticked box writes 1; the loader takes any value other than 0 as on.
  file.Set("ChatShow", "IsChecked", Number(toggle != nullptr && toggle->checked != 0 ? 1 : 0));

  const CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  const auto* lines =
      chat != nullptr ? static_cast<const CGUIListBox*>(chat->GetControl(kChatList, kGuiListBox))
                      : nullptr;
  file.Set("ChatSize", "DialogHeight", Number(chat != nullptr ? chat->height : 0));
  file.Set("ChatSize", "ChatListboxHeight", Number(lines != nullptr ? lines->height : 0));
  file.Set("ChatSize", "StaticChatYPosition", Number(ControlY(chat, kChatInputBack)));
  file.Set("ChatSize", "ChatTargetBtnYPosition", Number(ControlY(chat, kChatTargetButton)));
  file.Set("ChatSize", "ChatTargetStaticYPosition", Number(ControlY(chat, kChatTargetCaption)));
  file.Set("ChatSize", "ChatYPosition", Number(chat != nullptr ? chat->y : 0));
  file.Set("ChatSize", "ChatShowYPosition", Number(show != nullptr ? show->y : 0));
  // This is the number of lines, not a height; the loader turns it into that many blank lines, so
  // 30 entries come back as 30 blanks.
  file.Set("ChatSize", "ChatListBoxSize", Number(lines != nullptr ? lines->GetItemCount() : 0));
  // Despite the key's name the value is the screen width, which the loader puts into
  // SavedScreenWidth and ChatLayoutScreenWidth.
  file.Set("ChatSize", "WindowMode", Number(GetScreenWidth()));

  const MyStageChat defaults;
  const auto& presets = g_pMyStage != nullptr ? g_pMyStage->Chat().ChatTabFilterPresets
                                              : defaults.ChatTabFilterPresets;
  // The same names serve as sections and as keys: row 2, flag 1 is the key "Guild" in section
  // "Party". Flags are reduced to 0 or 1.
  for (size_t row = 0; row < kPresetNames.size(); ++row)
    for (size_t flag = 0; flag < kPresetNames.size(); ++flag)
      file.Set(kPresetNames[row], kPresetNames[flag], Number(presets[row][flag] != 0 ? 1 : 0));
  // Must equal the text the loader compares with, or the saved panel place and chat toggle would
  // be ignored.
  file.Set("UIVersion", "Version", "1.1");
  file.Save(kSettingsFile);
}

}  // namespace vaelmoor
