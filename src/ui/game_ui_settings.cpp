#include "ui/game_ui_settings.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/screen_size.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "platform/ini_file.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "ui/chat_dialogs.h"

namespace vaelmoor {
namespace {

constexpr const char* kSettingsFile = "./UserData/GameUISetting.ini";
constexpr std::array<const char*, 6> kPresetNames = {"All",     "Guild", "Party",
                                                     "Whisper", "Alli",  "Mentor"};

std::string Number(int32_t value) {
  return std::to_string(value);
}

int32_t ControlY(const CGUIDialog* dialog, uint32_t id) {
  const CGUIControl* control = dialog != nullptr ? dialog->GetControlById(id) : nullptr;
  return control != nullptr ? control->y : 0;
}

}  // namespace

void SaveGameUISettings() {
  IniFile file;
  file.Load(kSettingsFile);
  const CGUIDialog* panel = FindDialog(19400);
  file.Set("GameInfo", "PosX", Number(panel != nullptr ? panel->x : 0));
  file.Set("GameInfo", "PosY", Number(panel != nullptr ? panel->y : 0));

  const CGUIDialog* show = FindDialog(kChatFilterBarDialogId);
  const CGUICheckBox* toggle = show != nullptr ? show->GetCheckBox(kChatAlwaysShownBox) : nullptr;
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
  file.Set("ChatSize", "ChatListBoxSize", Number(lines != nullptr ? lines->GetItemCount() : 0));
  file.Set("ChatSize", "WindowMode", Number(GetScreenWidth()));

  const MyStageChat defaults;
  const auto& presets = g_pMyStage != nullptr ? g_pMyStage->Chat().ChatTabFilterPresets
                                              : defaults.ChatTabFilterPresets;
  for (size_t row = 0; row < kPresetNames.size(); ++row)
    for (size_t flag = 0; flag < kPresetNames.size(); ++flag)
      file.Set(kPresetNames[row], kPresetNames[flag], Number(presets[row][flag] != 0 ? 1 : 0));
  file.Set("UIVersion", "Version", "1.1");
  file.Save(kSettingsFile);
}

}  // namespace vaelmoor
