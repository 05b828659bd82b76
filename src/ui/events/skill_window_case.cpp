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

namespace vaelmoor {
namespace {

constexpr int32_t kRowSkillItem = 8841016;

// The own records a tab radio lists.
std::span<const SkillData> TabRecords(const OwnSkills& skills, uint32_t radio) {
  switch (radio) {
    case 12001:
      return skills.skillTab0;
    case 12002:
      return skills.skillTab1;
    case 12003:
      return skills.skillTab2;
    case 12004:
      return skills.skillTab3;
    case 12014:
      return skills.skillTab4;
    case 12017:
      return skills.skillTab11;
    default:
      return skills.skillTab12;
  }
}

void ShowButtons(CGUIDialog& window, uint32_t first, bool show) {
  for (uint32_t k = 0; k < 7; ++k)
    if (CGUIButton* b = window.GetButton(first + k)) b->visible = show ? 1 : 0;
}

}  // namespace

bool SkillWindowCase::OnGuiEvent(GuiEvent& event) {
  CGUIDialog& window = GetInventoryDialogs().SkillDialog;
  auto* list = dynamic_cast<CGUIListBoxSCol*>(window.GetControlById(12012));
  if (list != nullptr) list->RemoveAllItems();
  if (event.id == 12001) {
    ShowButtons(window, 12120, false);
  } else {
    ShowButtons(window, 12005, true);
    ShowButtons(window, 12105, true);
    if (event.id != 12002) ShowButtons(window, 12120, false);
  }
  if (g_pMyInfoState == nullptr) return true;
  if (list != nullptr)
    for (const SkillData& record : TabRecords(g_pMyInfoState->Skills(), event.id))
      if (record.id > 0) list->AddItem(static_cast<uint32_t>(record.id));
  if (event.id == 12002) {
    // The last pocket-3 item of the item file's section 6 decides the third row buttons.
    int32_t decided = -1;
    for (const ItemData& cell : g_pMyInfoState->Pockets().pockets[2])
      if (GetItemDatabase().FindSection6(cell.itemId) != nullptr) decided = cell.itemId;
    if (decided != -1) ShowButtons(window, 12120, decided == kRowSkillItem);
  }
  return true;
}

}  // namespace vaelmoor
