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
  // 426, 20 bytes: +12 shop state, +14 argument, +16 character id. The own shop's state 1 or 3
  // opens window 15000 with the seller layout; another seller's state 3 closes the buyer's view
  // of its shop (text 1040048). On stages 51 to 59 state 3 reaches the seller's shop NPC.
  static void OnPrivateShopStateEx(const uint8_t* record);
  // 429, 20 bytes: +12 character id, +16 result. The own shop, or the one being browsed, closed:
  // the result's text, window 15000 hidden; on stages 51 to 59 the seller's shop NPC goes.
  static void OnPrivateShopClosedEx(const uint8_t* record);
  // 457, 28 bytes: +12 character id, +16 value A, +20 value B, +24 kind. Hides dialog 24321;
  // another character gets the growing level light; the own character's kind 1 gets it too, the
  // beginner windows' countdown and the level lines with values B and A.
  static void OnLevelEffectNotice(const uint8_t* message, size_t available);
  // 607, 20 bytes: +12 character id, +16 i16 growth value, +18 i16 part value. The character
  // (the own one and every slot of the id) gets the growth light and sound, motion 0, the growth
  // value and the look it gives, and the part value; the own character also the line 1020020,
  // and the windows' own figure (OwnPreviewPlayer) the same motion, growth, look and part value.
  static void OnGrowthLevelUp(const uint8_t* record, size_t size);
  // Relay 811, 24 bytes: +12 sender id, +16 value A, +20 value B, kept on every in-use slot of
  // the sender (never the own character).
  static void OnRelayValuePair(const uint8_t* record, size_t size);
};

}  // namespace vaelmoor
