/*
 * Tests how SceneFontScope spares the renderer repeated font searches. While a scope is active,
 * SelectDefaultFont searches again only if the renderer, its current font or the name in
 * FontFiles[0] has changed since the last choice. The renderer pointer and the font name are
 * process-wide, so the fixture puts them back after each test.
 */
#include "world/scene_font_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "../resources/text_test_support.h"
#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"
#include "support/scratch_dir.h"
#include "support/test_text_renderer.h"
#include "world/scene_draw_support.h"

namespace vaelmoor::test {
namespace {

class SceneFontScopeTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    renderer_ = UseTestTextRenderer(device_);
    ASSERT_NE(renderer_, nullptr);
    // Same contents under a second name: the renderer must give each name its own jFont, so the
    // tests can tell the fonts apart by pointer.
    std::filesystem::copy_file("font.fnt", "other.fnt");
    ASSERT_TRUE(renderer_->SelectFont("other.fnt"));
    other_ = renderer_->CurrentFont();
    ASSERT_TRUE(renderer_->SelectFont("font.fnt"));
    default_ = renderer_->CurrentFont();
    ASSERT_NE(other_, default_);
  }
  // Runs before the members are destroyed, so the services never point to a dead renderer_.
  void TearDown() override {
    SetSlot("font.fnt");
    GetGuiServices().textRenderer = nullptr;
  }
  static void SetSlot(const char* name) {
    // Clears the old name first, which also supplies the terminator. Without it, writing font.fnt
    // over other.fnt would leave font.fntt.
    FontFiles[0].fill(0);
    std::copy_n(name, std::char_traits<char>::length(name), FontFiles[0].begin());
  }

  RecordingTextDevice device_;
  std::unique_ptr<CTextRenderer> renderer_;
  const jFont* other_ = nullptr;
  const jFont* default_ = nullptr;
};

// Each step leaves the default font current, and goes to the renderer exactly when the font
// last chosen may no longer be the one asked for.
TEST_F(SceneFontScopeTest, TheDefaultFontIsChosenAgainOnlyWhenItMayHaveChanged) {
  RecordingTextDevice other_device;
  CTextRenderer other_renderer(&other_device);
  const SceneFontScope scope;
  ASSERT_EQ(SceneFontScope::Active(), &scope);
  const struct {
    const char* what;
    std::function<void()> change;
    int32_t searches;
    // Null skips the check of renderer_, because that step's choice goes to the other renderer.
    const jFont* const* current;
  } steps[] = {
      {"the first choice", [] {}, 1, &default_},
      {"again with nothing changed", [] {}, 0, &default_},
      {"another font chosen meanwhile", [&] { renderer_->SelectFont("other.fnt"); }, 1, &default_},
      {"the default font's name changed", [&] { SetSlot("other.fnt"); }, 1, &other_},
      {"and back", [&] { SetSlot("font.fnt"); }, 1, &default_},
      {"another renderer", [&] { GetGuiServices().textRenderer = &other_renderer; }, 1, nullptr},
      {"the first renderer again", [&] { GetGuiServices().textRenderer = renderer_.get(); }, 1,
       &default_},
  };
  // The steps build on each other, so their order matters: "and back" needs the name changed by
  // the step before it.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Read after the change, so that only searches made by SelectDefaultFont are counted.
    const int32_t before = scope.Searches();
    SelectDefaultFont();
    EXPECT_EQ(scope.Searches() - before, step.searches);
    if (step.current != nullptr) {
      EXPECT_EQ(renderer_->CurrentFont(), *step.current);
    }
  }
  EXPECT_NE(other_renderer.CurrentFont(), nullptr);
}

TEST_F(SceneFontScopeTest, OutsideAScopeEveryChoiceGoesToTheRendererAndScopesNest) {
  EXPECT_EQ(SceneFontScope::Active(), nullptr);
  renderer_->SelectFont("other.fnt");
  SelectDefaultFont();
  EXPECT_EQ(renderer_->CurrentFont(), default_);
  {
    const SceneFontScope outer;
    {
      const SceneFontScope inner;
      EXPECT_EQ(SceneFontScope::Active(), &inner);
      SelectDefaultFont();
      // The default font is already current, yet a new scope remembers no choice and must search
      // once.
      EXPECT_EQ(inner.Searches(), 1);
    }
    EXPECT_EQ(SceneFontScope::Active(), &outer);
    // The inner scope's search is not added to the outer one's count.
    EXPECT_EQ(outer.Searches(), 0);
  }
  EXPECT_EQ(SceneFontScope::Active(), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
