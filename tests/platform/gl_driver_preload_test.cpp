#include "platform/gl_driver_preload.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace vaelmoor {
namespace {

using Result = GlDriverPreload::Result;

TEST(GlDriverPreloadTest, StartsTheDriverOnADisplayWithoutSurfacesAndEndsIt) {
  GlDriverPreload preload;
  ASSERT_TRUE(preload.Start()) << "no EGL library on this machine";
  EXPECT_TRUE(preload.library_found());
  // The software driver answers EGL's surfaceless platform; a refusal here means the preload
  // would start nothing on this machine kind.
  EXPECT_EQ(preload.Wait(), Result::kLoaded);
  // Once only, and ending it twice is harmless.
  EXPECT_FALSE(preload.Start());
  preload.End();
  preload.End();
  EXPECT_EQ(preload.Wait(), Result::kLoaded);
}

TEST(GlDriverPreloadTest, RunsTheNextLoadOnlyOnceTheWindowSystemsLoadIsDone) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> began{false};
  std::atomic<bool> ran{false};
  {
    GlDriverPreload preload;
    ASSERT_TRUE(preload.Start([&] {
      began = true;
      released.wait();
      ran = true;
    }));
    // The window system waits for the driver only, and the next load has not begun: it would
    // compete with the window system's own for the dynamic loader.
    EXPECT_EQ(preload.Wait(), Result::kLoaded);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(began.load());
    preload.End();
    release.set_value();
  }
  // The preload's end waited for it.
  EXPECT_TRUE(ran.load());
}

TEST(GlDriverPreloadTest, ANextLoadNotBegunIsDroppedWhenThePreloadGoesFirst) {
  std::atomic<bool> ran{false};
  {
    GlDriverPreload preload;
    ASSERT_TRUE(preload.Start([&] { ran = true; }));
    EXPECT_EQ(preload.Wait(), Result::kLoaded);
  }
  EXPECT_FALSE(ran.load());
}

TEST(GlDriverPreloadTest, WithoutTheLibraryNothingStartsAndTheWindowSystemKeepsItsOwnPath) {
  GlDriverPreload preload("libvaelmoor-no-such-egl.so.1");
  // Never started: nothing to wait for or end.
  preload.End();
  EXPECT_EQ(preload.Wait(), Result::kNotStarted);
  bool ran = false;
  EXPECT_FALSE(preload.Start([&] { ran = true; }));
  EXPECT_FALSE(preload.library_found());
  EXPECT_EQ(preload.Wait(), Result::kNoLibrary);
  EXPECT_FALSE(ran);
  preload.End();
}

}  // namespace
}  // namespace vaelmoor
