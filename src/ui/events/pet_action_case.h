#pragma once

#include <cstdint>

#include "gui/hud_bar_ids.h"
#include "stage/pet_mode_button_port.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The pet window's action buttons are refused while the pet-mode byte of message 645
// (PetMode) is 1.
// The pet state bar's four action buttons: pick up, call, guard, both.
void OnPetBarGetItemButton();
void OnPetBarCallButton();
void OnPetBarGuardButton();
void OnPetBarBothButton();
// The pet window's action buttons (action = id - kPetGetItemButton) and its mode check box.
void OnPetWindowActionButton(int32_t action);
void OnPetModeCheckBox();
// The skill-buff bar's fold check box 18610: folds or unfolds the passive icons, the buff bar
// 18621 with its slots and the skill-buff bar 32100.
void OnBuffBarToggle();
// The state bar's action button shows the picture of action (mode) 0 to 3; another value
// changes nothing.
void SetPetBarActionSprite(int32_t action);

// The pet's mode change shows its picture on the state bar's action button.
class PetModeButton final : public PetModeButtonPort {
 public:
  void ShowPetModeButton(int32_t mode) override;
};

// The pet state bar's and the pet window's action buttons, the pet window's mode check box and
// the buff bars' fold. Main thread.
class PetActionCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kPetBarGetItemButton,  kPetBarCallButton, kPetBarGuardButton,
                                      kPetBarBothButton,     kPetModeCheckBox,  kPetGetItemButton,
                                      kPetCallButton,        kPetGuardButton,   kPetBothButton,
                                      kSkillIconStripFoldBox};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
