/*
 * Sorts pet item ids into families by inclusive ranges and a few single ids, with kNone for the
 * rest. The flying and walking lookups are independent and share some ids: 9212031 is kM in one
 * and kM1 in the other. A caller therefore has to choose the lookup that fits the pet's kind.
 */
#pragma once

#include <cstdint>

namespace vaelmoor {

// The pet families by item id: they pick the sounds, effects and a few motions.
enum class PetFamily : uint8_t { kNone, kE, kJ, kB, kD, kHT, kGRF, kFEL, kM };
enum class WalkingPetFamily : uint8_t { kNone, kW, kP, kT, kH, kK, kSalra, kM1, kM2 };

// The ranges do not overlap, so the order of the tests does not matter. The gaps between them,
// such as 9210024, give kNone.
inline PetFamily FlyingPetFamily(int32_t id) {
  if (id >= 9210021 && id <= 9210023) return PetFamily::kE;
  if (id >= 9210051 && id <= 9210054) return PetFamily::kJ;
  if (id >= 9210071 && id <= 9210076) return PetFamily::kB;
  if ((id >= 9210091 && id <= 9210099) || id == 9210911 || id == 9210912) return PetFamily::kD;
  if (id >= 9210101 && id <= 9210108) return PetFamily::kHT;
  if (id >= 9210121 && id <= 9210127) return PetFamily::kGRF;
  if (id >= 9210131 && id <= 9210136) return PetFamily::kFEL;
  if ((id >= 9212011 && id <= 9212014) || id == 9212031 || id == 9212041 || id == 9212061)
    return PetFamily::kM;
  return PetFamily::kNone;
}

inline WalkingPetFamily WalkingFamilyOf(int32_t id) {
  if (id >= 9210011 && id <= 9210013) return WalkingPetFamily::kW;
  if (id >= 9210031 && id <= 9210033) return WalkingPetFamily::kP;
  if (id >= 9210041 && id <= 9210046) return WalkingPetFamily::kT;
  if (id >= 9210061 && id <= 9210064) return WalkingPetFamily::kH;
  if (id >= 9210081 && id <= 9210084) return WalkingPetFamily::kK;
  if (id >= 9210111 && id <= 9210116) return WalkingPetFamily::kSalra;
  if ((id >= 9212011 && id <= 9212014) || id == 9212031 || id == 9212041 || id == 9212061)
    return WalkingPetFamily::kM1;
  if (id >= 9212021 && id <= 9212024) return WalkingPetFamily::kM2;
  return WalkingPetFamily::kNone;
}

// The two pets that always face right when they turn toward something.
inline bool AlwaysFacesRight(int32_t id) {
  // 9212051 is in neither family lookup, so this rule cannot be expressed through a family.
  return id == 9212031 || id == 9212051;
}

}  // namespace vaelmoor
