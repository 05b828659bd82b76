/*
 * Maps control ids to drawing cases and mouse messages to their id registries, in one table
 * reached through GetStaticCaseTable.
 */
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// Both ends are included; a first above last registers nothing.
void StaticCaseTable::RegisterDraws(uint32_t first, uint32_t last, StaticDrawCase& handler) {
  for (uint32_t id = first; id <= last; ++id) draws.Register(id, handler);
}

// Callers must check for null, which a message outside 0x200 to 0x205 gives, the wheel's 0x20A
// among them.
IdRegistry<StaticMouseCase>* StaticCaseTable::MouseCases(uint32_t message) {
  switch (message) {
    case 0x200:
      return &mouseMoves;
    case 0x201:
      return &leftDowns;
    case 0x202:
      return &leftUps;
    case 0x203:
      return &leftDoubles;
    case 0x204:
      return &rightDowns;
    case 0x205:
      return &rightUps;
    default:
      return nullptr;
  }
}

bool StaticCaseTable::HasRefusals() const {
  for (const IdRegistry<StaticMouseCase>* r :
       {&mouseMoves, &leftDowns, &leftUps, &leftDoubles, &rightDowns, &rightUps})
    if (!r->Refused().empty()) return true;
  return !draws.Refused().empty();
}

void StaticCaseTable::Clear() {
  draws.Clear();
  for (IdRegistry<StaticMouseCase>* r :
       {&mouseMoves, &leftDowns, &leftUps, &leftDoubles, &rightDowns, &rightUps})
    r->Clear();
}

// The table is built on the first call and shared by later ones.
StaticCaseTable& GetStaticCaseTable() {
  static StaticCaseTable table;
  return table;
}

}  // namespace vaelmoor
