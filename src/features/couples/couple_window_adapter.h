#pragma once

#include "gui/relayout_feature_port.h"
#include "skills/combat/couple_avatar_port.h"
#include "ui/couple_window_port.h"

namespace vaelmoor {

// The couple system as the letter window's couple page and the couple statics reach it.
class CoupleWindowAdapter final : public CoupleWindowPort {
 public:
  // The couple page's divorce button, after its own checks.
  void OpenDivorceDialog() override;
  CoupleInfoView CoupleInfo() override;
  // The other-couple part objects of the information window.
  void DrawInfoEffect(int32_t index, int32_t x, int32_t y) override;
};

// The character information's copy of the inspected player's figure.
class CoupleAvatarAdapter final : public CoupleAvatarPort {
 public:
  void CopyPartnerAvatar(jObject_Player* player) override;
};

// The feature dialogs that lay themselves out again after a resolution change: so far the
// couple dialogs.
class RelayoutFeatureAdapter final : public RelayoutFeaturePort {
 public:
  // Waits for: the card album.
  void RelayoutCardAlbum() override {}
  // Waits for: the browser dialog.
  void BuildIeDialog() override {}
  // Waits for: the soul-warrior windows.
  void RelayoutSoulWarriors() override {}
  void RelayoutStageDialogGroup() override;
  // Waits for: the monster whisper event.
  void RelayoutWhisperOfMonster() override {}
  // Waits for: the auto hunt.
  void RelayoutAutoHunt() override {}
};

}  // namespace vaelmoor
