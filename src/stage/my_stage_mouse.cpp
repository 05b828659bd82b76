#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "stage/guild_war_ui_port.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

CGUIDialog* Visible(uint32_t id) {
  CGUIDialog* dialog = id == 31000 ? &SystemMessageDialog : FindDialog(id);
  return dialog != nullptr && dialog->visible != 0 ? dialog : nullptr;
}

bool Pass(CGUIDialog* dialog, ChapterWindow window, uint32_t message, uint32_t wparam,
          uint32_t lparam) {
  if (dialog == nullptr) return false;
  dialog->MsgProc(window, message, wparam, lparam);
  return true;
}

}  // namespace

void MyStage::OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam,
                            uint32_t lparam, int32_t x, int32_t y) {
  if (StageStarted == 0 || g_pProject == nullptr || g_pProject->loaded == 0) return;
  if (ModalScreenMode >= 0 || ReturnToSelectMode > 0) return;
  LeftButtonHeld = 1;
  if (WorldMapStateA == 0 && WorldMapStateB == 0) {
    // The message box takes a press alone.
    if (Pass(Visible(31000), window, message, wparam, lparam)) return;
    bool taken = false;
    for (uint32_t id : {33000u, 70000u, 15100u, 60000u, 29223u, 71490u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    for (uint32_t id : {35400u, 29508u, 29510u, 29516u})
      taken = Pass(Visible(id), window, message, wparam, lparam) || taken;
    if (Pass(Visible(71642), window, message, wparam, lparam)) return;
    if (taken) return;
    if (CashShopOpen == 0 && SidePanelBusy == 0 && WebPageStateA == 0 && WebPageStateB == 0 &&
        WebPageStateC == 0 && EncyclopediaOpen == 0)
      GUIManager.DispatchMouse(window, message, wparam, lparam);
  } else if (WorldMapStateA == 2 && Pass(Visible(31000), window, message, wparam, lparam)) {
    return;
  }
  if (CashShopOpen == 0) GetGuildWarUiPort().OnLButtonDown(message, wparam, lparam, x, y);
}

void MyStage::RouteMouseToDialogs(ChapterWindow window, uint32_t message, uint32_t wparam,
                                  uint32_t lparam, int32_t, int32_t) {
  if (ModalScreenMode >= 0 || ReturnToSelectMode > 0) return;
  for (uint32_t id : {31000u, 33000u, 15100u})
    if (Pass(Visible(id), window, message, wparam, lparam)) return;
  if (CashShopOpen == 0 && SidePanelBusy == 0)
    GUIManager.DispatchMouse(window, message, wparam, lparam);
}

}  // namespace vaelmoor
