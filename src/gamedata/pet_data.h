#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

inline constexpr int kPetLevels = 10;

// One row of Pet.etb. Per-level arrays hold level i + 1 at index i (sub-row i).
struct PetRecord {
  int32_t id = 0;          // column A
  char16_t name[31] = {};  // column B, at most 30 units
  uint16_t petIndex = 0;   // (id - 9210000) / 10
  uint8_t byteC = 0;
  int32_t levelK[kPetLevels] = {};
  int32_t levelL[kPetLevels] = {};
  uint16_t levelM[kPetLevels] = {};
  int32_t levelJ[kPetLevels] = {};         // column J: the growth step of each level
  uint16_t levelNtoU[8][kPetLevels] = {};  // columns N, O, P, Q, R, S, T, U
  float levelV[kPetLevels] = {};           // column V / 100
  uint8_t byteD = 0;
  uint8_t byteE = 0;
  uint8_t constant = 0;  // 1 once loaded
  uint8_t byteF = 0;
  uint8_t byteG = 0;
  int32_t price = 0;   // never in the file
  uint16_t kind = 0;   // column H
  uint16_t kind2 = 0;  // never in the file
  int32_t unpacked[5] = {};
  int32_t valueW = 0;
  int32_t valueX = 0;
  int32_t valueY = 0;
  uint8_t flag = 0;  // column Z
};

// The share of its owner's damage a guarding pet takes at share index `index` (the pet's level
// - 1): column V of that level. False for an index outside the ten levels.
inline bool PetDamageShare(const PetRecord& pet, int32_t index, float* share) {
  if (index < 0 || index >= kPetLevels) return false;
  *share = pet.levelV[index];
  return true;
}

// The sum of a pet record's growth steps of levels 1 to n - 1 for n 1 to 10 (0 for level 1), 0
// for any other n.
inline uint32_t GetCumulativeStepTotal(const PetRecord& pet, int32_t n) {
  if (n < 1 || n > kPetLevels) return 0;
  uint32_t total = 0;
  for (int32_t i = 0; i + 1 < n; ++i) total += static_cast<uint32_t>(pet.levelJ[i]);
  return total;
}

// What is left of `total` once the record's amounts are taken off in turn from the first, each
// while the rest still holds it, at most all ten: the part of the total inside the level reached.
inline uint32_t GetAmountWithinStep(const PetRecord& pet, uint32_t total) {
  uint32_t rest = total;
  for (const int32_t amount : pet.levelJ) {
    if (rest < static_cast<uint32_t>(amount)) break;
    rest -= static_cast<uint32_t>(amount);
  }
  return rest;
}

// The speech lines of one pet kind: list 2 x kind + group; kind 0..10 = columns C..M, group 0
// for levels 1-5 (sub-rows 0-4), group 1 for levels 6-10.
struct PetSayEntry {
  std::array<std::vector<std::u16string>, 22> lists;
};

}  // namespace vaelmoor
