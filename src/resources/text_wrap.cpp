/*
 * Splits a line into wrapped pieces, feeding the end offset the renderer returns back in as the
 * start of the next piece.
 */
#include "resources/text_wrap.h"

#include "resources/text_renderer.h"

namespace vaelmoor {

std::vector<std::u16string> WrapTextPieces(CTextRenderer* renderer, std::u16string_view line,
                                           int32_t width) {
  std::vector<std::u16string> pieces;
  size_t position = 0;
  while (position < line.size()) {
    std::u16string piece(line.substr(position));
    size_t next = line.size();
    if (renderer != nullptr) {
      const int32_t got = renderer->NextWrappedLine(line, piece, width,
                                                    static_cast<int32_t>(position), 1.0f, false);
      next = got > 0 ? static_cast<size_t>(got) : 0;
    }
    // A result of 0, or one equal to the current position, would repeat forever; taking the
    // remainder ends the loop.
    if (next <= position || next > line.size()) {
      piece = std::u16string(line.substr(position));
      next = line.size();
    }
    pieces.push_back(std::move(piece));
    position = next;
  }
  return pieces;
}

}  // namespace vaelmoor
