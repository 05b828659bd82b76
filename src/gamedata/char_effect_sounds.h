#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

// A sound id (the sound player's cache id, 0..4999) and its file below "sound/".
struct CharEffectSound {
  int32_t id;
  const char* path;
};

// The character-effect sound list, in its fixed order.
std::span<const CharEffectSound> CharEffectSoundList();

// Hands every pair to the sound player's registration, pumping one window message before,
// after id 772 and at the end; does nothing while no sound player exists. Main thread.
void LoadCharEffectSounds();

}  // namespace vaelmoor
