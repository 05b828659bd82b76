/*
 * Sorts the clicks of the skill and soul windows by control id. Row buttons and soul tabs go on to
 * the handlers of skill_window_buttons, while a tab radio is handled here: it refills the list
 * through FillSkillList and sets which row buttons are visible.
 */
#include "ui/events/skill_window_case.h"

#include <span>

#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_scol.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/skill_window_buttons.h"

namespace vaelmoor {
namespace {

constexpr int32_t kRowSkillItem = 8841016;

// The tab code each tab radio lists.
int32_t TabOfRadio(uint32_t radio) {
  switch (radio) {
    case kSkillTab0Radio:
      return 0;
    case kSkillTab1Radio:
      return 1;
    case kSkillTab2Radio:
      return 2;
    case kSkillTab3Radio:
      return 3;
    case kSkillTab4Radio:
      return 4;
    case kSkillTab11Radio:
      return 11;
    default:
      return 12;
  }
}

// A group is seven buttons with consecutive ids; a missing one is skipped.
void ShowButtons(CGUIDialog& window, uint32_t first, bool show) {
  for (uint32_t k = 0; k < 7; ++k)
    if (CGUIButton* b = window.GetButton(first + k)) b->visible = show ? 1 : 0;
}

// A tab radio refills the list and shows the row buttons that tab offers.
void OnSkillTabButton(uint32_t radio) {
  CGUIDialog& window = GetInventoryDialogs().SkillDialog;
  auto* list = dynamic_cast<CGUIListBoxSCol*>(window.GetControlById(kSkillWindowList));
  if (list != nullptr) list->RemoveAllItems();
  if (radio == kSkillTab0Radio) {
    ShowButtons(window, kSkillFirstRowButton, false);
  } else {
    ShowButtons(window, kSkillFirstLevelUpButton, true);
    ShowButtons(window, kSkillFirstResetButton, true);
    if (radio != kSkillTab1Radio) ShowButtons(window, kSkillFirstRowButton, false);
  }
  FillSkillList(window, TabOfRadio(radio));
  if (g_pMyInfoState == nullptr) return;
  if (radio == kSkillTab1Radio) {
    // The last pocket-3 item of the item file's section 6 decides the third row buttons.
    int32_t decided = -1;
    for (const ItemData& cell : g_pMyInfoState->Pockets().pockets[2])
      if (GetItemDatabase().FindSection6(cell.itemId) != nullptr) decided = cell.itemId;
    // Without such an item the buttons stay as they were. An item of that section in a later slot
    // hides them even when 8841016 lies before it.
    if (decided != -1) ShowButtons(window, kSkillFirstRowButton, decided == kRowSkillItem);
  }
}

}  // namespace

bool SkillWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id >= kSkillFirstLevelUpButton && id <= kSkillLastLevelUpButton) {
    OnSkillLevelUpButton(id);
  } else if (id >= kSkillFirstResetButton && id <= kSkillLastToggleButton) {
    if (id <= kSkillLastResetButton)
      OnSkillResetButton(id);
    else
      OnSkillToggleButton(id);
    if (CGUIButton* clicked = GetInventoryDialogs().SkillDialog.GetButton(id))
      clicked->mouseOver = 0;
  } else if (id == kSkillSoulTab6Button || id == kSkillSoulTab5Button) {
    OnSoulSkillTabButton(id);
  } else {
    // Whatever is left counts as a tab radio, and TabOfRadio reads an unknown one as tab 12. An id
    // added to kIds for another purpose needs its own branch above.
    OnSkillTabButton(id);
  }
  return true;
}

}  // namespace vaelmoor
