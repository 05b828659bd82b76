#pragma once

namespace vaelmoor {

// The NPC dialog's buttons that ask to leave for another channel, open an NPC's sell list, the
// ranking window or the yut rules. Main thread.

// 49348 and 49349: the channel to leave for (10 or 1) is kept and the leave question asked
// (kind 28008).
void OnNpcLeaveButtonA();
void OnNpcLeaveButtonB();
// 49353: the sell list of NPC 4300135 from its script.
void OnNpcShopButton();
// 49359: the ranking window opens empty when hidden; message 954 asks for its rows.
void OnNpcRankingButton();
// 49282: the yut rules window 71652 centred and shown when hidden.
void ShowYutRuleDialog();

}  // namespace vaelmoor
