#pragma once

#include "world/own_state_draw_port.h"

namespace vaelmoor {

// The scene draw pass's view of the own character state: life, mana, level, faction and the
// guild-war names. The timed event and the floating gain have no writer yet and answer as the
// null twin does, as does everything without a state; ui/'s TitledOwnStateDraw wraps this class
// and answers the titles.
class StateOwnStateDraw final : public OwnStateDrawPort {
 public:
  int32_t EventTimerFrames() override;
  std::string EventTimerText() override;
  FloatingGain* FloatingGainNumber() override;
  void OwnLife(int32_t* current, int32_t* maximum) override;
  void OwnMana(int32_t* current, int32_t* maximum) override;
  int32_t OwnFactionState() override;
  int32_t OwnPetId() override;
  std::u16string TitleText(int32_t index) override;
  int32_t OwnLevel() override;
  bool IsNameInWarList(std::u16string_view name) override;
};

}  // namespace vaelmoor
