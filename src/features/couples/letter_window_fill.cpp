/*
 * Builds the recipient box, the text box and the send button in the given dialog, then hides the
 * couple tab and the window.
 */
#include "features/couples/letter_window_fill.h"

#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/messenger_window_ids.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

void FillLetterWindow(CGUIDialog& letter, std::u16string_view recipient, std::u16string_view text) {
  CGUIIMEEditBox* to = nullptr;
  // Both the result and the pointer are checked, so a box that could not be made is skipped and
  // the rest is still built.
  if (letter.AddIMEEditBox(kMessengerLetterToEdit, u"", 13, 117, 198, 86, 191, 81, 0, &to) &&
      to != nullptr) {
    to->buffer.InsertRange(recipient.data(), recipient.data() + recipient.size());
    letter.RequestFocus(to);
  }
  CGUIIMEEditBox* body = nullptr;
  if (letter.AddIMEEditBox(kMessengerLetterTextEdit, u"", 180, 1620, 140, 110, 165, 360, 0,
                           &body) &&
      body != nullptr) {
    // Line mode and spacing are set before the text goes in.
    body->multiLine = 1;
    body->lineSpacing = 16;
    body->buffer.InsertRange(text.data(), text.data() + text.size());
  }
  letter.AddButton(kMessengerLetterSendButton, 163, 346, GuiSprite(u"btn_msg_Send.spr"), 0, 0,
                   nullptr);
  if (CGUIControl* radio = letter.GetControlById(kMessengerCoupleTab)) radio->visible = 0;
  if (letter.visible != 0) letter.SetVisible(0);
}

}  // namespace vaelmoor
