// The game-master traces of the QWKeeper game: which level writes which file, and their text.
#include "features/minigame/qwkeeper/qwkeeper_traces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app_globals.h"
#include "qwkeeper_test_fixture.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

// Plays one board result and one relay code through the game and then looks at which trace files
// appear under data/QWKeeper. AccountLevel, a global, decides what is written, so each test sets
// it before the traced call and TearDown puts it back to 0. SetUp makes the folder itself, because
// the traces are skipped when it is missing.
class QWKeeperTracesTest : public QWKeeperTest {
 protected:
  void SetUp() override {
    QWKeeperTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>();
    std::filesystem::create_directories("data/QWKeeper");
    game_->StartGame(false, 1, kOpponent);
    game_->Players[0]._bStarted = 1;
  }
  void TearDown() override {
    AccountLevel = 0;
    scratch_.reset();
    QWKeeperTest::TearDown();
  }
  // Binary mode keeps the "\r\n" line ends that the tests search for. A missing file reads as an
  // empty string, so a search in it fails the expectation.
  static std::string Text(const char* name) {
    std::ifstream in(std::filesystem::path("data/QWKeeper") / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool Exists(const char* name) {
    return std::filesystem::exists(std::filesystem::path("data/QWKeeper") / name);
  }
  // A deletion result for board A and one unified relay code out.
  void Play() {
    // The 64 board cells fill bytes 30 to 93, so byte 94 is the first cell of the mask that
    // follows. Setting only that one gives the mask row "1 0 0 0 0 0 0 0".
    std::vector<uint8_t> m(160, 0);
    WriteFieldMsgHeader(m.data(), 552, 160, 0);
    m[28] = 1;
    m[29] = 1;
    std::fill(m.begin() + 30, m.begin() + 94, 3);
    m[94] = 1;
    game_->OnBoardResult(m.data(), m.size());
    game_->SendRelayUnified(33, -1, -1, -1, -1, -1, -1);
  }

  std::unique_ptr<ScratchDir> scratch_;
};

TEST_F(QWKeeperTracesTest, LevelThreeLogsTheBoardsButNotTheRelay) {
  AccountLevel = 3;
  Play();
  const std::string log = Text("QWKeeper_Log.txt");
  EXPECT_NE(log.find("3 3 3 3 3 3 3 3 \r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("1 0 0 0 0 0 0 0 \r\n"), std::string::npos) << "the mask";
  EXPECT_NE(log.find(" -1  "), std::string::npos) << "empty cells print as -1";
  EXPECT_FALSE(Exists("SendRelay.txt"));
  Play();
  const std::string twice = Text("QWKeeper_Log.txt");
  // Exact doubling also requires that an entry's length does not vary between two equal results.
  EXPECT_EQ(twice.size(), 2 * log.size()) << "a second result appends a whole entry";
}

TEST_F(QWKeeperTracesTest, LevelZeroWritesNothingAndLevelOneTracesTheRelay) {
  Play();
  EXPECT_FALSE(Exists("QWKeeper_Log.txt"));
  EXPECT_FALSE(Exists("SendRelay.txt"));
  AccountLevel = 1;
  game_->SendRelayUnified(33, -1, -1, -1, -1, -1, -1);
  EXPECT_TRUE(Exists("SendRelay.txt"));
  EXPECT_NE(Text("SendRelay.txt").find(": 33\r\n"), std::string::npos);
}

TEST_F(QWKeeperTracesTest, AGameStartRemovesTheBoardLogAndAMissingFolderSkipsTheTraces) {
  AccountLevel = 1;
  Play();
  ASSERT_TRUE(Exists("QWKeeper_Log.txt"));
  game_->StartGame(false, 1, kOpponent);
  EXPECT_FALSE(Exists("QWKeeper_Log.txt"));
  // With the level still 1, only the missing folder can keep LogBoards from writing.
  std::filesystem::remove_all("data");
  LogBoards(game_->SavedA, game_->SavedA, game_->BoardA);
  EXPECT_FALSE(std::filesystem::exists("data")) << "no folder is made for a trace";
}

}  // namespace
}  // namespace vaelmoor::test
