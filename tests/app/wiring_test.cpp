#include "app/subsystem_wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup_hooks.h"
#include "device/render_device.h"
#include "platform/window_system.h"
#include "resources/sprite_image.h"
#include "resources/text_device.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class WiringTest : public test::ScratchDirTest {
 protected:
  ~WiringTest() override {
    GetStartupHooks() = StartupHooks{};
    GetMainWindowHooks() = MainWindowHooks{};
    SetSpriteImageFactory({});
  }
};

// One process per test, so the wiring starts uninstalled here.
TEST_F(WiringTest, InstallsTheBuiltInsFirstThenRegisteredOnesInOrderOnce) {
  std::vector<std::string> order;
  RegisterSubsystemInstaller("sound", [&] {
    // The built-in seams are already filled when a later subsystem installs.
    EXPECT_TRUE(static_cast<bool>(GetStartupHooks().frame_tick));
    order.push_back("sound");
  });
  RegisterSubsystemInstaller("crash handler", [&] { order.push_back("crash"); });
  RegisterSubsystemInstaller("sound", [&] { order.push_back("sound again"); });
  EXPECT_TRUE(order.empty());

  InstallSubsystems();
  InstallSubsystems();
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "crash"}));
  const StartupHooks& hooks = GetStartupHooks();
  for (bool filled :
       {static_cast<bool>(hooks.register_window_class), static_cast<bool>(hooks.create_main_window),
        static_cast<bool>(hooks.create_input_layer), static_cast<bool>(hooks.create_device),
        static_cast<bool>(hooks.focus_sound_step), static_cast<bool>(hooks.release_application)}) {
    EXPECT_TRUE(filled);
  }
  EXPECT_TRUE(static_cast<bool>(GetMainWindowHooks().close_login));

  // Registered after the installation: runs at once.
  RegisterSubsystemInstaller("item gates", [&] { order.push_back("gates"); });
  EXPECT_EQ(order.back(), "gates");
  const std::vector<std::string> done = InstalledSubsystems();
  ASSERT_GE(done.size(), 3u);
  EXPECT_EQ(done.front(), "window");
  EXPECT_EQ(done.back(), "item gates");
}

TEST_F(WiringTest, WindowHooksCreateTheApplicationObjectAndAHeadlessClientGetsNoDevice) {
  InstallWindowSystem();
  InstallRenderDevice();
  StartupHooks& hooks = GetStartupHooks();
  hooks.register_window_class();
  ASSERT_NE(g_pWinApp, nullptr);
  g_pWinApp->window_factory = [] { return std::unique_ptr<PlatformWindow>(); };
  // No window: nothing to create a device on.
  EXPECT_FALSE(hooks.create_device());
  EXPECT_EQ(g_pRenderDevice, nullptr);
  hooks.release_application();
  EXPECT_EQ(g_pWinApp, nullptr);
}

TEST_F(WiringTest, FrameImagesAndTextSlotsWithoutADeviceDrawNothingAndFailSafely) {
  InstallResources();
  std::unique_ptr<SpriteImage> image = CreateSpriteImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(dynamic_cast<RecordOnlySpriteImage*>(image.get()), nullptr);
  EXPECT_FALSE(image->HasTexture());
  image->DrawEx(0, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);  // no device: nothing happens

  TextDevice& text = GetRenderTextDevice();
  EXPECT_EQ(text.CreateTextureSlot(256, 256), 0u);
  const uint8_t palette[1][3] = {{0, 0, 0}};
  const uint8_t pixel = 0;
  EXPECT_FALSE(text.UploadTextureRect(1, &pixel, 0, 0, 1, 1, 1, palette));
}

}  // namespace
}  // namespace vaelmoor
