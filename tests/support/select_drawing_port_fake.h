/*
 * Turns the drawing calls into data that a test can read afterwards: each call appends to a vector
 * or raises a counter, and nothing is drawn. The constructor registers the object as the current
 * port and the destructor registers null, not the port that was there before, so lifetimes of two
 * instances should not overlap.
 */
#pragma once

// A recording SelectDrawingPort for tests: installed while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "charselect/select_drawing_port.h"

namespace vaelmoor::test {

class SelectDrawingPortFake : public SelectDrawingPort {
 public:
  SelectDrawingPortFake() { SetSelectDrawingPort(this); }
  ~SelectDrawingPortFake() override { SetSelectDrawingPort(nullptr); }
  SelectDrawingPortFake(const SelectDrawingPortFake&) = delete;
  SelectDrawingPortFake& operator=(const SelectDrawingPortFake&) = delete;

  void SelectFont(int32_t slot) override { fonts.push_back(slot); }
  void DrawText(int32_t x, int32_t y, const std::u16string& text, uint32_t flags, float scale,
                uint32_t colour, uint32_t outline) override {
    // texts and text_places grow together, so the same index in both means the same draw. Flags,
    // scale and colours are not kept.
    texts.push_back(text);
    text_places.push_back({x, y});
  }
  void FlushText() override { ++flushes; }
  void AddTooltipParagraph(const std::u16string& text, uint32_t flags, float scale,
                           uint32_t colour) override {
    // Paragraphs and plain lines share one list so that their relative order survives; the last
    // field tells them apart.
    tooltip_lines.push_back({text, flags, colour, true});
  }
  void AddTooltipLine(const std::u16string& text, uint32_t flags, float scale,
                      uint32_t colour) override {
    tooltip_lines.push_back({text, flags, colour, false});
  }
  // Only the place is stored. tooltip_lines is not emptied here, so the lines of successive
  // tooltips follow one another in it.
  void FlushTextAsTooltip(int32_t x, int32_t y) override { tooltips.push_back({x, y}); }
  void DrawFillBox(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) override {
    boxes.push_back({x, y, width, height, colour});
  }

  struct Box {
    int32_t x, y, width, height;
    uint32_t colour;
  };
  struct TooltipLine {
    std::u16string text;
    uint32_t flags;
    uint32_t colour;
    bool paragraph;
  };
  struct At {
    int32_t x, y;
  };
  std::vector<TooltipLine> tooltip_lines;
  std::vector<At> tooltips;
  std::vector<int32_t> fonts;
  std::vector<std::u16string> texts;
  std::vector<At> text_places;
  int32_t flushes = 0;
  std::vector<Box> boxes;
};

}  // namespace vaelmoor::test
