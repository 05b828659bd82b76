/*
 * Sends one field message whose band follows from the own level and whose kind follows from two
 * flags. A missing own state counts as level 0 and flag 0, a missing player as flag 0, and the
 * message goes out in every case.
 */
#include "ui/events/level_band_reply.h"

#include <cstdint>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The band of a level, 0 outside the two brackets.
uint32_t LevelBand(int32_t level) {
  if (level >= 40 && level <= 100) return 10;
  if (level >= 101 && level <= 194) return 15;
  return 0;
}

}  // namespace

void OnLevelBandConfirm() {
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  const uint8_t own = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().MyInfoFlagB : 0;
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  const uint8_t playerFlag = player != nullptr ? player->PlayerFlagD : 0;
  uint32_t band = 0;
  uint32_t kind = 0;
  const uint32_t bracket = LevelBand(level);
  if (bracket != 0 && (own == 0 || playerFlag == 0)) {
    band = bracket;
    kind = 21;
  }
  // Both tests can hold: at level 120 with flags 0 and 1 the kind is first 21, then 22, with band
  // 15. With both flags 0 it stays 21. If neither flag is 0 or 1, band and kind stay 0.
  if (bracket != 0 && (own == 1 || playerFlag == 1)) {
    band = bracket;
    kind = 22;
  }
  // The band is the field's theme and the kind its stage.
  const FieldMsg1008 m = BuildFieldMsg1008(band, kind);
  GetFieldServer().SendPacket(m.data(), FieldMsg1008::kSize);
}

}  // namespace vaelmoor
