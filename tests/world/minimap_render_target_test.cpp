// Painting the minimap picture through an off-screen target of the headless GL device, the
// target surface itself, and the export tool that writes every project's picture as a TGA file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/tga_file.h"
#include "objects/map_object.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "resources/motion_set.h"
#include "scene_test_support.h"
#include "solid_sprite_support.h"
#include "support/scene_draw_stage_port_fake.h"
#include "world/map_view.h"
#include "world/render_target.h"

namespace vaelmoor::test {
namespace {

namespace fs = std::filesystem;

// In A1R5G5B5 the top bit is alpha, followed by five bits each of red, green and blue. 0xFC00 is
// alpha plus full red, 0x83E0 is alpha plus full green.
constexpr uint16_t kRed1555 = 0xFC00;
constexpr uint16_t kGreen1555 = 0x83E0;
// The target's clear colour, white with no alpha, as the picture holds it.
constexpr uint16_t kClear1555 = 0x7FFF;

class MinimapRenderTargetTest : public SceneTest {
 protected:
  // The window and device come before anything that makes textures. One motion with one frame is
  // the least a placed object can point to through its motion set.
  void SetUp() override {
    SceneTest::SetUp();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("minimap", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  // The picture, map view and sprite are released while the global still points to a live device,
  // and the pointer is cleared after that. The clip and MinimapScale are global too and would
  // carry over into the next test.
  void TearDown() override {
    scene().ReleaseMinimap();
    scene().mapView.reset();
    red_.Clear();
    g_pRenderDevice = nullptr;
    SetRect(DrawClipRect, 0, 0, 0, 0);
    MinimapScale = kDefaultMinimapScale;
    SceneTest::TearDown();
  }
  // Puts a map object of kind 4 showing the red 4 x 4 sprite at world (x, y).
  void PlaceRed(int32_t slot, int32_t type, double x, double y) {
    SolidSprite(red_, 4, 4, 0, 0, 255);
    jObject_Object& o = scene().mapObjects4[slot];
    o.inUse = 1;
    o.visible = 1;
    o.layer = 1;
    o.sprite = &red_;
    o.motionSet = &motions_;
    o.typeId = type;
    o.SetPos(x, y);
  }
  // Rows are stepped by textureWidth, not displayWidth, because a stored row can be longer than
  // the visible picture. Coordinates are not checked, so they must lie inside the pixels.
  uint16_t At(int32_t x, int32_t y) {
    const jDib16& p = *scene().minimapImage;
    uint16_t v = 0;
    std::memcpy(&v, p.pixels.data() + (static_cast<size_t>(y) * p.textureWidth + x) * 2, 2);
    return v;
  }

  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  jSprite red_;
  jMotionSet motions_;
  SceneDrawStagePortFake stage_;
};

TEST_F(MinimapRenderTargetTest, SurfaceRefusesWhatItCannotMakeAndPutsThePreviousTargetBack) {
  {
    RenderTargetSurface s;
    EXPECT_FALSE(s.Create(16, 8, D3DFMT_A8R8G8B8, true)) << "only the minimap's format";
    EXPECT_FALSE(s.Create(0, 8, D3DFMT_A1R5G5B5, true));
    // After a refused Create the surface stays empty: it cannot be bound and reports width 0.
    EXPECT_FALSE(s.Bind()) << "nothing made";
    EXPECT_EQ(s.GetWidth(), 0);
  }
  {
    RenderTargetSurface s;
    ASSERT_TRUE(s.Create(16, 8, D3DFMT_A1R5G5B5, true));
    EXPECT_EQ(s.GetWidth(), 16);
    EXPECT_EQ(s.GetHeight(), 8);
    EXPECT_FALSE(s.Unbind()) << "nothing stored before a bind";
    ASSERT_TRUE(s.Bind());
    EXPECT_NE(device_.renderTarget(), 0u);
    // Opaque green is drawn into the target by the device, so reading it through the lock shows
    // that the lock returns what was rendered: 16 pixels of 2 bytes make the pitch 32.
    device_.Clear(0xFF00FF00u, 1.0f);
    uint32_t pitch = 0;
    uint8_t* bytes = s.Lock(&pitch);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(pitch, 32u);
    EXPECT_EQ(s.Lock(&pitch), nullptr) << "one lock at a time";
    uint16_t px = 0;
    std::memcpy(&px, bytes + 2, 2);
    EXPECT_EQ(px, kGreen1555);
    // One pixel is changed and its neighbour left alone. The second lock must find red at byte 0
    // and green still at byte 2, so the unlock stored the edit without disturbing the rest.
    std::memcpy(bytes, &kRed1555, 2);
    ASSERT_TRUE(s.Unlock());
    bytes = s.Lock(&pitch);
    ASSERT_NE(bytes, nullptr);
    std::memcpy(&px, bytes, 2);
    EXPECT_EQ(px, kRed1555) << "the unlock wrote the pixel back";
    std::memcpy(&px, bytes + 2, 2);
    EXPECT_EQ(px, kGreen1555);
    ASSERT_TRUE(s.Unlock());
    ASSERT_TRUE(s.Unbind());
    EXPECT_EQ(device_.renderTarget(), 0u);
  }
  {
    RenderTargetSurface s;
    ASSERT_TRUE(s.Create(4, 4, D3DFMT_A1R5G5B5, false));
    EXPECT_EQ(s.Lock(nullptr), nullptr) << "not lockable";
    // The surface is left bound on purpose, so that its destructor has to restore the previous
    // target, checked after the block.
    ASSERT_TRUE(s.Bind());
  }
  EXPECT_EQ(device_.renderTarget(), 0u) << "going out of scope bound puts the back buffer back";
}

TEST_F(MinimapRenderTargetTest, TheMapLoadPaintsThroughTheTarget) {
  ASSERT_TRUE(LoadFloorMapProject(scene()));
  // 640 x 320 world pixels at 3/32.
  ASSERT_TRUE(scene().minimapImage);
  EXPECT_EQ(scene().minimapImage->displayWidth, 60);
  EXPECT_EQ(scene().minimapImage->displayHeight, 30);
  // The memory painter clears to 0; the target's clear is transparent white.
  EXPECT_EQ(At(2, 2), kClear1555);
  EXPECT_TRUE(main_notices.empty()) << "no game-master notice without the display switch";

  // An object at (320, 160) covers 2 x 2 picture pixels from (29, 14); one of list A is left out.
  PlaceRed(0, 10, 320.0, 160.0);
  PlaceRed(1, 3360201, 100.0, 100.0);
  stage_.gmDisplay = true;
  SetLevel(1);
  // The map load already left a picture without these objects. Releasing it makes the checks below
  // read the newly built one.
  scene().ReleaseMinimap();
  scene().BuildMinimapImage();
  ASSERT_TRUE(scene().minimapImage);
  EXPECT_EQ(At(29, 14), kRed1555);
  EXPECT_EQ(At(30, 15), kRed1555);
  EXPECT_EQ(At(32, 17), kClear1555);
  EXPECT_EQ(At(8, 8), kClear1555) << "list A stays off the picture";
  EXPECT_EQ(main_notices, std::vector<std::u16string>{u"RenderTarget Minimap OK"});
}

// The picture is painted under a clip far larger than the screen, so an object that lies
// beyond the screen's clip in picture pixels still shows; the screen's clip and the device's
// filter are back afterwards.
TEST_F(MinimapRenderTargetTest, ThePictureIsPaintedPastTheScreensClip) {
  ASSERT_TRUE(LoadFloorMapProject(scene()));
  PlaceRed(0, 10, 320.0, 160.0);  // picture pixels (29, 14) and (30, 15)
  // This clip ends at x 20 and y 10, short of the object at (29, 14), so painting under it would
  // lose the red pixels.
  SetRect(DrawClipRect, 0, 0, 20, 10);
  // A filter chosen beforehand lets the last check tell whether the painter put back the caller's
  // setting.
  device_.SetTextureFilter(D3DTEXF_POINT);
  scene().ReleaseMinimap();
  scene().BuildMinimapImage();
  ASSERT_TRUE(scene().minimapImage);
  EXPECT_EQ(At(29, 14), kRed1555);
  EXPECT_EQ(At(30, 15), kRed1555);
  EXPECT_EQ(DrawClipRect.right, 20);
  EXPECT_EQ(DrawClipRect.bottom, 10);
  EXPECT_EQ(device_.MagnificationFilter(), D3DTEXF_POINT);
}

TEST_F(MinimapRenderTargetTest, EachRowCopiesTheSmallerOfTheTwoPitches) {
  ASSERT_TRUE(LoadFloorMapProject(scene()));
  // The target's row is 60 pixels, 120 bytes. A 64 pixel picture row takes all 120 and keeps its
  // last 4 pixels; a 40 pixel row takes 80, since copying 120 would run into the row below.
  for (uint16_t rowPixels : {uint16_t{64}, uint16_t{40}}) {
    SCOPED_TRACE(rowPixels);
    scene().ReleaseMinimap();
    scene().minimapImage = std::make_unique<jDib16>();
    jDib16& p = *scene().minimapImage;
    ASSERT_TRUE(p.CreateTexture(nullptr, rowPixels, 30, D3DFMT_A1R5G5B5, nullptr, 0));
    // The sizes and the pixel store are filled in by hand so that the row length can differ from
    // the 60 x 30 being painted. The 0xAB bytes mark what the copy has not touched.
    p.textureWidth = p.displayWidth = rowPixels;
    p.textureHeight = p.displayHeight = 30;
    p.pixels.assign(static_cast<size_t>(rowPixels) * 2 * 30, 0xAB);
    ASSERT_TRUE(scene().PaintMinimapWithRenderTarget(60, 30));
    const int32_t copied = std::min<int32_t>(rowPixels, 60);
    // The first and last rows are both read, so a wrong row step, which grows with y, would show
    // at row 29.
    for (int32_t y : {0, 29}) {
      EXPECT_EQ(At(0, y), kClear1555);
      EXPECT_EQ(At(copied - 1, y), kClear1555);
      if (rowPixels > 60) {
        EXPECT_EQ(At(60, y), 0xABAB) << "beyond the target's row";
      }
    }
  }
}

TEST_F(MinimapRenderTargetTest, PaintingWithoutADeviceOrAPictureRowFails) {
  g_pRenderDevice = nullptr;
  scene().minimapImage = std::make_unique<jDib16>();
  scene().mapView = std::make_unique<jMapView>();
  EXPECT_FALSE(scene().PaintMinimapWithRenderTarget(60, 30));
  // The device is set again before the next two cases, so they fail because of the picture and not
  // for want of a device.
  g_pRenderDevice = &device_;
  scene().ReleaseMinimap();
  EXPECT_FALSE(scene().PaintMinimapWithRenderTarget(60, 30)) << "no picture";
  scene().minimapImage = std::make_unique<jDib16>();
  // This picture has a texture, but unlike in the test above its textureWidth is not filled in,
  // which leaves no row length to copy by.
  ASSERT_TRUE(scene().minimapImage->CreateTexture(nullptr, 60, 30, D3DFMT_A1R5G5B5, nullptr, 0));
  EXPECT_FALSE(scene().PaintMinimapWithRenderTarget(60, 30)) << "a picture of no row pitch";
}

TEST_F(MinimapRenderTargetTest, ExportWritesEachProjectOnceIntoItsFolder) {
  RecordedMessageBoxes boxes;
  scene().ExportMinimaps();
  EXPECT_FALSE(fs::exists("SaveMinimap")) << "no projects: nothing made";
  EXPECT_TRUE(boxes.boxes().empty());

  ASSERT_TRUE(LoadFloorMapProject(scene()));
  fs::copy_file("Data/Project/t3_s4.prj", "Data/Project/second.prj");
  // A file with another extension lies beside the two projects and must yield no picture, which
  // the exact list of names below confirms.
  std::ofstream("Data/Project/notes.txt") << "not a project";
  scene().ExportMinimaps();
  // The export works at its own scale through the global MinimapScale, so a value left behind
  // would change the size of later minimaps.
  EXPECT_EQ(MinimapScale, kDefaultMinimapScale) << "the client's scale again";
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, u"");
  std::vector<std::string> written;
  for (const auto& e : fs::directory_iterator("SaveMinimap"))
    written.push_back(e.path().filename().string());
  // directory_iterator gives entries in no defined order, so the names are sorted before they are
  // compared.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"second.tga", "t3_s4.tga"}));
  // 640 x 320 at the export scale 0.5625: 360 x 180, 16-bit pixels with one alpha bit.
  std::ifstream in("SaveMinimap/t3_s4.tga", std::ios::binary);
  TgaFileHeader h{};
  in.read(reinterpret_cast<char*>(&h), sizeof(h));
  EXPECT_EQ(h.imageType, 2);
  EXPECT_EQ(h.width, 360);
  EXPECT_EQ(h.height, 180);
  EXPECT_EQ(h.pixelBits, 16);
  EXPECT_EQ(fs::file_size("SaveMinimap/t3_s4.tga"), sizeof(TgaFileHeader) + 360u * 180u * 2u);

  // A second run skips the pictures already written.
  std::ofstream("SaveMinimap/t3_s4.tga", std::ios::trunc) << "kept";
  scene().ExportMinimaps();
  EXPECT_EQ(fs::file_size("SaveMinimap/t3_s4.tga"), 4u);
  EXPECT_EQ(boxes.boxes().size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::test
