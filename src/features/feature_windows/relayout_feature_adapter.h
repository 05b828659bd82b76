#pragma once

#include "gui/relayout_feature_port.h"

namespace vaelmoor {

// The feature dialogs that lay themselves out again after a resolution change: the card album,
// the couple dialogs and the NPC scene window.
class RelayoutFeatureAdapter final : public RelayoutFeaturePort {
 public:
  // The card album's windows are placed again.
  void RelayoutCardAlbum() override;
  void BuildIeDialog() override;
  // The soul window and its help window are centred again.
  void RelayoutSoulWarriorWindows() override;
  void RelayoutStageDialogGroup() override;
  void RelayoutWhisperOfMonster() override;
  // The auto-hunt main window is centred again.
  void RelayoutAutoHunt() override;
  void RelayoutNoticeBox() override;
  // States 2 and 9 put the board at x 641.
  void RelayoutFateWarBoard() override;
};

}  // namespace vaelmoor
