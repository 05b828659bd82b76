#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A button press on the two lists of window 70563: the first (73950) asks to register the held
// bag item (the confirmation sends the prepared 244), the second (70564) refuses any drop.
// Always false. Main thread.
bool RegistrationGridPress(CGUIInvenListBox& list);

}  // namespace vaelmoor
