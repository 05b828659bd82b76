#pragma once

#include <cstdint>

namespace vaelmoor {

// Values of the character selection that the protocol and the data leave to us, once, with
// their defaults; the sample world ships art for them. Never logged.
struct CharSelectSettings {
  // The body (skin) id whose avatar sprite and motions stand in an open slot without a
  // character, and from which the creation preview is made.
  int32_t empty_slot_body_id = 9000001;
};

// Process-wide; replaced only on the main thread at start-up.
const CharSelectSettings& GetCharSelectSettings();
void SetCharSelectSettings(const CharSelectSettings& settings);

}  // namespace vaelmoor
