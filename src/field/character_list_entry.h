#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vaelmoor {

#pragma pack(push, 1)
// One of the 200 entries of the area character list (message 68, from offset 16): a character
// in its compact form. Texts are 8-bit text in the client code page, NUL-terminated inside
// their field.
struct CharacterListEntry {
  uint32_t characterId;
  char name[16];
  char secondName[12];
  int16_t posX;
  int16_t posY;
  uint8_t bodyKind;      // 1 gives type 1001, else 1002
  uint8_t lookBytes[3];  // look bytes 0, 1 and 2
  uint8_t lookByte5;
  uint8_t lookExtra;
  uint8_t visibilityMode;
  int8_t statusA;
  uint8_t activity;
  uint8_t formMode;
  uint8_t formKind;
  uint8_t showE9;
  uint8_t showE2;
  uint8_t showE5;
  uint8_t showE3;
  uint8_t partValueFlagA;
  uint8_t partValueFlagB;
  uint8_t pcBangGrade;
  uint8_t showE7;
  uint8_t showE8;
  uint32_t e4;
  uint32_t e7;
  uint32_t e8;
  uint32_t e5;
  uint32_t e6;
  uint32_t e1;
  uint32_t e2;
  uint32_t e0;
  uint32_t e3;
  uint32_t petId;
  uint32_t e9;
  uint32_t petBId;
  char petName[16];
  uint8_t petLevel;
  uint8_t padding121[3];
  int32_t petValue1;
  int32_t petValue2;
  uint32_t petDecoId;
  char petBName[16];
  uint8_t petBLevel;
  uint8_t padding153[3];
  int32_t petBValue1;
  int32_t petBValue2;
  int16_t partValueA;
  int16_t partValueB;
  // The peer address, read by the dispatcher.
  uint8_t publicAddress[4];
  uint8_t localAddress[4];
  uint16_t peerPort;
  char shopTitle[36];
  uint8_t pcBangType;
  uint8_t padding215;
  uint32_t pcBangValue;
  int32_t statusB;
  int32_t statusQ;
  char activityText[20];
  int8_t statusC;
  int8_t statusD;
  uint8_t stanceKind;
  int8_t statusE;
  uint8_t statusF;
  uint8_t statusG;
  int8_t statusH;
  int8_t statusI;
  int16_t valueK;
  uint8_t padding258[2];
  uint32_t baseLookId;
  uint8_t flagM;
  uint8_t padding265[3];

  static constexpr size_t kBytes = 268;

  // The entry at `bytes`, which holds at least kBytes.
  static CharacterListEntry From(const uint8_t* bytes) {
    CharacterListEntry entry;
    std::memcpy(&entry, bytes, kBytes);
    return entry;
  }
};
#pragma pack(pop)
static_assert(sizeof(CharacterListEntry) == CharacterListEntry::kBytes,
              "an area list entry is 268 bytes");
static_assert(offsetof(CharacterListEntry, e4) == 56 &&
                  offsetof(CharacterListEntry, petName) == 104 &&
                  offsetof(CharacterListEntry, publicAddress) == 168 &&
                  offsetof(CharacterListEntry, shopTitle) == 178 &&
                  offsetof(CharacterListEntry, activityText) == 228 &&
                  offsetof(CharacterListEntry, baseLookId) == 260,
              "the area list entry's fields lie where the message puts them");

}  // namespace vaelmoor
