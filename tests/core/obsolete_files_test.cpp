#include "core/obsolete_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/paths.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

namespace fs = std::filesystem;

class ObsoleteFilesTest : public test::ScratchDirTest {
 protected:
  static void Write(const fs::path& path, const std::string& text) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    ClearPathCache();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(ObsoleteFilesTest, TheDownloadedProgramReplacesTheOldOneOnlyWhenBothAreThere) {
  Write("Vaelmoor.new", "new");
  EXPECT_FALSE(ApplySelfUpdate()) << "no old program: nothing is renamed";
  EXPECT_TRUE(fs::exists("Vaelmoor.new"));
  EXPECT_FALSE(fs::exists("Vaelmoor.exe"));

  Write("Vaelmoor.exe", "old");
  EXPECT_TRUE(ApplySelfUpdate());
  EXPECT_EQ(Read("Vaelmoor.exe"), "new");
  EXPECT_FALSE(fs::exists("Vaelmoor.new"));
  EXPECT_FALSE(ApplySelfUpdate()) << "nothing left to apply";
  EXPECT_EQ(Read("Vaelmoor.exe"), "new");
}

TEST_F(ObsoleteFilesTest, ListedFilesAndEmptyFoldersGoAndTheListsWithThem) {
  Write("data/old_a.spr", "a");
  Write("data/old_b.spr", "b");
  Write("data/kept.spr", "k");
  Write("data/empty/.keep", "");
  fs::remove("data/empty/.keep");
  Write("data/full/x.spr", "x");
  Write("outside_keep.txt", "o");
  // "\r\n" and "\n" lines, an empty line, a path that would leave the working directory.
  Write("data/obj/object/att/delfile.txt",
        "data/old_a.spr\r\n\n\\data\\old_b.spr\n../outside_keep.txt\n");
  Write("data/obj/object/att/delfolder.txt", "data/empty\r\ndata/full\n");

  DeleteObsoleteFiles();

  EXPECT_FALSE(fs::exists("data/old_a.spr"));
  EXPECT_FALSE(fs::exists("data/old_b.spr"));
  EXPECT_TRUE(fs::exists("data/kept.spr"));
  EXPECT_TRUE(fs::exists("outside_keep.txt"));
  EXPECT_FALSE(fs::exists("data/empty"));
  EXPECT_TRUE(fs::exists("data/full/x.spr")) << "a folder that is not empty stays";
  EXPECT_FALSE(fs::exists("data/obj/object/att/delfile.txt"));
  EXPECT_FALSE(fs::exists("data/obj/object/att/delfolder.txt"));
  EXPECT_FALSE(fs::exists("data/obj/object/att")) << "the emptied list folder goes too";

  // Without lists nothing happens, and an att folder with other files stays.
  Write("data/obj/object/att/other.bin", "z");
  DeleteObsoleteFiles();
  EXPECT_TRUE(fs::exists("data/obj/object/att/other.bin"));
}

}  // namespace
}  // namespace vaelmoor
