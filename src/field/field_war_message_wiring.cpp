/*
 * Binds message ids to handler functions in two groups, war and event window. Handlers are
 * template arguments, so each binding is fixed at compile time. Ids with a handler of their own
 * are added singly; the rest get an instance of a shared handler template.
 */
#include "field/field_war_message_wiring.h"

#include "field/event_window_messages.h"
#include "field/field_message_registry.h"
#include "field/war_messages.h"

namespace vaelmoor {

namespace {

template <void (*Handle)(const uint8_t*, size_t)>
void Add(uint32_t id) {
  RegisterFieldFunction<Handle>(id);
}

// The fold makes one registration per id, left to right: <784, 785> registers OnWarMessage<784>
// under 784, then OnWarMessage<785> under 785, so a handler's number always equals its id.
template <uint32_t... Ids>
void AddWarHandOffs() {
  (Add<&OnWarMessage<Ids>>(Ids), ...);
}

template <uint32_t... Ids>
void AddEventWindowHandOffs() {
  (Add<&OnEventWindow<Ids>>(Ids), ...);
}

}  // namespace

void InstallFieldWarMessages() {
  // The wars and realm events.
  Add<&OnChaosServerWarState>(783);
  Add<&OnWarApplyNotice787>(787);
  Add<&OnFateWarState>(1005);
  Add<&OnFateWarResult>(1007);
  Add<&OnFateWarEntryResult>(1009);
  Add<&OnWarApplicationResult>(1013);
  Add<&OnWarMember>(1026);
  Add<&OnWarScreenEffect>(1852);
  // 787 is absent here because it already has its own handler above.
  AddWarHandOffs<784, 785, 788, 789, 857, 859, 861, 1006, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                 1023, 1025>();
  // The event windows and mini-games.
  Add<&OnInfinityDungeonState>(818);
  Add<&OnInfinityDungeonValues>(819);
  Add<&OnInfinityDungeonRank821>(821);
  Add<&OnInfinityDungeonRank822>(822);
  Add<&OnPvpLeagueState>(1818);
  Add<&OnCharacterEventValue>(1837);
  Add<&OnFieldMsg2060>(2060);
  AddEventWindowHandOffs<826, 828, 830, 831, 845, 913, 916, 931, 933, 934, 935, 937, 938, 940, 953,
                         986, 1817, 1819, 1820, 1821, 1831, 1833, 1835, 1836, 1838, 1839, 1840,
                         1844, 1845, 1849, 1855, 1857, 1859, 1861, 1863, 1864, 1866, 1868, 1869>();
}

}  // namespace vaelmoor
