#pragma once

namespace vaelmoor {

class CGUIInvenListBox;

// A button press on the two lists of window 70563: the first (73950) asks to register the held
// bag item (the confirmation sends the prepared 244), the second (70564) refuses any drop.
// Always false. Main thread.
bool RegistrationGridPress(CGUIInvenListBox& list);
// A button press on the look change window's candidate list (70931): the candidate's name
// shows in 70934 and the own character tries it on (a weapon without its accessory, a dress
// without its second part). Always false. Main thread.
bool ItemChoiceListPress(CGUIInvenListBox& list);
// A button press on the beauty shop's looks (71612): the look's name and price show, and an
// eyes or hair look is tried on the shop's preview with the other one kept. Always false.
bool BeautyShopListPress(CGUIInvenListBox& list);

}  // namespace vaelmoor
