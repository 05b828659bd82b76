#pragma once

namespace vaelmoor {

// OnHeldItemActionConfirm: 37573, the yes of question 37572 about the held item. A held riding
// pet is dismounted, a pocket-3 item leaves the quick slots it sits in (message 168 for each),
// then the prepared registration (244) goes out. Main thread.
void OnHeldItemActionConfirm();

}  // namespace vaelmoor
