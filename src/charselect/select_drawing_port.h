#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The text and the solid boxes the select screen draws over the scene. Implemented by the owner
// of the text renderer and the base white sprite; main thread, between BeginScene and EndScene.
// Implemented by: app/
class SelectDrawingPort {
 public:
  virtual ~SelectDrawingPort() = default;
  // Font slot 0..9.
  virtual void SelectFont(int32_t slot) = 0;
  // Queues a text.
  virtual void DrawText(int32_t x, int32_t y, const std::u16string& text, uint32_t flags,
                        float scale, uint32_t colour, uint32_t outline) = 0;
  // Draws the queued text.
  virtual void FlushText() = 0;
  // Tooltip building: a paragraph (a gap follows it) and a line, then the whole box drawn at
  // (x, y) in the tooltip frame.
  virtual void AddTooltipParagraph(const std::u16string& text, uint32_t flags, float scale,
                                   uint32_t colour) = 0;
  virtual void AddTooltipLine(const std::u16string& text, uint32_t flags, float scale,
                              uint32_t colour) = 0;
  virtual void FlushTextAsTooltip(int32_t x, int32_t y) = 0;
  // A solid box centred on (x, y) with frame 0 of the screen fade's fill sprite (mode 1).
  virtual void DrawFillBox(int32_t x, int32_t y, int32_t width, int32_t height,
                           uint32_t colour) = 0;
};

// Nothing to draw with: nothing is drawn.
class NullSelectDrawingPort final : public SelectDrawingPort {
 public:
  void SelectFont(int32_t slot) override {}
  void DrawText(int32_t x, int32_t y, const std::u16string& text, uint32_t flags, float scale,
                uint32_t colour, uint32_t outline) override {}
  void FlushText() override {}
  void AddTooltipParagraph(const std::u16string& text, uint32_t flags, float scale,
                           uint32_t colour) override {}
  void AddTooltipLine(const std::u16string& text, uint32_t flags, float scale,
                      uint32_t colour) override {}
  void FlushTextAsTooltip(int32_t x, int32_t y) override {}
  void DrawFillBox(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) override {}
};

// The installed SelectDrawingPort (not owned); null restores the null one. Main thread.
void SetSelectDrawingPort(SelectDrawingPort* port);
SelectDrawingPort& GetSelectDrawingPort();

}  // namespace vaelmoor
