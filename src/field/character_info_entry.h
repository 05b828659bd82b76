#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vaelmoor {

#pragma pack(push, 1)
// One of the 200 entries of the character information update (message 545, from offset 16):
// what completes or refreshes a character already shown.
struct CharacterInfoEntry {
  uint32_t characterId;
  char profileText[32];
  uint32_t profileValue;
  uint8_t partByte;
  uint8_t flagN;
  uint8_t padding42[2];
  uint32_t seanceId;
  uint8_t seanceLevel;
  uint8_t padding49[3];
  uint32_t warScore;  // the dispatcher's, for the FateWar score list
  uint8_t soulForm;
  uint8_t padding57[3];
  uint32_t soulValue;
  uint32_t soulDressId;
  uint32_t auraItemId;
  int16_t soulPartValue;
  uint8_t ridingPet;
  int8_t weddingRole;
  uint32_t seriesItemId;
  int8_t auraKind;
  uint8_t padding81[3];
  uint32_t auraValue;
  int8_t levelAura;
  uint8_t padding89;
  int8_t statusJ;
  uint8_t statusO;
  uint8_t statusP;
  uint8_t padding93[3];
  uint32_t vehicleItemId;
  int16_t mountKind;
  uint8_t padding102[2];
  uint16_t mountValue;
  uint8_t padding106[2];
  uint32_t e10;
  uint8_t fateWarSide;
  uint8_t chaosWarSide;
  uint8_t lookBytes34[2];  // look bytes 3 and 4
  uint8_t showE10;
  uint8_t lookBytes67[2];  // look bytes 6 and 7
  uint8_t padding119[5];
  uint32_t valueQ;
  uint32_t valueR;
  uint8_t padding132[4];
  uint32_t valueT;
  uint8_t padding140[8];
  uint8_t valueU;
  uint8_t padding149[3];
  uint32_t recordCode;
  uint8_t autoHuntIcon;
  uint8_t padding157[3];

  static constexpr size_t kBytes = 160;

  // The entry at `bytes`, which holds at least kBytes.
  static CharacterInfoEntry From(const uint8_t* bytes) {
    CharacterInfoEntry entry;
    std::memcpy(&entry, bytes, kBytes);
    return entry;
  }
};
#pragma pack(pop)
static_assert(sizeof(CharacterInfoEntry) == CharacterInfoEntry::kBytes,
              "a character information entry is 160 bytes");
static_assert(offsetof(CharacterInfoEntry, soulForm) == 56 &&
                  offsetof(CharacterInfoEntry, auraValue) == 84 &&
                  offsetof(CharacterInfoEntry, e10) == 108 &&
                  offsetof(CharacterInfoEntry, showE10) == 116 &&
                  offsetof(CharacterInfoEntry, autoHuntIcon) == 156,
              "the information entry's fields lie where the message puts them");

}  // namespace vaelmoor
