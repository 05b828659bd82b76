/*
 * Checks how the resolution index turns into screen size, layout offset and rectangles, with the
 * index, flag and rectangles held in globals that SetUp resets. ApplyResolution refreshes the
 * desktop-sized flag, resizes the device, sets ScreenRect and DrawClipRect and then has the
 * dialogs laid out again. Both fakes append to one list of calls, which makes that order visible.
 */
#include "core/screen_size.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/system_info.h"
#include "support/dialog_layout_port_fake.h"
#include "support/display_port_fake.h"

namespace vaelmoor {
namespace {

// A device double that records what the resolution change asked of it and of the layout.
class ScreenSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResolutionIndex = 0;
    DesktopSizedFlag = 0;
    ScreenRect = {};
    DrawClipRect = {};
    // Larger than the 1024x768 of index 0, so the default state is not a desktop-sized window
    // until a test changes the desktop.
    SetDesktopSize(1920, 1080);
    InstallDevice();
  }

  void InstallDevice() {
    display_ = std::make_unique<test::DisplayPortFake>();
    display_->on_resize = [this](int32_t w, int32_t h) {
      calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h));
      // The device is resized before the rectangles change.
      calls.push_back("rect at resize " + std::to_string(ScreenRect.right));
    };
    layout_ = std::make_unique<test::DialogLayoutPortFake>();
    layout_->on_relayout = [this] {
      calls.push_back("relayout " + std::to_string(ScreenRect.right) + "x" +
                      std::to_string(ScreenRect.bottom));
    };
    // The fake holds copies of the flags: a test that changes device_exists or windowed must call
    // SyncDevice again.
    SyncDevice();
  }
  // The fake device answers what the test's flags say.
  void SyncDevice() {
    display_->exists = device_exists;
    display_->windowed = windowed;
  }

  bool device_exists = true;
  bool windowed = true;
  std::unique_ptr<test::DisplayPortFake> display_;
  std::unique_ptr<test::DialogLayoutPortFake> layout_;
  std::vector<std::string> calls;
};

struct ResolutionCase {
  int32_t index;
  int32_t width;
  int32_t height;
  int32_t offset_x;
};

TEST_F(ScreenSizeTest, EveryTableEntryGivesItsSizeAndCentringOffset) {
  // The offset is half the width gained over the 1024 base: for 1366 it is (1366 - 1024) / 2 =
  // 171.
  const ResolutionCase cases[] = {{0, 1024, 768, 0},
                                  {1, 1280, 720, 128},
                                  {2, 1366, 768, 171},
                                  {3, 1600, 900, 288},
                                  {4, 1920, 1080, 448}};
  for (const ResolutionCase& c : cases) {
    ResolutionIndex = c.index;
    EXPECT_EQ(GetScreenWidth(), c.width) << "index " << c.index;
    EXPECT_EQ(GetScreenHeight(), c.height) << "index " << c.index;
    EXPECT_EQ(GetLayoutOffsetX(), c.offset_x) << "index " << c.index;
  }
  EXPECT_EQ(GetBaseScreenWidth(), 1024);
  EXPECT_EQ(GetBaseScreenHeight(), 768);
}

TEST_F(ScreenSizeTest, DesktopSizedWindowLosesTwentyFourPixelsOnlyAfterTheRefresh) {
  SetDesktopSize(1024, 768);
  EXPECT_EQ(GetScreenHeight(), 768);  // the flag is still 0

  ApplyResolution();

  EXPECT_EQ(DesktopSizedFlag, 1);
  // 768 - 24 = 744. The getter goes by the stored flag, which ApplyResolution has just set.
  EXPECT_EQ(GetScreenHeight(), 744);
  EXPECT_EQ(ScreenRect, (Rect{0, 0, 1024, 744}));
  EXPECT_EQ(DrawClipRect, (Rect{0, 0, 1024, 744}));
  // During the resize ScreenRect.right is still the 0 from SetUp, while the relayout already sees
  // the new rectangle.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"resize 1024x744", "rect at resize 0", "relayout 1024x744"}));
}

TEST_F(ScreenSizeTest, FlagStaysClearUnlessEveryConditionHolds) {
  struct Case {
    const char* name;
    int32_t index;
    int32_t desktop_w;
    int32_t desktop_h;
    bool device;
    bool windowed;
  };
  // Each case breaks one condition and keeps the others: 1920x1200 matches entry 4 in width only,
  // and 1366x720 matches entry 1 in height only.
  const Case cases[] = {
      {"taller desktop", 4, 1920, 1200, true, true},
      {"full screen", 4, 1920, 1080, true, false},
      {"no device", 4, 1920, 1080, false, true},
      {"wider desktop", 1, 1366, 720, true, true},
  };
  for (const Case& c : cases) {
    DesktopSizedFlag = 1;  // stale from an earlier mode
    ResolutionIndex = c.index;
    SetDesktopSize(c.desktop_w, c.desktop_h);
    device_exists = c.device;
    windowed = c.windowed;
    SyncDevice();
    // The query also stores its answer, which is why the stale 1 set above is gone afterwards.
    EXPECT_FALSE(IsDesktopSizedWindow()) << c.name;
    EXPECT_EQ(DesktopSizedFlag, 0) << c.name;
    EXPECT_EQ(GetScreenHeight(), ResolutionTable[c.index].height) << c.name;
  }
}

TEST_F(ScreenSizeTest, ApplyResolutionSetsBothRectanglesToTheNewSize) {
  ResolutionIndex = 3;
  ApplyResolution();
  EXPECT_EQ(DesktopSizedFlag, 0);
  EXPECT_EQ(ScreenRect, (Rect{0, 0, 1600, 900}));
  EXPECT_EQ(DrawClipRect, (Rect{0, 0, 1600, 900}));
  EXPECT_EQ(calls.front(), "resize 1600x900");
  EXPECT_EQ(calls.back(), "relayout 1600x900");
}

TEST_F(ScreenSizeTest, WithoutDevicePortsApplyStillSetsTheRectangles) {
  display_.reset();  // the null ports: no device, nothing laid out
  layout_.reset();
  ResolutionIndex = 2;
  ApplyResolution();
  EXPECT_EQ(DesktopSizedFlag, 0);
  EXPECT_EQ(ScreenRect, (Rect{0, 0, 1366, 768}));
}

TEST_F(ScreenSizeTest, StrayIndexReadsTheBaseEntry) {
  // Valid indexes run from 0 to 4, so these lie just below, just past and far past the table; each
  // falls back to entry 0.
  for (int32_t index : {-1, 5, 1000}) {
    ResolutionIndex = index;
    EXPECT_EQ(GetScreenWidth(), 1024) << index;
    EXPECT_EQ(GetScreenHeight(), 768) << index;
  }
}

}  // namespace
}  // namespace vaelmoor
