#pragma once

namespace vaelmoor {

class CGUIControl;

// The guild buttons NPC scripts add to the NPC dialog and the other guild's messenger button:
// the castle war proclamation, the guild-war list page, the war entry, the alliance creation
// dialog, the guild war question and the request 3132. Main thread.
void OnCastleWarProcButton(const CGUIControl* control);
// The guild-war list page: the NPC's words and the question button 14923 below them.
void OnNpcGuildWarInfoButton();
void OnNpcAllianceCreateButton();
// The castle war's entry request: the refusals in their order, else request 3512.
void OnNpcWarEntryButton();
void OnNpcAsk37684();
void OnOtherGuildMessengerButton();
// The founding dialog 14454's confirm button: the founding rules and the name's checks, then the
// question of kind 37543 with the name kept for its answer.
void OnGuildNameConfirmButton(const CGUIControl* control);

}  // namespace vaelmoor
