/*
 * Resets a player record in whole or only its move.
 */
#include "field/keeper_player_record.h"

namespace vaelmoor {

void QWKeeperPlayerRecord::Reset() {
  // Saved first, because the assignment below overwrites the whole record.
  const uint8_t kept[2] = {trailing[0], trailing[1]};
  *this = QWKeeperPlayerRecord{};
  trailing[0] = kept[0];
  trailing[1] = kept[1];
}

void QWKeeperPlayerRecord::ClearMove() {
  UnitA = UnitB = X1 = Y1 = X2 = Y2 = -1;
}

}  // namespace vaelmoor
