/*
 * Holds the look state and look tables as function statics, built on first use and shared by every
 * caller.
 */
#include "stage/look_change_state.h"

#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {

LookChangeState& GetLookChangeState() {
  static LookChangeState state;
  return state;
}

LookTables& GetLookTables() {
  static LookTables tables;
  return tables;
}

void SetDefaultLook() {
  LookChangeState& s = GetLookChangeState();
  // Without the own state this is 0, so the three items stay as they are and only the indexes are
  // reset.
  const int32_t g = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
  if (g == 1 || g == 2) {
    s.LookHairItem = g == 1 ? 9110012 : 9110011;
    s.LookFaceItem = g == 1 ? 9010012 : 9010011;
    s.LookBodyItem = g == 1 ? 8110012 : 8110011;
  }
  s.LookHairIndex = 0;
  s.LookFaceIndex = 0;
  s.LookBodyIndex = 0;
}

}  // namespace vaelmoor
