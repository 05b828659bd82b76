#pragma once

namespace vaelmoor {

class CGUIControl;

// The NPC dialog's options that lead to the guild founding, the guild list and the pet
// service. Main thread.

// 49022: with the guild functions on and no guild, the NPC dialog gives way to the founding
// dialog 14454 with its name box and create button; else box 1010002 or 1051001.
void OnNpcGuildFoundOption(CGUIControl* control);

// 49031: asks the messenger for the guild list (3106) and opens the guild list window in place
// of the NPC dialog when the button has one.
void OnNpcGuildListOption(CGUIControl* control);
// 49265: a pet out on its own comes back first; otherwise the pet service question (37834).
void OnNpcPetOption();

}  // namespace vaelmoor
