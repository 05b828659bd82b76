/*
 * Turns clicks on the pet state bar, the pet window and the buff strip's fold box into changes of
 * the pet's state or of the bars. Actions are numbers from 0 to 3, which also pick the button
 * picture. Bar and window clicks take separate paths with different refusals, but both find the
 * pet through MineSummonedPet, check its level and end in ChangeState. Call, action 1, skips the
 * map and level checks on both paths.
 */
#include "ui/events/pet_action_case.h"

#include <iterator>

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "objects/event_map_port.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_world_map.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPetMapRefusal = 1100091;
constexpr int32_t kPetLockRefusal = 1020054;
constexpr int32_t kPetModeRefusal = 1113101;
// Indexed by action number, so the order must stay pick up, call, guard, both.
constexpr char16_t const* kPetActionSprites[] = {
    u"Btn_pet_Action_GetItem.spr", u"Btn_pet_Action_Call.spr", u"Btn_pet_Action_Guard.spr",
    u"Btn_pet_Action_Both.spr"};

bool PetOnArenaMap() {
  return CurrentTheme() == 100 && (CurrentStage() == 41 || CurrentStage() == 42);
}

// The state bar's refusal on the war maps; true when refused.
bool PetBarWarMapRefused() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (GuildWarState >= 2 && theme == 10 && stage >= 31 && stage <= 38) {
    AddTextNotice(kPetMapRefusal, 255, 0, 0, 1600);
    return true;
  }
  // Needs the war in state 1 and channel index 5 as well as the map: theme 15 stage 25 is refused
  // there but open on channel index 4.
  if (GetEventMapPort().FateWarState() == 1 && GetMyCharSelect().GetChannelIndex() == 5 &&
      (theme == 10 || theme == 15) && stage >= 21 && stage <= 28) {
    AddTextNotice(kPetMapRefusal, 255, 0, 0, 1600);
    return true;
  }
  if (PetOnArenaMap()) {
    AddTextNotice(kPetMapRefusal, 255, 0, 0, 1000);
    return true;
  }
  return false;
}

// The own summoned pet when it is present and its owner is the own character; else null.
jObject_PET* MineSummonedPet() {
  if (g_pProject == nullptr) return nullptr;
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet == nullptr || pet->inUse == 0 || pet->owner == nullptr) return nullptr;
  // The pet in slot 0 is handed out only if its owner's id is the own character's, so callers can
  // change its state without asking again.
  return pet->owner->serverId == MyCharacterId ? pet : nullptr;
}

// The record's signed minimum level of an action: 1 always allows, above 0 up to the pet's level
// allows, anything else never does.
bool PetLevelAllowsAction(const jObject_PET& pet, int32_t action) {
  const int32_t id =
      g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().pet1State.summonedItemId : 0;
  const PetRecord* record = GetItemDatabase().FindPet(id);
  if (record == nullptr) return false;
  // Action 0 reads byteE, 2 reads byteF and the remaining one, 3, reads byteG. Action 1 has no
  // byte here, so callers must skip this check for it.
  const uint8_t raw = action == 0 ? record->byteE : action == 2 ? record->byteF : record->byteG;
  // The sign matters: a raw 20 allows pets from level 20 up, while a raw 200 becomes -56 and, like
  // 0, refuses every level.
  const auto minimum = static_cast<int8_t>(raw);
  return minimum == 1 || (minimum > 0 && minimum <= pet.level);
}

void RunPetBarAction(int32_t action) {
  if (action != 1 && PetBarWarMapRefused()) return;
  jObject_PET* pet = MineSummonedPet();
  if (pet == nullptr) return;
  if (action != 1 && !PetLevelAllowsAction(*pet, action)) return;
  pet->ChangeState(static_cast<int16_t>(action));
  // The argument tells the two paths apart: 1 for the bar, 2 for the window.
  if (action == 1) WritePetStateDebug(1);
}

}  // namespace

void SetPetBarActionSprite(int32_t action) {
  // The bound follows the table's size, so -1 or 4 returns before it could index past the
  // pictures.
  if (action < 0 || action >= static_cast<int32_t>(std::size(kPetActionSprites))) return;
  CGUIDialog* bar = FindDialog(kPetBarDialogId);
  CGUIButton* button = bar != nullptr ? bar->GetButton(kPetBarActionButton) : nullptr;
  if (button != nullptr) button->sprite = GuiSprite(kPetActionSprites[action]);
}

void PetModeButton::ShowPetModeButton(int32_t mode) {
  SetPetBarActionSprite(mode);
}

void OnPetBarGetItemButton() {
  RunPetBarAction(0);
}

void OnPetBarCallButton() {
  RunPetBarAction(1);
}

void OnPetBarGuardButton() {
  RunPetBarAction(2);
}

void OnPetBarBothButton() {
  RunPetBarAction(3);
}

void OnPetWindowActionButton(int32_t action) {
  // Tested before the action is looked at, so the lock holds back the call button too.
  if (PetMode == 1) {
    AddTextNotice(kPetLockRefusal, 255, 0, 0, 1000);
    return;
  }
  // Of the bar's map refusals only the arena one applies to the window's buttons.
  if (action != 1 && PetOnArenaMap()) {
    AddTextNotice(kPetMapRefusal, 255, 0, 0, 1000);
    return;
  }
  if (g_pMyInfoState == nullptr || g_pMyInfoState->loaded == 0) return;
  jObject_PET* pet = MineSummonedPet();
  if (pet == nullptr) return;
  if (action != 1 && !PetLevelAllowsAction(*pet, action)) return;
  pet->ChangeState(static_cast<int16_t>(action));
  // A call shows its picture at once. For the others the pet's value is read back after
  // ChangeState, and the bar changes only if it equals the requested action, so the picture does
  // not announce a state the pet did not take.
  if (action == 1) {
    SetPetBarActionSprite(1);
    WritePetStateDebug(2);
  } else if (pet->GetShortValue() == action) {
    SetPetBarActionSprite(action);
  }
}

void OnPetModeCheckBox() {
  CGUIDialog* window = FindDialog(kPetDialogId);
  CGUICheckBox* box = window != nullptr ? window->GetCheckBox(kPetModeCheckBox) : nullptr;
  jObject_PET* pet = MineSummonedPet();
  // A pet whose mode flag is 2 cannot have the box ticked: the tick is taken back and the reason
  // shown.
  if (box != nullptr && box->checked != 0 && pet != nullptr && pet->modeFlag == 2) {
    box->SetCheck(0);
    ShowTextBox(kPetModeRefusal);
  }
  // Runs for ticking, unticking and a refused tick alike, handing the pet its own current mode
  // again.
  if (pet != nullptr) pet->ChangeState(pet->mode);
}

void OnBuffBarToggle() {
  CGUIDialog* panel = FindDialog(kSkillIconStripDialogId);
  // While the strip is missing or hidden, none of the other bars change either.
  if (panel == nullptr || panel->visible == 0) return;
  int32_t count = 0;
  bool fold = false;
  // Cells have consecutive ids, and the first id without a control ends the walk; a gap would
  // leave the later cells untouched.
  for (uint32_t id = kSkillIconStripFirstCell; CGUIControl* icon = panel->GetControlById(id);
       ++id) {
    // The first cell decides for all, so cells of mixed visibility end up alike.
    if (count == 0) fold = icon->visible != 0;
    icon->visible = fold ? 0 : 1;
    ++count;
  }
  if (count > 0) {
    // Each cell is 32 wide: five cells give 160 unfolded, and folding leaves the width of one.
    panel->width = fold ? 32 : count * 32;
    panel->UpdateRect();
    // The helper guide stands above the rows while they are shown.
    if (g_pMyStage != nullptr) g_pMyStage->WorldMap().BuffPanelExpanded = fold ? 0 : 1;
  }
  if (CGUIDialog* bar = FindDialog(kBuffBarDialogId)) {
    // This bar flips by its own visibility, not by the strip's fold.
    const uint8_t show = bar->visible != 0 ? 0 : 1;
    bar->SetVisible(show);
    for (uint32_t id = kBuffBarFirstCell; CGUIControl* icon = bar->GetControlById(id); ++id)
      icon->visible = show;
  }
  // Read after the loop, so it sees the new state: the skill-buff bar shows when the strip has
  // just folded and hides when it has unfolded or has no cells.
  const CGUIControl* first = panel->GetControlById(kSkillIconStripFirstCell);
  if (CGUIDialog* skill_bar = FindDialog(kSkillBuffBarDialogId))
    skill_bar->SetVisible(first != nullptr && first->visible == 0 ? 1 : 0);
  if (CGUIDialog* info = FindDialog(kInformationWindowDialogId);
      info != nullptr && info->visible != 0) {
    info->focus = 1;
    info->Refresh();
  }
}

bool PetActionCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kPetBarGetItemButton:
      OnPetBarGetItemButton();
      break;
    case kPetBarCallButton:
      OnPetBarCallButton();
      break;
    case kPetBarGuardButton:
      OnPetBarGuardButton();
      break;
    case kPetBarBothButton:
      OnPetBarBothButton();
      break;
    case kPetModeCheckBox:
      OnPetModeCheckBox();
      return true;
    case kPetGetItemButton:
    case kPetCallButton:
    case kPetGuardButton:
    case kPetBothButton:
      // Needs the four ids to be consecutive in action order; the guard button, two above the
      // first, gives action 2.
      OnPetWindowActionButton(static_cast<int32_t>(event.id) - kPetGetItemButton);
      // The call button keeps its hover look.
      if (event.id == kPetCallButton) return true;
      break;
    case kSkillIconStripFoldBox:
      OnBuffBarToggle();
      return true;
    default:
      return true;
  }
  // Reached only by the cases that break; those returning earlier leave the control's hover state
  // as it is.
  if (event.control != nullptr) event.control->mouseOver = 0;
  return true;
}

}  // namespace vaelmoor
