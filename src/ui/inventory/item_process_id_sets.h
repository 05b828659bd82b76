/*
 * Answers membership questions about item ids with stateless inline functions, so the cell rules
 * agree on which items belong together. The wide bands sort an id into weapon or armour, and the
 * high-grade test builds on them by reading the last digit. The short lists pick out single ids
 * that a rule treats apart from their band.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/id_bands.h"

namespace vaelmoor {

// The item-id sets the item-process cells' rules share (both ends included).

// The weapon bands.
inline bool InProcessBandsW(int32_t id) {
  return InAnyBand(id, {{8010000, 8099999},
                        {7930000, 7939999},
                        {7940000, 7949999},
                        {18010000, 18089999},
                        {17930000, 17949999},
                        {7910000, 7929999},
                        {17950000, 17959999}});
}

// The armour bands.
inline bool InProcessBandsA(int32_t id) {
  return InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}});
}

// The digits that count depend on the band: 8010007 is not high, since weapons count only 6 and 8,
// but 8110007 is, since armour counts 6 to 9. An id outside both sets of bands gives false.
inline bool ProcessHighGrade(int32_t id) {
  const int32_t digit = id % 10;
  if (InProcessBandsW(id)) return digit == 6 || digit == 8;
  if (InProcessBandsA(id)) return digit >= 6 && digit <= 9;
  return false;
}

// The pocket-2 pieces the class modes take (500031).
inline bool InProcessPocket2Bands(int32_t id) {
  return InAnyBand(id, {{8211011, 8211015},
                        {8211021, 8211025},
                        {8211031, 8211035},
                        {8211041, 8211045},
                        {8211051, 8211054},
                        {8211061, 8211064},
                        {8211071, 8211074},
                        {8211081, 8211084},
                        {8211101, 8211112},
                        {8311011, 8311015},
                        {8311021, 8311021},
                        {8311031, 8311031},
                        {8311042, 8311043},
                        {8311101, 8311112},
                        {7511011, 7529999},
                        {7530001, 7530999}});
}

// Searches the list from front to back, so the ids need no order; an empty list gives false.
inline bool InIdList(int32_t id, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

inline bool InProcessExceptIds(int32_t id) {
  return InBand(id, 8090011, 8090020) || InBand(id, 8090111, 8090141) ||
         InIdList(id, {8090151, 8090161, 8090171, 8090172, 8090173, 8090181, 8090182, 8090183,
                       8090191, 8090192});
}

inline bool InProcessRefusedIds(int32_t id) {
  return InIdList(id, {8010255, 8020255, 8030255, 8040255, 8050255, 8060255, 8070255, 8080255,
                       7910255, 7930255, 7940255});
}

// The pets the pet-joining modes keep out; the registration's second slot lets in the last.
inline bool InFixedPetIds(int32_t id, bool withLast = true) {
  // Id 9210912 is matched by default; a caller must pass false for withLast to let it through.
  if (withLast && id == 9210912) return true;
  return InIdList(
      id, {9210044, 9210045, 9210075, 9210076, 9210097, 9210098, 9210106, 9210107, 9210911});
}

inline bool InProcessNamedIds0(int32_t id) {
  return InIdList(id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006, 8081006});
}

// These ids all lie in the armour bands, whereas the list above holds weapon ids.
inline bool InProcessNamedIds1(int32_t id) {
  return InIdList(id, {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007});
}

}  // namespace vaelmoor
