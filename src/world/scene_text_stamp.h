#pragma once

#include <cstdint>

namespace vaelmoor {

class CTextRenderer;
class StringTbl;
class jFont;

// What a kept scene text was converted and measured with: the renderer, its current font and
// that font's height, the code page, and the string table with its version. A kept text is
// worked out again once the stamp taken now differs from the one it was built with. Main thread.
struct SceneTextStamp {
  const CTextRenderer* renderer = nullptr;
  const jFont* font = nullptr;
  int32_t fontHeight = 0;
  uint32_t codePage = 0;
  const StringTbl* strings = nullptr;
  uint32_t stringsVersion = 0;

  // The stamp of `renderer` (null: no renderer, no font) as things stand.
  static SceneTextStamp Now(const CTextRenderer* renderer);
  bool operator==(const SceneTextStamp&) const = default;
};

}  // namespace vaelmoor
