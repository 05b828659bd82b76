#pragma once

#include <array>
#include <cstdint>

#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

class MyInfoState;

// The eleven item ids a look is dressed from, in the order of kLookSlots.
using LookValues = std::array<int32_t, 11>;

// The gender (kSexChangeDialogId), hair (kHairChangeDialogId) and eye (kEyeChangeDialogId) change
// dialogs: the own figure dressed in the candidate look for the one draw (the preview avatar wears
// the own body and look again before the case ends) and the names of the items involved. Main
// thread.
class AppearanceChangePreviews final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The own look: slots 0 and 1 show their look item when one is set; slot 14 is passed as 0.
LookValues CurrentLook(const MyInfoState& own);
// The own look with the hair (change kind 7) or the eyes (8) replaced by the candidate.
LookValues CandidateLook(const MyInfoState& own, uint16_t changeKind, int32_t candidate);
// The gender change wears only its three items; slot 20 is -1, the rest 0.
LookValues GenderChangeLook(int32_t eyes, int32_t hair, int32_t costume);
// The body the gender change previews: the base body's other-gender twin (+1 for gender 1, else
// -1).
int32_t GenderPreviewBody(uint8_t gender, int32_t baseBody);

}  // namespace vaelmoor
