#pragma once

#include <cstdint>
#include <string>

#include "gui/system_message_ids.h"

namespace vaelmoor {

// The boxes and notices every window's work shows. Main thread.

// The message-box shorthand: a string-table text (or a ready text) with a kind, centred.
void ShowTextBox(int32_t textId, int32_t kind = kPlainNoticeKind);
void ShowReadyTextBox(const std::u16string& text, int32_t kind = kPlainNoticeKind);
// A notice line with a string-table text.
void AddTextNotice(int32_t textId, uint32_t red, uint32_t green, uint32_t blue, int32_t lifetime);
// Sound 400, the error sound.
void PlayErrorSound();

}  // namespace vaelmoor
