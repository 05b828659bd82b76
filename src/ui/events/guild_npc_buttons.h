#pragma once

namespace vaelmoor {

class CGUIControl;

// The guild buttons NPC scripts add to the NPC dialog and the other guild's messenger button:
// the castle war proclamation, the alliance creation dialog, the guild war question and the
// request 3132. Main thread.
void OnCastleWarProcButton(const CGUIControl* control);
void OnNpcAllianceCreateButton();
void OnNpcAsk37684();
void OnOtherGuildMessengerButton();

}  // namespace vaelmoor
