#include "ui/events/npc_window_options.h"

#include <cstdint>

#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_processing_ids.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/inventory/inventory_side_strip.h"
#include "ui/inventory/item_receiving_dialogs.h"

namespace vaelmoor {
namespace {

// The button's pressed flag goes before its dialog hides, so it is not drawn pressed next time.
void CloseNpcPage(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  if (auto* button = dynamic_cast<CGUIButton*>(control)) button->pressed = 0;
  control->dialog->SetVisible(0);
}

void EmptyWindowSlot(CGUIDialog& window, uint32_t id) {
  if (CGUISlot* slot = window.GetSlot(id)) slot->SetContent(-1, -1, -1);
}

// The window at (300, 150) with the bag beside it, and the focus moved to the window.
void ShowBesideBag(CGUIDialog& window) {
  CGUIDialog::ClearFocus();
  window.SetVisible(1);
  window.SetLocation(300, 150);
  window.UpdateRect();
  window.Refresh();
  PlaceBagBeside(316);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  window.focus = 1;
}

}  // namespace

void OnNpcOpen70385Option(CGUIControl* control) {
  if (IsDialogVisible(kCaptionsDialogId)) return;
  CloseNpcPage(control);
  CGUIDialog& mixture = GetItemProcessingDialogs().TorvaMixtureDialog;
  for (uint32_t id : {70393u, 70394u, 70395u}) EmptyWindowSlot(mixture, id);
  // Opened by the NPC, the window takes no catalyst's material kind: the first one.
  CombineKind() = 0;
  ShowBesideBag(mixture);
}

void OnNpcOpen70409Option(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CloseNpcPage(control);
  CGUIDialog& repair = GetItemProcessingDialogs().EnchantRepairDialog;
  EmptyWindowSlot(repair, kEnchantRepairCell);
  if (CGUIControl* help = repair.GetControl(kEnchantRepairHelp, kGuiStatic)) help->visible = 1;
  ShowBesideBag(repair);
}

}  // namespace vaelmoor
