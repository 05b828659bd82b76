/*
 * Links the live scopes into a stack through outer_, each remembering its last font choice so that
 * repeats are skipped.
 */
#include "world/scene_font_scope.h"

#include "resources/text_renderer.h"

namespace vaelmoor {

SceneFontScope* SceneFontScope::active_ = nullptr;

SceneFontScope::SceneFontScope() : outer_(active_) {
  active_ = this;
}

SceneFontScope::~SceneFontScope() {
  active_ = outer_;
}

void SceneFontScope::Select(CTextRenderer& renderer, std::string_view path) {
  // A null font_ never matches, so a choice that left no current font is searched again.
  if (font_ != nullptr && renderer_ == &renderer && renderer.CurrentFont() == font_ &&
      path_ == path)
    return;
  ++searches_;
  path_.assign(path);
  renderer.SelectFont(path_);
  renderer_ = &renderer;
  font_ = renderer.CurrentFont();
}

}  // namespace vaelmoor
