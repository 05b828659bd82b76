#include "state/state_own_state_draw.h"

#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_stats.h"

namespace vaelmoor {

// Waits for: the field handler that writes the timed event's label and time (nothing names it).
int32_t StateOwnStateDraw::EventTimerFrames() {
  return 0;
}

// Waits for: the timed event's label (see EventTimerFrames).
std::string StateOwnStateDraw::EventTimerText() {
  return {};
}

// Waits for: what sets the floating gain number (only its drawing is given).
FloatingGain* StateOwnStateDraw::FloatingGainNumber() {
  return nullptr;
}

void StateOwnStateDraw::OwnLife(int32_t* current, int32_t* maximum) {
  const MyInfoState* s = g_pMyInfoState;
  if (current != nullptr) *current = s != nullptr ? s->Stats().hp : 0;
  if (maximum != nullptr) *maximum = s != nullptr ? s->GetShownMaxHp() : 0;
}

void StateOwnStateDraw::OwnMana(int32_t* current, int32_t* maximum) {
  const MyInfoState* s = g_pMyInfoState;
  if (current != nullptr) *current = s != nullptr ? s->Stats().mp : 0;
  if (maximum != nullptr) *maximum = s != nullptr ? s->GetShownMaxMp() : 0;
}

int32_t StateOwnStateDraw::OwnFactionState() {
  // The faction byte keeps 255 for none.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Character().faction == 255) return -1;
  return g_pMyInfoState->Character().faction;
}

// The item id of the summoned pet; 0 without one.
int32_t StateOwnStateDraw::OwnPetId() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().pet1State.summonedItemId : 0;
}

// Constant: ui/ installs TitledOwnStateDraw over this port; it names the titles from the stage's
// list, which comes after this folder.
std::u16string StateOwnStateDraw::TitleText(int32_t) {
  return {};
}

int32_t StateOwnStateDraw::OwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

bool StateOwnStateDraw::IsNameInWarList(std::u16string_view name) {
  return g_pMyInfoState != nullptr && g_pMyInfoState->IsNameInWarList(name);
}

}  // namespace vaelmoor
