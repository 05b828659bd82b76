/*
 * Gives code that knows only OmokGamePort its way to read and change the running board game. The
 * class declares no data of its own, so the state behind the calls lives elsewhere; GetCell and
 * PlaceStone both take the column before the row.
 */
#pragma once

#include "field/omok_game_port.h"

namespace vaelmoor {

// The omok buttons', replies' and board controls' side of the one OmokGame.
class OmokGameAdapter final : public OmokGamePort {
 public:
  int32_t Phase() override;
  void SetGameId(int32_t id) override;
  void SetResignFlag() override;
  void ResetRecord() override;
  void ClearInviter() override;
  bool BoardExists() override;
  void ClearBoard() override;
  void SetStoneKinds() override;
  void ResetTimer() override;
  OmokWindowState* WindowState() override;
  int32_t GetActiveColour() override;
  int32_t GetWinner() override;
  bool IsBoardFull() override;
  int32_t GetCell(int32_t column, int32_t row) override;
  int32_t PlaceStone(int32_t column, int32_t row) override;
  void SetTimerMode(int32_t mode) override;
  void EndWithPartnerGone() override;
};

}  // namespace vaelmoor
