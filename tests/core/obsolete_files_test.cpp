#include "core/obsolete_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log_sink.h"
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

// The update's first step, ending the old program's processes, ends none here and says so.
TEST_F(ObsoleteFilesTest, TheUpdateEndsNoProcessByNameAndLogsTheName) {
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  Write("Vaelmoor.exe", "old");
  Write("Vaelmoor.new", "new");
  EXPECT_TRUE(ApplySelfUpdate());
  SetPlatformLogSink(nullptr);
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.front(), "self-update: no process is ended by name ('Vaelmoor.exe')");
}

TEST_F(ObsoleteFilesTest, ListedFilesAndEmptyFoldersGoAndTheListsWithThem) {
  Write("data/old_a.spr", "a");
  Write("data/old_b.spr", "b");
  Write("data/kept.spr", "k");
  Write("data/empty/.keep", "");
  fs::remove("data/empty/.keep");
  Write("data/full/x.spr", "x");
  // "\r\n" and "\n" lines, an empty line, backslashes.
  Write("data/obj/object/att/delfile.txt", "data/old_a.spr\r\n\ndata\\old_b.spr\n");
  Write("data/obj/object/att/delfolder.txt", "data/empty\r\ndata/full\n");

  DeleteObsoleteFiles();

  EXPECT_FALSE(fs::exists("data/old_a.spr"));
  EXPECT_FALSE(fs::exists("data/old_b.spr"));
  EXPECT_TRUE(fs::exists("data/kept.spr"));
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

TEST_F(ObsoleteFilesTest, ListedPathsOutsideTheFolderOrThroughALinkAreRefusedAndLogged) {
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  fs::create_directory("work");
  fs::current_path("work");
  Write("../outside.txt", "o");
  Write("rooted.txt", "r");
  Write("real/inner.txt", "i");
  Write("real/linked_file.txt", "l");
  fs::create_directory_symlink("real", "folder_link");
  fs::create_symlink("real/linked_file.txt", "file_link");
  const std::string absolute = fs::absolute("rooted.txt").string();
  // Each line names a file that exists and must stay.
  const std::vector<std::string> refused = {
      "../outside.txt", "/rooted.txt", "\\rooted.txt",          absolute,
      "C:\\rooted.txt", "file_link",   "folder_link/inner.txt", "real/../../outside.txt",
  };
  std::string list;
  for (const std::string& line : refused) list += line + "\n";
  Write("data/obj/object/att/delfile.txt", list);
  Write("data/obj/object/att/delfolder.txt", "folder_link\n/real\n");

  DeleteObsoleteFiles();
  SetPlatformLogSink(nullptr);

  EXPECT_TRUE(fs::exists("../outside.txt"));
  EXPECT_TRUE(fs::exists("rooted.txt"));
  EXPECT_TRUE(fs::exists("real/inner.txt"));
  EXPECT_TRUE(fs::exists("real/linked_file.txt"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("file_link")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("folder_link")));
  for (const std::string& line : refused) {
    const bool seen = std::find(logged.begin(), logged.end(),
                                "delete list: refused '" + line + "'") != logged.end();
    EXPECT_TRUE(seen) << line;
  }
  fs::current_path("..");
}

TEST_F(ObsoleteFilesTest, EachRemovalIsLogged) {
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  Write("old/a.spr", "a");
  Write("data/obj/object/att/delfile.txt", "old/a.spr\nold/missing.spr\n");
  Write("data/obj/object/att/delfolder.txt", "old\n");
  DeleteObsoleteFiles();
  SetPlatformLogSink(nullptr);
  EXPECT_EQ(logged, (std::vector<std::string>{"delete list: removed 'old/a.spr'",
                                              "delete list: removed 'old'"}));
}

TEST_F(ObsoleteFilesTest, TheUpdateNeverLeavesTheProgramMissing) {
  // A program name that is a folder cannot be replaced: the update fails and both stay.
  fs::create_directory("Vaelmoor.exe");
  Write("Vaelmoor.exe/x", "x");
  Write("Vaelmoor.new", "new");
  EXPECT_FALSE(ApplySelfUpdate());
  EXPECT_TRUE(fs::exists("Vaelmoor.exe/x"));
  EXPECT_EQ(Read("Vaelmoor.new"), "new");
}

}  // namespace
}  // namespace vaelmoor
