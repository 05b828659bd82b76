#pragma once

namespace vaelmoor {

class jProject;
class jDib16;

// Painting the map into the scene's minimap image (render target, projection, filter and clip
// belong to the minimap). Implemented by the minimap; main thread.
class MinimapPainterPort {
 public:
  virtual ~MinimapPainterPort() = default;
  // The first method; true when painted.
  virtual bool PaintMinimap(jProject& scene, jDib16& image) = 0;
  // The second method, tried when the first did not paint.
  virtual bool PaintMinimapFallback(jProject& scene, jDib16& image) = 0;
};

// No minimap: the image stays blank.
class NullMinimapPainterPort final : public MinimapPainterPort {
 public:
  bool PaintMinimap(jProject& scene, jDib16& image) override { return false; }
  bool PaintMinimapFallback(jProject& scene, jDib16& image) override { return false; }
};

// The installed MinimapPainterPort (not owned); null restores the null one. Main thread.
void SetMinimapPainterPort(MinimapPainterPort* port);
MinimapPainterPort& GetMinimapPainterPort();

}  // namespace vaelmoor
