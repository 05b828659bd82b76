#pragma once

#include "state/state_own_state_draw.h"
#include "world/own_state_draw_port.h"

namespace vaelmoor {

// The scene draw pass's view of the own state with the players' titles: a title index names an
// entry of the stage's title list (message 928's TitleRows); every other question goes to the
// own state. Main thread.
class TitledOwnStateDraw final : public OwnStateDrawPort {
 public:
  int32_t EventTimerFrames() override { return state_.EventTimerFrames(); }
  std::string EventTimerText() override { return state_.EventTimerText(); }
  FloatingGain* FloatingGainNumber() override { return state_.FloatingGainNumber(); }
  void OwnLife(int32_t* current, int32_t* maximum) override { state_.OwnLife(current, maximum); }
  void OwnMana(int32_t* current, int32_t* maximum) override { state_.OwnMana(current, maximum); }
  int32_t OwnFactionState() override { return state_.OwnFactionState(); }
  int32_t OwnPetId() override { return state_.OwnPetId(); }
  // The entry's name; empty for an index outside the list.
  std::u16string TitleText(int32_t index) override;
  int32_t OwnLevel() override { return state_.OwnLevel(); }
  bool IsNameInWarList(std::u16string_view name) override { return state_.IsNameInWarList(name); }

 private:
  StateOwnStateDraw state_;
};

}  // namespace vaelmoor
