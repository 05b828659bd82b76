#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

class CTextRenderer;

// The pieces of `line` wrapped at `width` pixels in the renderer's selected font
// (CTextRenderer::NextWrappedLine). Without a renderer, or where a piece would not advance,
// the rest of the line is one piece; an empty line gives no piece.
std::vector<std::u16string> WrapTextPieces(CTextRenderer* renderer, std::u16string_view line,
                                           int32_t width);

}  // namespace vaelmoor
