/*
 * Handles mouse messages on the soul, pet and toy statics. OnMouse forwards the soul statics'
 * messages unchanged to the feature window port, turns a bar icon's message into a dialog event,
 * and lets ConfirmItemUse ask before an item is used. The bar and name cases do not look at the
 * message itself, so the tables chosen in Register decide which mouse actions reach them.
 */
#include "ui/static/window_mouse_cases.h"

#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

void ForwardToSoulWindow(const CGUIStatic& control, const StaticMouse& mouse) {
  GetFeatureWindowPort().RefreshMusaWindow(static_cast<int32_t>(control.id), mouse.message,
                                           mouse.wParam, mouse.lParam);
}

// The pet and toy windows' name statics ask before their item is used.
void ConfirmItemUse(uint32_t id) {
  MyInfoState* s = OwnState();
  if (s == nullptr) return;
  const int32_t item = id == kPetName ? 7820501 : 7849001;
  int32_t found = 0;
  // Looks through pocket 4 for the window's item. If no slot holds it, found stays 0 and
  // CanUseItem is asked about 0.
  for (const ItemData& slot : s->Pockets().pockets[4])
    if (slot.itemId == item) found = item;
  if (!s->CanUseItem(found)) return;
  if (id == kToyName) {
    const ItemDatabase& db = GetItemDatabase();
    const int32_t toy = s->Pockets().equipment[15].itemId;
    int32_t refusal = 0;
    // Only the toy window tests the item in equipment slot 15. The first test that holds chooses
    // the refusal text, and the question is then not shown.
    if (db.CheckItemUse2(toy))
      refusal = 1113102;
    else if (db.IsItemKind6(toy))
      refusal = 1113094;
    else if (db.IsItemKind7(toy))
      refusal = 1074407;
    if (refusal != 0) {
      MainNoticeLines.AddLine(StringText(refusal), 255, 0, 0, 1600);
      return;
    }
  }
  // This only opens the question; nothing is used or sent here.
  ShowSystemMessage(StringText(id == kPetName ? 1073033 : 1073046), id == kPetName ? 18517 : 18519,
                    1, 0, 0, 0, 1, 0.0f, 0.0f, 0xFFFFFFFFu);
}

}  // namespace

bool WindowMouseCases::OnMouse(CGUIStatic& control, const StaticMouse& mouse) {
  const uint32_t id = control.id;
  switch (id) {
    case kSoulIcon:
    case kSoulList:
    case kSoulSlotGrid:
      ForwardToSoulWindow(control, mouse);
      break;
    case kPetBarIcon:
    case kToyBarIcon:
      if (control.dialog != nullptr) control.dialog->SendEvent(0x0101, 1, &control);
      break;
    case kPetName:
    case kToyName:
      ConfirmItemUse(id);
      break;
    default:
      break;
  }
  // False is returned for handled ids as well.
  return false;
}

void WindowMouseCases::Register(StaticCaseTable& table) {
  for (uint32_t id : {kSoulIcon, kSoulList, kSoulSlotGrid}) {
    table.mouseMoves.Register(id, *this);
    table.leftUps.Register(id, *this);
  }
  // Only the slot grid takes double clicks, and kSoulList gets no right-button messages.
  table.leftDoubles.Register(kSoulSlotGrid, *this);
  for (uint32_t id : {kSoulIcon, kSoulSlotGrid}) table.rightUps.Register(id, *this);
  for (uint32_t id : {18401u, 19201u}) table.leftUps.Register(id, *this);
  for (uint32_t id : {18501u, 19301u}) table.leftDowns.Register(id, *this);
}

}  // namespace vaelmoor
