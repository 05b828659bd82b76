#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class jSprite;

// The HUD position and chat setting saved in "./UserData/GameUISetting.ini".
struct GameUISettings {
  int32_t posX = 0;
  int32_t posY = 0;
  uint8_t chatShow = 1;
};

// What the dialog re-layout reads of the stage's HUD and asks it to place. Implemented by the
// stage's owner; main thread.
// Implemented by: ui/
class RelayoutHudPort {
 public:
  virtual ~RelayoutHudPort() = default;
  // The global UI sprite loaded from that file; null when not loaded.
  virtual jSprite* UiSprite(std::u16string_view file) = 0;
  // LoadGameUISettings: reads the settings file again.
  virtual GameUISettings LoadGameUISettings(int32_t screen_height) = 0;
  // MyStage::RelayoutBuffIcons, and the buff-icon row's right edge.
  virtual void RelayoutBuffIcons() = 0;
  virtual void SetBuffRowRight(uint16_t right) = 0;
  // Moves the animated soul-shop button while it exists.
  virtual void PlaceSoulShopButton(int32_t x, int32_t y) = 0;
};

// No sprites (they measure 0), settings (0, H - 250) with the chat shown, nothing placed.
class NullRelayoutHudPort : public RelayoutHudPort {
 public:
  jSprite* UiSprite(std::u16string_view) override { return nullptr; }
  GameUISettings LoadGameUISettings(int32_t screen_height) override {
    return GameUISettings{0, screen_height - 250, 1};
  }
  void RelayoutBuffIcons() override {}
  void SetBuffRowRight(uint16_t) override {}
  void PlaceSoulShopButton(int32_t, int32_t) override {}
};

// Not owned; null puts the null port back.
void SetRelayoutHudPort(RelayoutHudPort* port);
RelayoutHudPort& GetRelayoutHudPort();

}  // namespace vaelmoor
