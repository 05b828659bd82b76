// The HUD card slot: the key label's frame for the card action, the cool-down clock and its end
// of the card's use, and the quick list's backing with its two arrows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../../gui/gui_test_support.h"
#include "../../../ui/ui_case_fixture.h"
#include "features/keys/key_config.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCardAction = 13;

class SeanceHudSlotTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    saved_keys_ = GetKeyConfig().KeyBindings;
    saved_pad_ = GetKeyConfig().KeypadBindings;
    for (auto& b : GetKeyConfig().KeyBindings) b.action = -1;
    for (auto& b : GetKeyConfig().KeypadBindings) b.action = -1;
    hud_.id = 18000;
    hud_.x = 300;
    hud_.y = 500;
    hud_.AddStatic(kSeanceHudCardSlot, 10, 20, nullptr, 0, 1, nullptr);
    hud_.AddStatic(kSeanceHudQuickList, 40, 80, nullptr, 0, 1, nullptr);
    hud_.AddButton(kSeanceHudQuickLeft, 0, 0, nullptr, 0, 1, nullptr);
    hud_.AddButton(kSeanceHudQuickRight, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&hud_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GetStaticContentState().sprites.cooltime = nullptr;
    GetKeyConfig().KeyBindings = saved_keys_;
    GetKeyConfig().KeypadBindings = saved_pad_;
    GlobalSpriteTable()[492].Clear();
    ResetSeanceCardAlbumState();
    test::UiCaseTest::TearDown();
  }
  SeanceCardAlbum* album_ = nullptr;
  CGUIDialog hud_;
  decltype(KeyConfig::KeyBindings) saved_keys_{};
  decltype(KeyConfig::KeypadBindings) saved_pad_{};
  std::vector<test::ImageDrawCall> calls_;
  int releases_ = 0;
};

TEST_F(SeanceHudSlotTest, TheKeyLabelFrameComesFromTheFirstBindingOfTheCardAction) {
  struct Case {
    int32_t ordinary, special, frame;
  };
  // An ordinary binding wins over a special one; special bindings map to their own frames.
  const Case cases[] = {{-1, -1, -1}, {0, -1, 0}, {68, 9, 68}, {-1, 0, 15},
                        {-1, 3, 12},  {-1, 6, 9}, {-1, 9, 18}};
  for (const Case& c : cases) {
    for (auto& b : GetKeyConfig().KeyBindings) b.action = -1;
    for (auto& b : GetKeyConfig().KeypadBindings) b.action = -1;
    if (c.ordinary >= 0) GetKeyConfig().KeyBindings[c.ordinary].action = kCardAction;
    if (c.special >= 0) GetKeyConfig().KeypadBindings[c.special].action = kCardAction;
    album_->HotkeyFrame = 77;
    album_->ComputeHotkeyFrame();
    EXPECT_EQ(album_->HotkeyFrame, c.frame) << c.ordinary << " " << c.special;
  }
}

TEST_F(SeanceHudSlotTest, TheClockDrawsOverTheSlotAndItsEndOrAZeroTotalEndsTheCardsUse) {
  jSprite clock;
  clock.frameCount = 60;
  clock.frames = std::make_unique<jSpriteFrame[]>(60);
  for (int i = 0; i < 60; ++i) {
    auto image = std::make_unique<test::RecordingSpriteImage>(&calls_, &releases_);
    image->width = image->displayWidth = 34;
    image->height = image->displayHeight = 34;
    clock.frames[i].image = std::move(image);
  }
  clock.imagesLoaded = 1;
  GetStaticContentState().sprites.cooltime = &clock;

  album_->CardUseBusy = 1;
  album_->DrawCooldown(true, 6000, 3000);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameIn(clock, calls_[0]), 30);
  EXPECT_EQ(calls_[0].x, 310);
  EXPECT_EQ(calls_[0].y, 520);
  EXPECT_EQ(calls_[0].colour, 0xC8323232u);
  EXPECT_EQ(album_->CardUseBusy, 1);

  struct Case {
    bool active;
    int32_t total, left;
  };
  const Case ends[] = {{true, 6000, 0}, {true, 0, 10}, {true, -60, 10}, {false, 6000, 3000}};
  for (const Case& c : ends) {
    calls_.clear();
    album_->CardUseBusy = 1;
    album_->DrawCooldown(c.active, c.total, c.left);
    EXPECT_TRUE(calls_.empty()) << c.total << " " << c.left;
    EXPECT_EQ(album_->CardUseBusy, 0) << c.total << " " << c.left;
  }
}

TEST_F(SeanceHudSlotTest, TheQuickListFramesItsRowsAndMovesTheArrowsAroundIt) {
  test::MakeSprite(GlobalSpriteTable()[492], {{34, 10}, {34, 10}}, &calls_, &releases_);
  CGUIControl* list = hud_.GetControlById(kSeanceHudQuickList);
  list->SetSize(34, 68);
  // Entries without an item record take no row.
  album_->QuickCount = 2;
  album_->QuickList = {kSeanceFirstSlot, kSeanceFirstSlot + 1, 0, 0, 0};
  album_->DrawQuickList(*list);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(test::FrameIn(GlobalSpriteTable()[492], calls_[0]), 0);
  EXPECT_EQ(calls_[0].x, 340);
  EXPECT_EQ(calls_[0].y, 570);
  EXPECT_EQ(calls_[0].colour, 0xB3FFFFFFu);
  EXPECT_EQ(test::FrameIn(GlobalSpriteTable()[492], calls_[1]), 1);
  EXPECT_EQ(calls_[1].y, 570 + 14 - 1);
  const CGUIControl* up = hud_.GetControlById(kSeanceHudQuickLeft);
  const CGUIControl* down = hud_.GetControlById(kSeanceHudQuickRight);
  EXPECT_EQ(up->x, 52);
  EXPECT_EQ(up->y, 68);
  EXPECT_EQ(down->x, 52);
  EXPECT_EQ(down->y, 148);
}

}  // namespace
}  // namespace vaelmoor
