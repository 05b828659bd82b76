#pragma once

namespace vaelmoor {

// The whole-world map window, drawn by the stage frame while WorldMapStateB is non-zero. Main
// thread, inside the stage draw.
// Implemented by: none yet, waiting for what nothing defines: the whole-world map's drawing
// steps (`MyStage::DrawTotalWorldMap` is only named; skills/ would answer).
class TotalWorldMapPort {
 public:
  virtual ~TotalWorldMapPort() = default;
  virtual void DrawTotalWorldMap() = 0;
};

// No whole-world map window yet: nothing is drawn.
class NullTotalWorldMapPort final : public TotalWorldMapPort {
 public:
  // Waits for: the drawing steps of the whole-world map (the stage's update keeps its state and
  // hover area, but no drawing of the panel is given).
  void DrawTotalWorldMap() override {}
};

// Not owned; null restores the null port.
void SetTotalWorldMapPort(TotalWorldMapPort* port);
TotalWorldMapPort& GetTotalWorldMapPort();

}  // namespace vaelmoor
