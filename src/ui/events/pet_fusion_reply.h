#pragma once

namespace vaelmoor {

// 70610, the OK of question 70609: only while the pet fusion can start (state 1), message 646,
// the fusion sound, effect 2610 at the local player fading from the start, and the fusion's
// 400-frame cooldown. Main thread.
void OnPetFusionConfirm();

}  // namespace vaelmoor
