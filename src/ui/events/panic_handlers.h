#pragma once

namespace vaelmoor {

// The panic window's handlers: the first button's question, the third's item question with its
// map refusals, the fourth's effect window, the effect window's close, the message entry with
// its confirmation and the replies of the panic questions. Showing the panic window shows the
// resurrection window with it on the special maps; hiding it hides both. Main thread.
void OnPanicButton1();
void OnPanicButton3();
void OnPanicButton4();
void OnPanicEffectClose();
// The effect window's purchase: the balance floor, the chosen effect and message 637.
void OnEffectPurchaseButton();
void OnPanicMessageOk();
void OnPanicMessageConfirm();
void OnPanicBoxOk();
void OnPanicBoxBack();

}  // namespace vaelmoor
