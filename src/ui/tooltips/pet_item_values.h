#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

struct ItemTooltipCall;
struct PetRecord;

// The values a pet item's rows show, gathered from where the pet is shown. One call's worth.
struct PetValues {
  std::u16string name;
  uint8_t level = 0;
  uint32_t value1 = 0;  // the packed bonus word for a pet of the second place
  int32_t value2 = 0;
  uint32_t maximum = 0;
};

// The two pet places: 9210000-9299999 but 9230000-9239999, and 9230000-9239999.
enum class PetPlace : uint8_t { kFirst, kSecond };

// A per-level value of a pet record at level n; levels outside 1-10 have no row and give 0.
uint32_t PetLevelValue(const int32_t (&column)[10], int32_t n);
uint32_t PetLevelValue(const uint16_t (&column)[10], int32_t n);
// A 20-byte name of the client code page, up to its zero byte and never past the field.
std::u16string PetNameFromField(const char* field);
// The pet's values for the place, by the first source that holds.
PetValues GatherPetValues(const ItemTooltipCall& call, const PetRecord& record, PetPlace place);
// The word the second place unpacks into its bonus rows.
uint32_t PetPackedWord(const ItemTooltipCall& call, const PetValues& values);
// Value 2 as a percentage of the level's measure; 0 when the measure is 0.
double PetValuePercent(int32_t value2, uint32_t measure);

}  // namespace vaelmoor
