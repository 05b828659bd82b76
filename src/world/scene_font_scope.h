#pragma once

// The scene pass's choice of the default font. While a scope lives, choosing the default font
// again while the one it chose last is still current changes nothing and is skipped, instead of
// searching the renderer's fonts by name once more (twice for each name plate). The pass holds
// the scope: its renderer and fonts cannot go while it draws, and a renderer keeps every font
// it loaded, so the font found for a name stays the one found for it. Main thread.

#include <string>
#include <string_view>

namespace vaelmoor {

class CTextRenderer;
class jFont;

class SceneFontScope {
 public:
  SceneFontScope();
  ~SceneFontScope();
  SceneFontScope(const SceneFontScope&) = delete;
  SceneFontScope& operator=(const SceneFontScope&) = delete;

  // The innermost live scope; null outside the scene pass.
  static SceneFontScope* Active() { return active_; }

  // Makes the font of `path` current on `renderer`.
  void Select(CTextRenderer& renderer, std::string_view path);
  // How often a choice went to the renderer.
  int32_t Searches() const { return searches_; }

 private:
  static SceneFontScope* active_;
  SceneFontScope* outer_ = nullptr;
  const CTextRenderer* renderer_ = nullptr;
  const jFont* font_ = nullptr;
  std::string path_;
  int32_t searches_ = 0;
};

}  // namespace vaelmoor
