/*
 * Answers the screenshot port by forwarding to the own character's state, the main notice lines
 * and the screenshot routine that also records the chat.
 */
#include "app/screenshot_owner.h"

#include "app/screenshot_key.h"

#include "gui/notice_lines.h"
#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

std::u16string ScreenshotOwner::CharacterName() {
  // Before the own state exists the name is empty.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

void ScreenshotOwner::ShowNotice(std::u16string_view text, uint8_t red, uint8_t green, uint8_t blue,
                                 int32_t lifetime) {
  MainNoticeLines.AddLine(text, red, green, blue, lifetime);
}

void ScreenshotOwner::SaveScreenWithChat() {
  SaveScreenshotWithChat();
}

}  // namespace vaelmoor
