// The stage's three worker threads: the duel pictures, the guild-mark file selection and the
// effect resource refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../resources/resource_test_files.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "stage/dialog_file_open.h"
#include "stage/pvp.h"
#include "stage/resource_reset.h"
#include "support/scoped_resource_path_table.h"
#include "support/scratch_dir.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

// Keep this order in step with Loaded(): the missing-picture test uses one index for both, so
// leaving out entry 2, f_state.spr, must make the third flag, WordSprite, false.
const std::vector<std::string> kDuelFiles = {"f_number1.spr", "f_number2.spr", "f_state.spr",
                                             "f_start.spr"};

class PvpThreadTest : public ScratchDirTest {
 protected:
  // Widening char by char is enough because the names are plain ASCII. The name is also handed to
  // WriteTestSprite.
  void Write(const std::string& name) {
    const std::u16string wide(name.begin(), name.end());
    WriteTestSprite(std::filesystem::path(ResourceUiPath(wide)), name);
    // The path is looked up before its file exists, so the cache is emptied after the write and
    // the run's own lookup starts anew.
    ClearPathCache();
  }
  void WriteAll() {
    for (const auto& name : kDuelFiles) Write(name);
  }
  static std::vector<bool> Loaded(const PVP& pvp) {
    return {pvp.BigDigits != nullptr, pvp.SmallDigits != nullptr, pvp.WordSprite != nullptr,
            pvp.IntroSprite != nullptr};
  }

  ScopedResourcesState services_;
  // Built after services_ and therefore destroyed before it; keep the two in this order.
  ScopedResourcePathTable paths_{kDuelFiles, "Dlg"};
};

TEST_F(PvpThreadTest, TheRunLoadsTheFourPicturesAndAnEnabledParticleManager) {
  WriteAll();
  PVP pvp;
  EXPECT_FALSE(pvp.Active);
  EXPECT_EQ(pvp.Mode, PVP::kNoResult);
  pvp.Restart();
  // Stop() has to let the started run finish, not cut it short: the checks below need the complete
  // load, and reading the pointers while the worker still writes them would be a race.
  pvp.Stop();
  EXPECT_TRUE(pvp.Active);
  EXPECT_EQ(Loaded(pvp), (std::vector<bool>{true, true, true, true}));
  ASSERT_NE(pvp.Particles, nullptr);
  EXPECT_NE(pvp.Particles->IsEnabled(), 0);
  EXPECT_EQ(pvp.BigDigits->frameCount, 1);
}

// A picture that does not load stays null, and the display is still marked ready.
TEST_F(PvpThreadTest, AMissingPictureStaysNullAndTheRunStillEndsReady) {
  for (size_t missing = 0; missing < kDuelFiles.size(); ++missing) {
    // A new directory and a new PVP for each pass, so neither a file nor a sprite from the
    // previous pass can stand in for the missing one.
    ScratchDir dir;
    for (size_t i = 0; i < kDuelFiles.size(); ++i)
      if (i != missing) Write(kDuelFiles[i]);
    PVP pvp;
    pvp.Restart();
    pvp.Stop();
    std::vector<bool> expected(kDuelFiles.size(), true);
    expected[missing] = false;
    EXPECT_TRUE(pvp.Active) << kDuelFiles[missing];
    EXPECT_EQ(Loaded(pvp), expected) << kDuelFiles[missing];
  }
}

TEST_F(PvpThreadTest, ReleaseForgetsTheResultAndDropsEveryPicture) {
  WriteAll();
  PVP pvp;
  pvp.Restart();
  pvp.Stop();
  // Whatever result is stored, a release must bring Mode back to kNoResult. The restart inside the
  // loop loads the pictures again, since the previous pass dropped them; without it the later
  // passes would release an empty display.
  for (int32_t result : {PVP::kNoWinner, 0, 17}) {
    pvp.Restart();
    pvp.Stop();
    pvp.Mode = result;
    pvp.ReleaseSprites();
    EXPECT_EQ(pvp.Mode, PVP::kNoResult) << result;
    EXPECT_FALSE(pvp.Active) << result;
    EXPECT_EQ(pvp.Particles, nullptr) << result;
    EXPECT_EQ(Loaded(pvp), (std::vector<bool>{false, false, false, false})) << result;
  }
}

// The release may come while the worker still loads: it waits for the run, so nothing is
// written into the released display afterwards; a restart likewise never leaves two runs.
TEST_F(PvpThreadTest, ReleaseAndRestartWaitForARunInProgress) {
  WriteAll();
  PVP pvp;
  // Even rounds release right after the restart, while the run may still be loading. Odd rounds
  // leave their run alone, so the restart of the next even round meets it. Round 19 is odd, which
  // is why the Stop() after the loop finds a loaded display.
  for (int round = 0; round < 20; ++round) {
    pvp.Restart();
    if (round % 2 == 0) {
      pvp.ReleaseSprites();
      EXPECT_FALSE(pvp.OwnsThread()) << round;
      EXPECT_FALSE(pvp.Active) << round;
      EXPECT_EQ(Loaded(pvp), (std::vector<bool>{false, false, false, false})) << round;
    }
  }
  pvp.Stop();
  EXPECT_TRUE(pvp.Active);
  EXPECT_EQ(Loaded(pvp), (std::vector<bool>{true, true, true, true}));
}

TEST(DialogFileOpenTest, ACancelledSelectionEndsWithTheFlagClearAndNothingUploaded) {
  FileDialogOpen.store(false);
  // Declared before the dialog because the upload callback holds a reference to it: the dialog is
  // destroyed first, so the counter outlives the callback.
  int uploads = 0;
  Dialog_FileOpen dialog;
  dialog.SetMarkUpload([&uploads](const std::filesystem::path&) { ++uploads; });
  // The second and third restart may come while the previous selection is still ending; the dialog
  // must own a thread after each of them.
  for (int run = 0; run < 3; ++run) {
    dialog.Restart();
    EXPECT_TRUE(dialog.OwnsThread());
  }
  // The counter is a plain int, so it is read after Stop() has ended the worker.
  dialog.Stop();
  EXPECT_FALSE(FileDialogOpen.load());
  EXPECT_EQ(uploads, 0);
}

// The selection's answer names a file from outside: only a regular file that opens for reading
// reaches the upload.
TEST(DialogFileOpenTest, OnlyAReadableRegularFileIsUsedAsTheMark) {
  ScratchDir dir;
  // This also creates marks, which the files and links below need. The directory carries a .bmp
  // name to show that the extension does not make a path usable.
  std::filesystem::create_directories("marks/folder.bmp");
  std::ofstream("marks/mark.bmp", std::ios::binary) << "BM";
  // A relative link target is resolved from the link's own directory, so this one leads to
  // marks/mark.bmp, and the next one to a file that does not exist.
  std::filesystem::create_symlink("mark.bmp", "marks/link.bmp");
  std::filesystem::create_symlink("gone.bmp", "marks/dangling.bmp");
  struct Case {
    const char* path;
    bool usable;
  };
  // A link to a regular file is accepted, and the path comes back as it was given, not as the
  // link's target. /dev/null can be opened for reading but is refused because it is no regular
  // file.
  const Case cases[] = {{"marks/mark.bmp", true},     {"marks/link.bmp", true},
                        {"marks/folder.bmp", false},  {"marks/dangling.bmp", false},
                        {"marks/missing.bmp", false}, {"", false},
                        {"/dev/null", false}};
  for (const Case& c : cases) {
    const auto checked = CheckedGuildMarkPath(c.path);
    EXPECT_EQ(checked.has_value(), c.usable) << c.path;
    if (checked) {
      EXPECT_EQ(*checked, std::filesystem::path(c.path)) << c.path;
    }
  }
}

class ResourceResetTest : public ::testing::Test {
 protected:
  // The state is reset on both sides of a test, because a release request left pending by one test
  // would otherwise be seen by the next.
  void SetUp() override { ResetResourcesState(); }
  void TearDown() override {
    ReleaseEffectResources();
    ResetResourcesState();
  }
};

TEST_F(ResourceResetTest, WithoutTheEffectTableTheRunAsksForNothing) {
  // Makes sure that no effect table exists, whatever ran before; that is the condition under which
  // the worker must not ask.
  ReleaseEffectResources();
  ResourceReset reset;
  reset.Restart();
  reset.Restart();
  reset.Stop();
  EXPECT_FALSE(ResourceReleaseRequested());
  EXPECT_FALSE(RunRequestedResourceRelease());
}

// The worker only asks; the main thread runs the release once, at its next look.
TEST_F(ResourceResetTest, TheWorkerAsksAndTheMainThreadReleasesOnce) {
  CreateEffectResources();
  ResourceReset reset;
  reset.Restart();
  reset.Stop();
  // Looking at the request does not use it up. Running it does: the first call returns true and
  // clears the request, the second finds nothing to do.
  EXPECT_TRUE(ResourceReleaseRequested());
  EXPECT_TRUE(RunRequestedResourceRelease());
  EXPECT_FALSE(ResourceReleaseRequested());
  EXPECT_FALSE(RunRequestedResourceRelease());
}

}  // namespace
}  // namespace vaelmoor::test
