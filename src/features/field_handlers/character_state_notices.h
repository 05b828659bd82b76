#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// Small field and relay messages about one character or a text for the player: the NPC dialog's
// notice (364), a character's kite (383), the level announcement (457) and the value pair peers
// relay (811). Main thread.
class CharacterStateNotices {
 public:
  // 364, 16 bytes: +12 result. The NPC dialog 40000 keeps only its fixed controls and shows text
  // 1140073 (result not 0) or 1140096 in its static 49500, and takes the focus.
  static void OnNpcDialogNotice(const uint8_t* record);
  // 383, 20 bytes: +12 i16 character id, +14 on (1) or off, +16 i16 kite kind. On hangs the kite
  // beside the character, which faces it, stops and takes motion 14; off takes it down.
  static void OnKiteState(const uint8_t* record);
  // 457, 28 bytes: +12 character id, +16 value A, +20 value B, +24 kind. Hides dialog 24321;
  // another character gets the growing level light; the own character's kind 1 gets it too, the
  // beginner windows' countdown and the level lines with values B and A.
  static void OnLevelEffectNotice(const uint8_t* message, size_t available);
  // Relay 811, 24 bytes: +12 sender id, +16 value A, +20 value B, kept on every in-use slot of
  // the sender (never the own character).
  static void OnRelayValuePair(const uint8_t* record, size_t size);
};

}  // namespace vaelmoor
