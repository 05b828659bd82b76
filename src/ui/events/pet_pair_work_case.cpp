#include "ui/events/pet_pair_work_case.h"

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

// The pet work is the two-pet service's record (shared by modes 500005 and 500006).
constexpr uint32_t kPetWorkMode = 500005;

// A pocket-5 pet as these answers read it: the experience value (A), the toy value (B), its
// level and the full amount and the amount up to its level of the pet table.
struct PetValues {
  int32_t item = 0;
  uint32_t a = 0;
  uint32_t b = 0;
  int32_t level = 0;
};

PetValues PetAt(const CaptionsSlot& slot) {
  PetValues p;
  if (g_pMyInfoState == nullptr) return p;
  ItemData r{};
  g_pMyInfoState->GetItemRecord(r, 5, slot.index);
  p.item = r.itemId;
  p.a = static_cast<uint32_t>(r.ValuesA[2]);
  p.b = static_cast<uint32_t>(r.ValuesB[3]);
  p.level = r.ByteB;
  return p;
}

uint32_t PetTableTotal(int32_t item, int32_t level) {
  const PetRecord* pet = GetItemDatabase().FindPet(item);
  return pet != nullptr ? GetCumulativeStepTotal(*pet, level) : 0;
}

// Clears the focus, hides the control's dialog with its non-fixed controls and forgets it.
void HideOwner(GuiEvent& event) {
  if (event.control == nullptr || event.control->dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  event.control->dialog->SetVisible(0);
  event.control->dialog->RemoveNonFixedControls();
  event.control = nullptr;
}

void AskToGoOn(GuiEvent& event, int32_t textId) {
  HideOwner(event);
  CaptionsQuestion(textId, 61010);
}

// Starts the pet work; the box goes but the exit refreshes nothing.
bool StartWork(GuiEvent& event) {
  StartModeWork(kPetWorkMode);
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
    event.control->dialog->RemoveNonFixedControls();
  }
  return false;
}

// The money test reads the amount unsigned: a negative amount passes.
bool HasMoney(uint64_t needed) {
  return static_cast<uint64_t>(CaptionsMoney()) >= needed;
}

}  // namespace

bool PetPairWorkCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == 61011) {
    StartModeWork(kPetWorkMode);
    HideOwnerDialog(event.control);
    return true;
  }
  const bool exp = event.id == 61008;
  if (!HasMoney(exp ? 2000000 : 1000000)) {
    HideOwner(event);
    CaptionsPlainBox(1080138);
    return true;
  }
  const CaptionsSlot first = CaptionsSlotAt(1), second = CaptionsSlotAt(2);
  if (!first.Exists() || !second.Exists()) return true;
  const PetValues p1 = PetAt(first), p2 = PetAt(second);
  const uint32_t t = PetTableTotal(p2.item, 10);
  if (exp) {
    if (p1.a <= t && p2.a + p1.a <= t) return StartWork(event);
    AskToGoOn(event, 1074300);
    return true;
  }
  uint32_t s = PetTableTotal(p2.item, p2.level);
  if (s == 1) s = 0;
  const uint32_t h = p1.b / 2;
  if (h > t || p2.b + h > t) {
    AskToGoOn(event, 1074300);
    return true;
  }
  if (h < t || h + s < t) {
    AskToGoOn(event, 1010162);
    return true;
  }
  if (p1.b == 0) {
    HideOwner(event);
    CaptionsPlainBox(1113099);
    return true;
  }
  return StartWork(event);
}

}  // namespace vaelmoor
