#pragma once

#include "gui/relayout_hud_port.h"

namespace vaelmoor {

// The dialog re-layout's sprites by file, from the shared sprite slots, the game UI settings
// file read back, the stage's buff bar laid out again and its buff row's right edge kept. The
// soul-shop button stays the null port's.
class RelayoutSpritesAdapter final : public NullRelayoutHudPort {
 public:
  jSprite* UiSprite(std::u16string_view file) override;
  GameUISettings LoadGameUISettings(int32_t screen_height) override;
  void RelayoutBuffIcons() override;
  void SetBuffRowRight(uint16_t right) override;
};

}  // namespace vaelmoor
