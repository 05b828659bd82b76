#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "support/source_tree.h"

namespace vaelmoor {
namespace {

// Two rules over the client's sources, checked line by line:
//  - every file the client writes goes through WriteFileAtomic (jFile's write modes put their
//    bytes through it at the close): no stream, C or POSIX open for writing and no write mode
//    of TextFile outside the few files named below;
//  - no function-local static owns a dialog, a window or their sprites: those belong to the
//    process-object table (ProcessOwned<T>() or a table entry), which releases them in order.

struct Finding {
  std::string file;
  int line = 0;
  std::string text;
};

// `needles`: words every match contains. The regex runs only on the few lines that hold one,
// since running it on every line of the tree costs seconds.
std::vector<Finding> Scan(const std::regex& pattern, const std::vector<std::string>& needles,
                          const std::set<std::string>& allowed) {
  std::vector<Finding> found;
  for (const auto& [file, text] : test::SourceFiles()) {
    if (allowed.count(file) != 0) continue;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const bool candidate = std::any_of(needles.begin(), needles.end(), [&](const std::string& n) {
        return line.find(n) != std::string::npos;
      });
      if (candidate && std::regex_search(line, pattern)) found.push_back({file, number, line});
    }
  }
  return found;
}

std::string Listed(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings)
    text += "  " + f.file + ":" + std::to_string(f.line) + ": " + f.text + "\n";
  return text;
}

TEST(OwnershipLedgerTest, EveryFileIsWrittenThroughTheAtomicWriter) {
  const std::regex writes(
      R"(std::w?ofstream|std::w?fstream|fopen\s*\([^;]*"[wa+]|fopen\s*\([^;]*"r\+|)"
      R"(O_WRONLY|O_RDWR|TextFile::Mode::(Truncate|Append))");
  const std::set<std::string> allowed = {
      // The writer itself and the appending text file the logs use.
      "platform/file_io.cpp",
      "platform/file_io.h",
      // The client log, the chat logs and the GM log are appended line by line as they go and
      // never read back: a crash loses at most the line being written.
      "core/client_log.cpp",
      "core/process_log.cpp",
      "field/chat_save.cpp",
      "resources/ui_sprite_loaders.cpp",
      // The crash dump is written from the signal handler, where only open/write are safe.
      "app/crash_handler.cpp",
      // The single-instance lock file: locked, never written.
      "platform/single_instance.cpp",
  };
  const std::vector<Finding> found =
      Scan(writes, {"fstream", "fopen", "O_WRONLY", "O_RDWR", "TextFile::Mode::"}, allowed);
  EXPECT_TRUE(found.empty()) << "write these through WriteFileAtomic:\n" << Listed(found);
}

TEST(OwnershipLedgerTest, NoFunctionLocalStaticOwnsADialogOrAWindow) {
  const std::regex owners(
      R"(^\s+static\s+(std::unique_ptr<|std::optional<|std::array<jSprite|CGUIDialog\s|jSprite\s|)"
      R"([A-Za-z0-9_]*(Dialog|Dialogs|Window|UI|Ranking|Sprites|Edition)\s)[^(]*;)");
  const std::set<std::string> allowed = {
      // Adapters and null ports named for the window they answer for; they hold nothing.
      "tables/dungeon_window_port.cpp",
      "ui/events/guild_dialog_wiring.cpp",
      "app/app_wiring.cpp",
      // Table entries' own slots, emptied by the process-object table's steps.
      "tables/table_catalogue.cpp",
      "world/particle_manager.cpp",
      "resources/effect_resources.cpp",
      "app/startup.cpp",
      // Not a window: the clipboard's text.
      "platform/clipboard.cpp",
      // The character-select chapter (a chapter object, made outside the installers).
      "charselect/my_char_select.cpp",
  };
  const std::vector<Finding> found = Scan(owners, {"static"}, allowed);
  EXPECT_TRUE(found.empty()) << "own these through ProcessOwned<T>() or a table entry:\n"
                             << Listed(found);
}

}  // namespace
}  // namespace vaelmoor
