#pragma once

namespace vaelmoor {

// The gamble window's Start (70486) and Close (70487). The start first asks for bag room (box
// 110021 when full, which does not stop it), then starts once the gamble is idle and its counter
// has reached 255; the close resets an idle gamble. Main thread.
void OnGambleStart();
void OnGambleReset();

}  // namespace vaelmoor
