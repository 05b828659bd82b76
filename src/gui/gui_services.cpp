#include "gui/gui_services.h"

#include "core/client_log.h"
#include "gui/dialog_routing_hooks.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_scroll_bar.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "gui/tooltip_state.h"

namespace vaelmoor {

GuiMousePosition GuiMouse;
ItemDragRef HeldItemRef;

namespace {
GuiServices MakeDefaultServices() {
  GuiServices s;
  s.playSound2D = [](int32_t id, const std::string& path, int32_t a, int32_t b) {
    RecordedSounds().push_back(RecordedSound{id, path, a, b});
  };
  s.writeLogLine = [](std::u16string_view line) { g_ClientLog.WriteLineW(u"%s", line); };
  return s;
}
}  // namespace

GuiServices& GetGuiServices() {
  static GuiServices services = MakeDefaultServices();
  return services;
}

std::vector<RecordedSound>& RecordedSounds() {
  static std::vector<RecordedSound> sounds;
  return sounds;
}

void PlaySound2D(int32_t id, const std::string& path, int32_t a, int32_t b) {
  if (auto& play = GetGuiServices().playSound2D) play(id, path, a, b);
}

void NoteMousePosition(int32_t x, int32_t y) {
  GuiMouse.previousX = GuiMouse.x;
  GuiMouse.previousY = GuiMouse.y;
  GuiMouse.x = x;
  GuiMouse.y = y;
}

void ResetGuiState() {
  GetGuiServices() = MakeDefaultServices();
  RecordedSounds().clear();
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
  GetButtonActionHooks() = ButtonActionHooks{};
  GetStaticContentHooks() = StaticContentHooks{};
  GetDialogRoutingHooks() = DialogRoutingHooks{};
  SetGiftPocketHook(nullptr);
  ResetSystemMessageState();
}

}  // namespace vaelmoor
