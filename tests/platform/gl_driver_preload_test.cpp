#include "platform/gl_driver_preload.h"

#include <gtest/gtest.h>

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

TEST(GlDriverPreloadTest, WithoutTheLibraryNothingStartsAndTheWindowSystemKeepsItsOwnPath) {
  GlDriverPreload preload("libvaelmoor-no-such-egl.so.1");
  // Never started: nothing to wait for or end.
  preload.End();
  EXPECT_EQ(preload.Wait(), Result::kNotStarted);
  EXPECT_FALSE(preload.Start());
  EXPECT_FALSE(preload.library_found());
  EXPECT_EQ(preload.Wait(), Result::kNoLibrary);
  preload.End();
}

}  // namespace
}  // namespace vaelmoor
