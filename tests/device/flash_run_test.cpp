// The cut-scene player with the Linux host: the version check, the frame bitmap and its
// upload, the texture window and the quad, and the cut-scene that ends at once.
#include "device/flash_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/app_globals.h"
#include "device/render_device.h"
#include "platform/gl_recording_graphics.h"
#include "platform/message_box.h"
#include "support/cut_scene_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/table_notice_port_fake.h"

namespace vaelmoor {
namespace {

// Puts a device on recording graphics behind the global `g_pRenderDevice`, which the player's
// texture and drawing work needs, and captures message boxes so that none opens.
class FlashRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        device_.CreateOn(std::make_unique<RecordingGraphics>(1366, 768), nullptr, 1366, 768, true));
    g_pRenderDevice = &device_;
  }
  void TearDown() override {
    g_pRenderDevice = nullptr;
    // The level is global too: the 2 set by the version check test would otherwise carry over and
    // make later Create calls show a box.
    AccountLevel = 0;
  }
  CRenderDevice device_;
  RecordedMessageBoxes boxes_;
};

TEST_F(FlashRunTest, WithoutAFlashPlayerTheCheckFailsAndOnlyGameMastersAreTold) {
  PFlashRun player;
  player.Create();
  EXPECT_EQ(player.checkResult(), PFlashHost::kNoPlayer);
  EXPECT_FALSE(player.IsCreated());
  EXPECT_EQ(boxes_.size(), 0u);
  // At level 0 the failed check above stayed silent; with the level raised, the same failure
  // inside Create shows one box.
  AccountLevel = 2;
  PFlashRun gm;
  gm.Create();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Error code [-2] - Version [0]\n");
  EXPECT_EQ(boxes_.boxes()[0].caption, u"Error Message");
}

TEST_F(FlashRunTest, ThePlayedMovieEndsAtOnceWithItsBitmapAndTexture) {
  PFlashRun player;
  // Release must also be accepted on a player that was never created, and Create must still work
  // after it.
  player.Release();
  player.Create();
  // These fields, not the rectangle given to Play, set the size of the frame bitmap and texture,
  // so they are filled in before Play.
  player.width = 1366;
  player.height = 768;
  EXPECT_FALSE(player.IsFinished());
  player.Play(u"./zKorea/Flash/OP03.fls", 0, 0, 1366, 768, nullptr);
  EXPECT_TRUE(player.IsFinished());
  // Rows are padded to a multiple of four bytes: 1366 * 3 = 4098, rounded up to 4100.
  EXPECT_EQ(player.stride(), 4100);
  EXPECT_NE(player.texture(), 0u);
  const uint8_t* copy = player.CopyFrame();
  ASSERT_NE(copy, nullptr);
  player.UploadFrame();
  // The upload has four bytes per pixel and no row padding. With no frame drawn the colour stays
  // 0, while alpha is set to 0xFF.
  ASSERT_EQ(player.uploaded().size(), size_t{1366} * 768 * 4);
  EXPECT_EQ(player.uploaded()[3], 0xFF);
  EXPECT_EQ(player.uploaded()[0], 0x00);
  EXPECT_EQ(player.RenderFrame(), -1) << "no control draws a frame";
  // The frame size leaves out the two padding bytes of each row, so it is less than stride times
  // height; the file size adds the 54 bytes of BMP headers.
  EXPECT_EQ(player.GetFrameSize(), 1366 * 768 * 3);
  EXPECT_EQ(player.GetBitmapFileSize(), 1366 * 768 * 3 + 54);
  player.Release();
  EXPECT_EQ(player.texture(), 0u);
  EXPECT_FALSE(player.IsFinished());
}

TEST_F(FlashRunTest, AMovieWithoutATextureSaysSoAndDrawsNothing) {
  // Supplies the string with this id as "T1111013", so the notice below shows which entry was
  // looked up.
  test::StringTableFixture strings({1111013});
  test::TableNoticePortFake notices;
  PFlashRun player;
  player.Create();
  player.width = 0;  // no frame size: no texture can be made
  player.height = 0;
  player.Play(u"a.fls", 0, 0, 1366, 768, nullptr);
  EXPECT_EQ(player.texture(), 0u);
  EXPECT_EQ(notices.notices, (std::vector<std::u16string>{u"T1111013"}));
  player.UploadFrame();
  EXPECT_TRUE(player.uploaded().empty());

  // A movie with its texture tells nothing.
  notices.notices.clear();
  PFlashRun shown;
  shown.Create();
  shown.width = 4;
  shown.height = 2;
  shown.Play(u"a.fls", 0, 0, 4, 2, nullptr);
  EXPECT_NE(shown.texture(), 0u);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(FlashRowTest, RowsConvertInGroupsOfFourAndTheRest) {
  std::vector<uint8_t> row;
  // Six pixels cover one group of four and a rest of two. The bytes 1 to 18 all differ, so a
  // swapped channel or a shifted pixel shows up.
  for (int i = 0; i < 6 * 3; ++i) row.push_back(static_cast<uint8_t>(i + 1));
  std::vector<uint8_t> out(6 * 4, 0);
  PFlashRun::ConvertRow(row.data(), out.data(), 6);
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(out[x * 4], row[x * 3]) << x;
    EXPECT_EQ(out[x * 4 + 1], row[x * 3 + 1]) << x;
    EXPECT_EQ(out[x * 4 + 2], row[x * 3 + 2]) << x;
    EXPECT_EQ(out[x * 4 + 3], 0xFF) << x;
  }
}

TEST_F(FlashRunTest, TheStageFlashModeChoosesTheTextureWindowOfTheQuad) {
  struct Case {
    int32_t mode;
    std::array<float, 4> window;
  };
  for (const Case& c :
       {Case{1, {0.495f, 0.49f, 0.95f, 0.95f}}, Case{2, {0.495f, 0.49f, 0.95f, 0.95f}},
        Case{5, {0.5f, 0.5f, 0.8f, 0.8f}}, Case{11, {0.49f, 0.49f, 0.95f, 0.95f}},
        Case{12, {0.49f, 0.49f, 0.95f, 0.95f}}, Case{3, {0.5f, 0.5f, 1.0f, 1.0f}}}) {
    EXPECT_EQ(PFlashRun::TextureWindow(c.mode), c.window) << c.mode;
  }
  // Draw gets the mode through this port; the 0.8 sizes in the constants below show that mode 5
  // arrived.
  test::CutScenePortFake cutScene;
  cutScene.mode = 5;
  PFlashRun player;
  player.Create();
  // The frame size differs from the rectangle given to Play, which proves that the quad follows
  // the rectangle.
  player.width = 64;
  player.height = 32;
  player.Play(u"a.fls", 0, 0, 1366, 768, nullptr);
  player.Draw();
  const float* c = device_.graphics()->constants();
  // The first four constants are the quad's centre and size, 1366 / 2 = 683 and 768 / 2 = 384; the
  // other four are the texture window.
  EXPECT_EQ((std::vector<float>(c, c + 8)),
            (std::vector<float>{683.0f, 384.0f, 1366.0f, 768.0f, 0.5f, 0.5f, 0.8f, 0.8f}));
}

}  // namespace
}  // namespace vaelmoor
