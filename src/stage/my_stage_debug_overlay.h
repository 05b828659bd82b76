#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

class MyStage;
class cInputLayer;

// One line of the game master's debug overlay, as it is queued on the text renderer.
struct DebugOverlayLine {
  int32_t x = 10;
  int32_t y = 0;
  std::u16string text;
  uint32_t format = 0x10001;
  float scale = 1.0f;
  uint32_t colour = 0xFFFFFFFFu;
  int32_t font = 0;
};

// Levels 1 and 2 with the switch on.
bool IsDebugOverlayOn();
// F9 flips the switch for levels 1 and 2; other accounts leave it as it is.
void ProcessDebugOverlayKey(const cInputLayer& input);
// Whether this machine has two or more processors, read once at start-up.
uint8_t DualProcessor();
// The relay socket's bound port; 0 while it is closed.
uint16_t LocalUdpPort();
// The overlay's lines in drawing order; empty while the scene is missing.
std::vector<DebugOverlayLine> DebugOverlayLines(MyStage& stage);
// Draws the lines while the overlay is on; changes no state but the text queue and font.
void DrawDebugOverlay(MyStage& stage);

}  // namespace vaelmoor
