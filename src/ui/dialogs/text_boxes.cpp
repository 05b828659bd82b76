/*
 * Thin forwarders that fix the position, colour and other arguments of the common boxes and the
 * error sound in one place. Both box functions pass the same values, so a change to one belongs in
 * the other too.
 */
#include "ui/dialogs/text_boxes.h"

#include "device/sound_front_ends.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

void ShowTextBox(int32_t textId, int32_t kind) {
  ShowSystemMessage(StringText(textId), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void ShowReadyTextBox(const std::u16string& text, int32_t kind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void AddTextNotice(int32_t textId, uint32_t red, uint32_t green, uint32_t blue, int32_t lifetime) {
  MainNoticeLines.AddLine(StringText(textId), red, green, blue, lifetime);
}

void PlayErrorSound() {
  PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
}

}  // namespace vaelmoor
