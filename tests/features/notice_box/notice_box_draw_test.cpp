/*
 * Draws the notice box with sprites whose images note the depth states at the moment they are
 * drawn, so that states which are set and put back within one Draw call can still be checked. The
 * device records its calls instead of rendering, and the probe images append to vectors that the
 * fixture owns. The notice box, the device pointer and the quad depth are global, so the fixture
 * resets them around the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../resources/recording_sprite_image.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "features/notice_box/notice_box.h"
#include "platform/gl_recording_graphics.h"

namespace vaelmoor::test {
namespace {

// The depth states and the quad depth under which an image was drawn.
struct DepthAtDraw {
  bool test = false;
  CompareFunc func = CompareFunc::kLessEqual;
  float quadDepth = 1.0f;
  bool operator==(const DepthAtDraw&) const = default;
};

class DepthProbeImage final : public RecordingSpriteImage {
 public:
  DepthProbeImage(std::vector<ImageDrawCall>* calls, int* releases, std::vector<DepthAtDraw>* seen)
      : RecordingSpriteImage(calls, releases), seen_(seen) {}
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY) override {
    // Read here and not after the call, because Draw has put the states back by the time it
    // returns.
    const PipelineState& s = g_pRenderDevice->graphics()->state();
    seen_->push_back({s.depth_test, s.depth_func, UnitQuad[2]});
    RecordingSpriteImage::DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
  }

 private:
  std::vector<DepthAtDraw>* seen_;
};

class NoticeBoxDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    GetNoticeBox() = {};
  }
  void TearDown() override {
    // Drops the probe sprites while the vectors and the release counter they point to still exist.
    GetNoticeBox() = {};
    g_pRenderDevice = nullptr;
    SetQuadDepth(1.0f);
  }
  // Two frames, the second 200 pixels wider, whose draws note the depth states.
  std::unique_ptr<jSprite> Probe(int w, int h) {
    auto sprite = std::make_unique<jSprite>();
    sprite->frameCount = 2;
    sprite->frames = std::make_unique<jSpriteFrame[]>(2);
    sprite->imagesLoaded = 1;
    for (int i = 0; i < 2; ++i) {
      auto image = std::make_unique<DepthProbeImage>(&calls_, &releases_, &depths_);
      image->width = image->displayWidth = static_cast<uint16_t>(w + 200 * i);
      image->height = image->displayHeight = static_cast<uint16_t>(h);
      sprite->frames[i].image = std::move(image);
    }
    return sprite;
  }
  CRenderDevice device_;
  std::vector<ImageDrawCall> calls_;
  int releases_ = 0;
  std::vector<DepthAtDraw> depths_;
};

// The panel writes depth 0 over its area with the test passing always; the text that follows
// passes only where it is equal, and the states go back afterwards.
TEST_F(NoticeBoxDrawTest, ThePanelMarksTheDepthBufferAndTheStatesAreRestored) {
  NoticeBox& box = GetNoticeBox();
  box.BoxSprite = Probe(700, 60);
  box.BackSprite = Probe(620, 20);
  // Set by hand because the sprites are put in directly, without LoadSprites.
  box.Loaded = 1;
  ASSERT_TRUE(box.Show(800, 1));
  box.AddMessage(u"news");
  // At one pixel per update, 60 updates bring the 60-pixel-high box from y -60 down to 0, its
  // resting place.
  for (int i = 0; i < 60; ++i) box.Tick();
  box.Draw();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].image, box.BoxSprite->frames[0].image.get());
  EXPECT_EQ(calls_[1].image, box.BackSprite->frames[0].image.get());
  // The box stands at x (800 - 700) / 2 + 23 = 73 and the panel 37 pixels further in.
  EXPECT_EQ(calls_[1].x, 73 + 37);
  EXPECT_EQ(calls_[1].y, 26);
  // With its depth test disabled OpenGL writes no depth either, so the panel needs the test on
  // with a function that always passes. The box image, drawn first with the test off, leaves the
  // depth buffer alone.
  EXPECT_EQ(depths_, (std::vector<DepthAtDraw>{{false, CompareFunc::kLessEqual, 1.0f},
                                               {true, CompareFunc::kAlways, 0.0f}}));
  const PipelineState& s = device_.graphics()->state();
  EXPECT_FALSE(s.depth_test);
  EXPECT_EQ(s.depth_func, CompareFunc::kLessEqual);
  EXPECT_EQ(UnitQuad[2], 1.0f);
  // Hidden, nothing is drawn.
  box.Shown = 0;
  box.Draw();
  EXPECT_EQ(calls_.size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::test
