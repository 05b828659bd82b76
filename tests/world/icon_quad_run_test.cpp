/*
 * Compares a row of icons that may be replayed from a run kept on the device with the same row
 * drawn by a new object, pixel by pixel. Frame draws the shared places and colour and reads the
 * back buffer; the steps of the first test change one input and repeat this three times. The
 * second test covers rows for which no run may exist.
 */
#include "world/icon_quad_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "device/device_sprite_image.h"
#include "device/jdib16.h"
#include "map_test_support.h"
#include "platform/window_system.h"
#include "resources/resource_file.h"
#include "resources/sprite.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

// On the GL device a row drawn alike twice is kept as a run of the device's and sent again;
// whatever changes, each frame gives the pixels of a row that keeps nothing.
class IconQuadRunTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("icons", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    ReadFrame(a_, "a.img", 7, 5, 3);
    ReadFrame(b_, "b.img", 4, 6, 11);
    places_ = {{&a_, 20, 30}, {&a_, 41, 30}, {&a_, 35, 52}};
  }
  // The draw mode, the clip and the device pointer are globals that the steps change, so they are
  // put back even when a step fails.
  void TearDown() override {
    StretchOnlyDrawMode = 0;
    g_pRenderDevice = nullptr;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  }
  // A frame of a w x h device image whose pixels all differ, so that a misplaced quad shows.
  void ReadFrame(jSpriteFrame& frame, const char* name, uint32_t w, uint32_t h, uint32_t seed) {
    std::vector<uint16_t> pixels(w * h);
    // The seed starts the number sequence elsewhere, so the two images differ at the same
    // position.
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<uint16_t>(0x8000 | ((i + seed) * 2654435761u >> 9));
    const std::string bytes = test::ImageRecordBytes(w, h, 0, pixels);
    // The stream is a temporary, destroyed at the end of this statement; the file is therefore
    // closed before it is opened for reading below.
    std::ofstream(name, std::ios::binary).write(bytes.data(), bytes.size());
    ResourceFile file;
    ASSERT_TRUE(file.Open(std::string(name)));
    auto image = std::make_unique<DeviceSpriteImage>();
    ASSERT_TRUE(image->Read(file, true));
    frame.image = std::move(image);
  }
  // The cast holds only for images made by ReadFrame, not for the one the last test puts in.
  jDib16& Dib(jSpriteFrame& frame) { return static_cast<DeviceSpriteImage&>(*frame.image).dib(); }

  struct Place {
    jSpriteFrame* frame;
    int32_t x, y;
  };
  std::vector<uint32_t> Frame(IconQuadRun& row) {
    // Clearing to one fixed colour keeps the previous frame's pixels out of the comparison.
    device_.Clear(0xFF102030, 1.0f);
    row.Clear();
    for (const Place& p : places_) row.Add(p.frame, p.x, p.y);
    row.Draw(colour_);
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device_.ReadBackBuffer(0, 0, GetScreenWidth(), GetScreenHeight(), pixels));
    return pixels;
  }
  std::vector<uint32_t> FreshFrame() {
    // A new object has no earlier frame to compare with, so it cannot replay anything.
    IconQuadRun fresh;
    return Frame(fresh);
  }

  // Declared before the device, so the window is destroyed after it.
  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  jSpriteFrame a_, b_;
  std::vector<Place> places_;
  uint32_t colour_ = 0xFFFFFFFFu;
  IconQuadRun row_;
};

TEST_F(IconQuadRunTest, AKeptRowGivesThePixelsOfARowDrawnAnew) {
  struct Step {
    const char* what;
    bool keeps;
    std::function<void()> change;
  };
  // Changes add up: the blend and the stretch mode, for instance, stay on for the steps after
  // them. A row mixing two frames must never replay, though its pixels must still match.
  const Step steps[] = {
      {"nothing", true, [] {}},
      {"an icon moved", true, [&] { places_[1].x += 1; }},
      {"one icon more", true,
       [&] {
         places_.push_back({&a_, 60, 12});
       }},
      {"one icon less", true, [&] { places_.pop_back(); }},
      {"another colour", true, [&] { colour_ = 0x80C0A0FFu; }},
      {"the clip narrowed", true, [] { SetRect(DrawClipRect, 0, 0, 40, 300); }},
      {"the clip back", true,
       [] { SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight()); }},
      {"the image's blend", true, [&] { Dib(a_).blendKind = 1; }},
      {"the stretch mode", true, [] { StretchOnlyDrawMode = 1; }},
      {"the frame's display size", true, [&] { a_.image->displayWidth = 3; }},
      {"another frame among them", false, [&] { places_[2].frame = &b_; }},
      {"one frame again", true, [&] { places_[2].frame = &a_; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Drawn anew, then again and kept, then sent from the device.
    bool replayed = false;
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      // The run is read before drawing. Only if it already held quads and is still the same run
      // afterwards did this frame reuse it; a run recorded during the frame does not count.
      const QuadRunId run = row_.Run();
      const bool kept = run != 0 && device_.QuadRunQuads(run) > 0;
      const std::vector<uint32_t> drawn = Frame(row_);
      replayed = replayed || (kept && row_.Run() == run);
      const std::vector<uint32_t> expected = FreshFrame();
      // The loop below indexes both vectors by the first one's size, so unequal sizes must end the
      // test here.
      ASSERT_EQ(drawn.size(), expected.size());
      size_t differing = 0;
      for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i] ? 1 : 0;
      EXPECT_EQ(differing, 0u);
    }
    EXPECT_EQ(replayed, step.keeps);
  }
}

TEST_F(IconQuadRunTest, AnImageThatIsNotTheDevicesIsDrawnWithoutARun) {
  a_.image = std::make_unique<RecordOnlySpriteImage>();
  // Three frames, because a row is kept only after being drawn alike twice; a single one would
  // prove nothing.
  for (int frame = 0; frame < 3; ++frame) {
    Frame(row_);
    EXPECT_EQ(row_.Run(), 0u);
  }
  // A row without icons must not report a run either.
  places_.clear();
  Frame(row_);
  EXPECT_EQ(row_.Run(), 0u);
}

}  // namespace
}  // namespace vaelmoor
