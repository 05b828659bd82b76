#include "gui/gui_services.h"

#include "gui/buff_cancel_port.h"
#include "gui/button_action_port.h"
#include "gui/card_album_port.h"
#include "gui/chat_tab_port.h"
#include "gui/dialog_routing_port.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_block_port.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_scroll_bar.h"
#include "gui/gui_static.h"
#include "gui/input_popup_port.h"
#include "gui/interface_settings_port.h"
#include "gui/item_drag_state.h"
#include "gui/item_operation_port.h"
#include "gui/key_config_window_port.h"
#include "gui/local_player_port.h"
#include "gui/login_port.h"
#include "gui/map_theme_port.h"
#include "gui/notice_line_port.h"
#include "gui/static_content_port.h"
#include "gui/system_message.h"
#include "gui/tooltip_state.h"
#include "gui/window_input_port.h"

namespace vaelmoor {

GuiMousePosition GuiMouse;
ItemDragRef HeldItemRef;

GuiServices& GetGuiServices() {
  static GuiServices services;
  return services;
}

void NoteMousePosition(int32_t x, int32_t y) {
  GuiMouse.previousX = GuiMouse.x;
  GuiMouse.previousY = GuiMouse.y;
  GuiMouse.x = x;
  GuiMouse.y = y;
}

void ResetGuiState() {
  GetGuiServices() = GuiServices{};
  SetLoginPort(nullptr);
  SetWindowInputPort(nullptr);
  SetKeyConfigWindowPort(nullptr);
  SetItemOperationPort(nullptr);
  SetGuiBlockPort(nullptr);
  SetLocalPlayerPort(nullptr);
  SetCardAlbumPort(nullptr);
  SetChatTabPort(nullptr);
  SetNoticeLinePort(nullptr);
  SetBuffCancelPort(nullptr);
  GuiMouse = GuiMousePosition{};
  GUIFocusControl = nullptr;
  GUIHoverControl = nullptr;
  GUIDialogDragging = 0;
  GUIDialog19400Dragging = 0;
  GUISnapAccumX = 0;
  GUISnapAccumY = 0;
  ActiveDialog = nullptr;
  MessengerMenuHoverId = -1;
  MessengerSelectedMenuId = -1;
  HeldItemRef.Clear();
  ItemTooltipTarget.Clear();
  RowTooltipTarget.Clear();
  TooltipShownFlags.fill(0);
  TooltipSlotIndex = 0;
  MenuButtonHovered = 0;
  ChatResizeDragActive = 0;
  GuiMouseCaptured = 0;
  ChatResizeAccumulator = 0;
  ScrollThumbDragOffset = 0;
  SetButtonActionPort(nullptr);
  SetStaticContentPort(nullptr);
  SetDialogRoutingPort(nullptr);
  SetInterfaceSettingsPort(nullptr);
  SetMapThemePort(nullptr);
  SetInputPopupPort(nullptr);
  SetGiftPocketPort(nullptr);
  ResetSystemMessageState();
}

}  // namespace vaelmoor
