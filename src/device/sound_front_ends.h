#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The effect volume the front ends play with: the slider's value (EffectVolumePort), or 100
// without the slider.
int32_t CurrentEffectVolume();

// The game's ordinary way to play sounds; nothing plays while sound is off, without the sound
// object, or during a cut-scene (CutScenePort). Return the play's channel result, 0 when nothing
// was tried.
int32_t PlaySound2D(int32_t id, std::string_view path, int32_t pan, int32_t loop);
int32_t PlaySound3D(int32_t id, std::string_view path, float x1, float y1, float x2, float y2,
                    int32_t loop);
int32_t PlaySoundB(int32_t channel, int32_t id, std::string_view path, int32_t pan, int32_t loop);
void EnableSound();
// Silences both effect banks and the second music channel and blocks new effects until
// EnableSound; the first music channel keeps playing.
void StopAllSounds();

// The voice entry GUI event handlers give a voice file and a volume: it plays nothing and always
// answers 1.
int32_t SoundAlwaysTrue(uint32_t, std::string_view voiceFile, uint32_t volume, uint32_t);

}  // namespace vaelmoor
