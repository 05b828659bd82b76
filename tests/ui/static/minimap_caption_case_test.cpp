// The minimap's caption draws its own text a pixel above the control.
#include "ui/static/minimap_caption_case.h"

#include "static_test_fixture.h"
#include "ui/dialogs/minimap_dialogs.h"

namespace vaelmoor::test {
namespace {

TEST_F(StaticTest, TheMinimapCaptionDrawsItsOwnTextOutlinedAPixelUp) {
  CGUIStatic& caption =
      Static(Dialog(kMinimapDialogId, 600, 0, 232, 168), kMinimapChannelLabel, 150, 12, nullptr);
  Draw(caption);
  EXPECT_TRUE(Texts().empty()) << "no text, nothing drawn";
  caption.SetTextNoResize(u"Moor 2");
  Draw(caption);
  const auto drawn = Texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Moor 2");
  EXPECT_EQ(drawn[0].x, 750);
  EXPECT_EQ(drawn[0].y, 11);
  EXPECT_EQ(drawn[0].colour, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace vaelmoor::test
