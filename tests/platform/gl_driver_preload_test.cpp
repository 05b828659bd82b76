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

TEST(GlDriverPreloadTest, RunsTheNextLoadRightAfterTheDriverWithoutHoldingUpTheWaitOrTheEnd) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> begun;
  std::future<void> began = begun.get_future();
  std::atomic<bool> ran{false};
  {
    GlDriverPreload preload;
    ASSERT_TRUE(preload.Start([&] {
      begun.set_value();
      released.wait();
      ran = true;
    }));
    // The next load begins without an End: the window system's start still runs then.
    EXPECT_EQ(began.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // Neither the wait for the driver nor its end waits for the next load.
    EXPECT_EQ(preload.Wait(), Result::kLoaded);
    preload.End();
    EXPECT_FALSE(ran.load());
    release.set_value();
  }
  // The preload's end waited for it.
  EXPECT_TRUE(ran.load());
}

TEST(GlDriverPreloadTest, TheNextLoadRunsWhenThePreloadGoesWithoutAnEnd) {
  std::atomic<bool> ran{false};
  {
    GlDriverPreload preload;
    ASSERT_TRUE(preload.Start([&] { ran = true; }));
    EXPECT_EQ(preload.Wait(), Result::kLoaded);
  }
  EXPECT_TRUE(ran.load());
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
