#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gui/relayout_hud_port.h"

namespace vaelmoor::test {

// The HUD's sprites and settings as set by the test; records the calls as text ("bufficons",
// "soulshop x,y") in `calls`, or in `log` when the test shares one log among fakes. Installs
// itself while it lives.
class RelayoutHudPortFake : public RelayoutHudPort {
 public:
  RelayoutHudPortFake() { SetRelayoutHudPort(this); }
  ~RelayoutHudPortFake() override { SetRelayoutHudPort(nullptr); }
  RelayoutHudPortFake(const RelayoutHudPortFake&) = delete;
  RelayoutHudPortFake& operator=(const RelayoutHudPortFake&) = delete;

  jSprite* UiSprite(std::u16string_view file) override {
    const auto it = sprites.find(std::u16string(file));
    return it == sprites.end() ? nullptr : it->second;
  }
  GameUISettings LoadGameUISettings(int32_t screen_height) override {
    settings_reads.push_back(screen_height);
    return settings;
  }
  void RelayoutBuffIcons() override { Log().push_back("bufficons"); }
  void SetBuffRowRight(uint16_t right) override { buff_row_right = right; }
  void PlaceSoulShopButton(int32_t x, int32_t y) override {
    Log().push_back("soulshop " + std::to_string(x) + "," + std::to_string(y));
  }

  std::map<std::u16string, jSprite*> sprites;
  GameUISettings settings;
  std::vector<int32_t> settings_reads;  // the screen height of each read of the settings file
  uint16_t buff_row_right = 0;
  std::vector<std::string> calls;
  std::vector<std::string>* log = nullptr;

 private:
  std::vector<std::string>& Log() { return log != nullptr ? *log : calls; }
};

}  // namespace vaelmoor::test
