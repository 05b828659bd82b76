#include "ui/events/single_answer_cases.h"

#include <array>

#include "core/code_page_fonts.h"
#include "gamedata/item_data.h"
#include "gamedata/item_duration.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "resources/text_renderer.h"
#include "stage/item_use_sends.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/chat_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_shop_controls_case.h"
#include "ui/events/chat_tab_buttons.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

constexpr int8_t kWhisperTab = 3;
// Frames the stage's message-box keys rest after the item-use question closed.
constexpr int32_t kItemUseKeyBlockFrames = 200;

// Items whose use shows no buff icon.
bool UsedWithoutIcon(int32_t itemId) {
  return itemId == 8871591 || itemId == 8890177 || itemId == 8890234;
}

// 37609: the item the question 37607 asked about is used from the cell the box keeps, and its
// buff icon shows for the item's duration.
void OnItemUseReply(const CGUIControl* control) {
  if (OwnPlayerBusy()) return AddTextNotice(1020007, 255, 0, 0, 1600);
  if (!IsActionAllowedOnMap()) return AddTextNotice(1073078, 255, 0, 0, 1600);
  GUIHoverControl = nullptr;
  if (control == nullptr || control->dialog == nullptr) return;
  const int32_t pocket = Inventory().RightClickPocket;
  const int32_t cell = control->dialog->gameValues[0] & 0xFF;
  SendItemUseRequest(pocket, cell);
  ItemData record{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetItemRecord(record, pocket, cell);
  float seconds = 0.0f;
  if (g_pMyStage == nullptr || UsedWithoutIcon(record.itemId) ||
      !FindSection6Duration(record.itemId, &seconds))
    return;
  AddBuffIcon(*g_pMyStage, record.itemId, static_cast<int32_t>(seconds * 40.0f));
}

// The chat dialog marked focused and its input line given the keyboard, with its focus-in.
void FocusChatInputLine() {
  CGUIDialog& window = GetChatDialogs().Window();
  window.focus = 1;
  if (CGUIControl* input = window.GetControlById(kChatInputLine)) {
    window.RequestFocus(input);
    input->OnFocusIn();
  }
}

}  // namespace

void OnRemoteNpcServiceButton() {
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0)
    return AddTextNotice(1100038, 255, 50, 50, 1600);
  if (CurrentTheme() == 98) return ShowTextBox(1100087);
  ShowTextBox(1100088, 30027);
}

bool OnWhisperNameConfirm() {
  std::array<char16_t, 20> name{};
  const CGUIIMEEditBox* box = SystemMessageDialog.GetIMEEditBox(kSystemMessageWhisperNameBox);
  if (box != nullptr)
    box->buffer.GetTextW(name.data(), static_cast<int32_t>(name.size()), ClientCodePage, 0);
  const std::u16string typed(name.data());
  if (typed.size() < 2) {
    AddTextNotice(1022005, 255, 0, 0, 1000);
    return false;
  }
  if (g_pMyStage == nullptr) return false;
  MyStageChat& chat = g_pMyStage->Chat();
  chat.WhisperTarget = typed;
  // The caption shows as much of the name as fits 76 pixels.
  std::u16string shown = typed;
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) {
    std::u16string line;
    renderer->NextWrappedLine(typed, line, 76, 0, 1.0f, false);
    shown = line;
  }
  if (CGUIStatic* caption = GetChatDialogs().Window().GetStatic(kChatTargetCaption))
    caption->SetTextNoResize(shown.c_str());
  chat.ChatTab = kWhisperTab;
  chat.ChatTabFilterPresets[kWhisperTab][kWhisperTab] = 1;
  ApplyChatTabFilter(kWhisperTab);
  OnChatTabButton();
  FocusChatInputLine();
  chat.ChatInputActive = 1;
  return true;
}

bool SingleAnswerCases::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kRemoteNpcServiceWarperButton:
      OnRemoteNpcServiceButton();
      return true;
    case kSystemMessageWhisperNameOkButton:
      if (OnWhisperNameConfirm()) {
        // Closing the box clears the keyboard focus, which the name has just given the chat
        // line: it gets it back, or the typed line would go nowhere while the stage's keys wait
        // for it.
        HideOwnerDialogResetHover(event.control);
        FocusChatInputLine();
      }
      return true;
    default:  // 37609
      OnItemUseReply(event.control);
      if (event.control == nullptr) return true;
      HideOwnerDialogResetHover(event.control);
      GetStageState().MessageBoxKeyBlock = kItemUseKeyBlockFrames;
      return true;
  }
}

}  // namespace vaelmoor
