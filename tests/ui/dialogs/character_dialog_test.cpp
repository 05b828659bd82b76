// The character window as the build leaves it: the page tabs outside its right edge, the
// linked-buff page's values shown, the stat buttons in runs whose offset is the stat.
#include "ui/dialogs/character_dialog.h"

#include <gtest/gtest.h>

#include <utility>

#include "dialog_build_fixture.h"
#include "gui/character_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_radio_button.h"

namespace vaelmoor {
namespace {

// Checks places, visibility and sprites of the character window's controls right after the build.
// SetUp runs Build for each test, and the tests then only read the dialog through a const
// reference. Controls are found by id, often as a run of consecutive ids where the offset from the
// first gives the row.
class CharacterDialogTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
  }
};

TEST_F(CharacterDialogTest, ThePageTabsStandRightOfTheWindowWithTheCharacterPageChecked) {
  const CGUIDialog& d = CharacterDialog();
  EXPECT_EQ(std::pair(d.x, d.y), std::pair(200, 40));
  EXPECT_FALSE(d.visible);
  const CGUIRadioButton* own = d.GetRadioButton(kCharacterInfoPageTab);
  const CGUIRadioButton* linked = d.GetRadioButton(kCharacterRarodaLinkPageTab);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(linked, nullptr);
  EXPECT_TRUE(own->checked);
  EXPECT_FALSE(linked->checked);
  // Control positions count from the window's corner, so x equal to the width is the first column
  // past the right edge. The second tab starts one tab picture lower.
  EXPECT_EQ(std::pair(own->x, own->y), std::pair(d.width, 0));
  EXPECT_EQ(std::pair(linked->x, linked->y),
            std::pair(d.width, GuiFileHeight(u"btn_JQV_CHAR_INFO.spr")));
  // Here both sides are screen coordinates. Equality passes, since a tab that begins exactly at
  // the right edge no longer overlaps the window.
  EXPECT_GE(own->rcScreen.left, d.rect.right) << "outside the window's rectangle";
  EXPECT_FALSE(d.GetButton(kCharacterRarodaLinkBuffButton)->visible);
  // Only the right-edge controls and the close button survive a clean-up.
  int32_t fixed = 0;
  // The flags are added up as numbers, which gives a count as long as fixed is only 0 or 1.
  for (int32_t i = 0; i < d.controls.GetSize(); ++i) fixed += d.controls.GetAt(i)->fixed;
  EXPECT_EQ(fixed, 5);
}

TEST_F(CharacterDialogTest, TheTwoPagesShareTheirPlacesAndOnlyTheLinkedBuffPageIsShown) {
  const CGUIDialog& d = CharacterDialog();
  // Relies on each id from the first to the last being a static, because GetStatic returns null
  // for a missing one and the result is used directly.
  for (uint32_t id = kCharacterSoulLevelText; id <= kCharacterSoulPageHoverArea; ++id)
    EXPECT_FALSE(d.GetStatic(id)->visible) << id;
  const std::pair<uint32_t, uint32_t> shared[] = {
      {kCharacterFirstSoulBonusText, kCharacterFirstLinkValueText},
      {kCharacterSecondSoulBonusText, kCharacterSecondLinkValueText},
      {kCharacterThirdSoulBonusText, kCharacterThirdLinkValueText},
      {kCharacterFourthSoulBonusText, kCharacterFourthLinkValueText},
      {kCharacterFifthSoulBonusText, kCharacterFifthLinkValueText}};
  // Both texts of a pair lie on the same spot, so code that switches pages has to hide one set
  // when it shows the other, or the values would be drawn over each other.
  for (auto [own, linked] : shared) {
    const CGUIControl* a = d.GetStatic(own);
    const CGUIControl* b = d.GetStatic(linked);
    EXPECT_TRUE(b->visible) << linked;
    EXPECT_EQ(std::pair(a->x, a->y), std::pair(b->x, b->y)) << own;
    EXPECT_EQ(std::pair(b->width, b->height), std::pair(56, 16)) << linked;
  }
  EXPECT_EQ(std::pair(d.GetStatic(kCharacterSoulPointBar)->width,
                      d.GetStatic(kCharacterSoulPointBar)->height),
            std::pair(155, 16));
  EXPECT_EQ(d.GetStatic(kCharacterAttackRangesArea)->width, 156);
}

TEST_F(CharacterDialogTest, EachStatButtonRunStepsTwentyPixelsPerStat) {
  const CGUIDialog& d = CharacterDialog();
  const struct {
    uint32_t first;
    int32_t x, y;
    const char16_t* sprite;
  } runs[] = {{kCharacterFirstStatUpButton, 178, 236, u"btn_plus.spr"},
              {kCharacterFirstStatDownButton, 195, 236, u"btn_minus.spr"},
              {kCharacterFirstStatUp10Button, 155, 236, u"btn_plus10.spr"}};
  for (const auto& run : runs)
    for (uint32_t k = 0; k < 4; ++k) {
      // The offset k is the stat and also the row: k = 3 in the plus run is the button at y 236 +
      // 60 = 296.
      const CGUIControl* b = d.GetButton(run.first + k);
      ASSERT_NE(b, nullptr) << run.first + k;
      EXPECT_EQ(std::pair(b->x, b->y), std::pair(run.x, run.y + 20 * static_cast<int32_t>(k)));
      EXPECT_EQ(b->sprite, GuiSprite(run.sprite));
      EXPECT_FALSE(b->fixed);
    }
  for (uint32_t k = 0; k < 4; ++k) {
    // Texts start 2 pixels below the buttons' 236 and tips 1 above it, with the same step of 20.
    // The fourth row has its text at 298 and its tip at 295, so a changed row height must change
    // in all the runs.
    EXPECT_EQ(d.GetStatic(kCharacterFirstStatText + k)->y, 238 + 20 * static_cast<int32_t>(k));
    EXPECT_EQ(d.GetStatic(kCharacterFirstStatTip + k)->y, 235 + 20 * static_cast<int32_t>(k));
  }
}

}  // namespace
}  // namespace vaelmoor
