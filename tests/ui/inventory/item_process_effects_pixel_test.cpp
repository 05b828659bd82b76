// The item-process window's effects as the running client draws them: the inventory's installer
// gives the cells the own state's glows, so an empty first cell of an active mode shows the
// process glow at the window on the headless device.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "captions_case_fixture.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "field/side_slots_port.h"
#include "gui/gui_minor_controls.h"
#include "gui/inven_list_box_port.h"
#include "gui/slot_control_port.h"
#include "platform/window_system.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/drag_icon_port.h"
#include "stage/quick_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/pocket_extension_port.h"
#include "ui/inventory/inventory_wiring.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_process_window.h"
#include "world/particle_manager.h"
#include "world/solid_sprite_support.h"

namespace vaelmoor {
namespace {

// Draws the first item-process cell on a real render device and reads single pixels back from its
// back buffer. SetUp opens the device, installs the inventory's ports and puts a red square into
// the sprite slot of the process glow, and the test then draws the cell under different modes and
// grey levels. The ports, the sprite table and the device pointer are global, so TearDown clears
// them before the fixture's own window and device go away.
constexpr size_t kProcessGlowSlot = 299;

class ItemProcessEffectsPixelTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("ui", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    g_pMyInfoState->loaded = 1;
    InstallUiInventory();
    // The glow: frame 1 (the one the scene draws) is a red square.
    jSprite red;
    test::SolidSprite(red, 8, 8, 0, 0, 255);
    jSprite& glow = GlobalSpriteTable()[kProcessGlowSlot];
    glow.Clear();
    glow.frameCount = 2;
    glow.frames = std::make_unique<jSpriteFrame[]>(2);
    // Frame 0 stays without an image, so drawing the wrong frame would leave the pixels black.
    glow.frames[1].image = std::move(red.frames[0].image);
    glow.imagesLoaded = 1;
    auto particles = std::make_unique<ParticleManager>();
    particles->Enable();
    g_pMyInfoState->Effects().particleManagers[0] = std::move(particles);
    g_pMyInfoState->Display().service.serviceGlow = 255;
    // The glow under test belongs to an empty cell, and -1 is the empty content.
    for (int32_t n = 1; n <= 7; ++n) ItemProcessCell(n)->SetContent(-1, -1, -1);
    Captions().x = 200;
    Captions().y = 100;
  }
  void TearDown() override {
    GlobalSpriteTable()[kProcessGlowSlot].Clear();
    g_pMyInfoState->Effects().particleManagers[0].reset();
    SetItemProcessEffects(nullptr);
    SetSlotControlPort(nullptr);
    SetInvenListBoxPort(nullptr);
    SetPocketExtensionPort(nullptr);
    SetQuickBarPort(nullptr);
    SetSideSlotsPort(nullptr);
    SetDragIconPort(nullptr);
    g_pRenderDevice = nullptr;
    CaptionsCaseTest::TearDown();
  }
  // A failed read gives 0, which looks like black, but the expectation has already recorded the
  // failure. The mask drops the alpha byte.
  uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device_.ReadBackBuffer(x, y, 1, 1, p));
    return p.empty() ? 0 : p[0] & 0xFFFFFF;
  }
  static void Activate(uint32_t mode) {
    for (CaptionsMode& m : CaptionEntryList) m.active = 0;
    if (mode != 0) FindCaptionsMode(mode)->active = 1;
  }

  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
};

TEST_F(ItemProcessEffectsPixelTest, TheFirstCellShowsTheProcessGlowAtTheWindow) {
  device_.Clear(0xFF000000, 1.0f);
  ItemProcessCell(1)->Render();
  EXPECT_EQ(Pixel(302, 326), 0u) << "no active mode: nothing";

  Activate(500003);
  ItemProcessCell(1)->Render();
  // Frame 1 (8 by 8, centred) four times about the window + (102, 226), two pixels apart.
  EXPECT_EQ(Pixel(298, 322), 0xFF0000u);
  // The middle is 200 + 102 = 302 by 100 + 226 = 326. An 8 pixel square centred there starts at
  // 298 by 322, and the copies two pixels on end at 307 by 331, so the next two points lie just
  // outside.
  EXPECT_EQ(Pixel(307, 331), 0xFF0000u);
  EXPECT_EQ(Pixel(297, 322), 0u);
  EXPECT_EQ(Pixel(308, 332), 0u);

  device_.Clear(0xFF000000, 1.0f);
  g_pMyInfoState->Display().service.serviceGlow = 0x80;
  ItemProcessCell(1)->Render();
  // All four copies cover this pixel, so 0x80 also shows that they do not add up.
  EXPECT_EQ(Pixel(302, 326), 0x800000u) << "the glow breathes with the window's grey";
}

}  // namespace
}  // namespace vaelmoor
