/*
 * Maps a pet id to a costume id by scanning a small table of inclusive ranges. The ranges do not
 * overlap, so their order does not affect the result.
 */
#include "stage/riding_costume.h"

namespace vaelmoor {
namespace {

struct IdRange {
  uint32_t first, last, result;
};
constexpr IdRange kRidingCostumes[] = {
    {9210081, 9210084, 8610681}, {9210011, 9210013, 8610682}, {9210021, 9210023, 8610683},
    {9210041, 9210046, 8610684}, {9210071, 9210076, 8610685}, {9210051, 9210054, 8610686},
    {9210091, 9210099, 8610687}, {9210911, 9210912, 8610687}, {9210031, 9210033, 8610688},
    {9210101, 9210108, 8610689}, {9210061, 9210064, 8610690}, {9210111, 9210116, 8610725}};

}  // namespace

uint32_t RidingCostumeOf(uint32_t petId) {
  // Pet 9210912 matches the range 9210911 to 9210912 and gives 8610687; 9210085 lies between
  // ranges and gives 0.
  for (const IdRange& r : kRidingCostumes)
    if (petId >= r.first && petId <= r.last) return r.result;
  return 0;
}

}  // namespace vaelmoor
