#include "field/periodic_status.h"

#include <fstream>
#include <sstream>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "field_sender_test.h"

namespace vaelmoor::test {
namespace {

class PeriodicStatusTest : public FieldCheckedSenderTest {
 protected:
  void SetUp() override {
    FieldCheckedSenderTest::SetUp();
    saved_chapter_ = ChapterIndex.load();
    ChapterIndex = 5;
    SetTestClock(10000, LocalTime{});
  }
  void TearDown() override {
    ChapterIndex = saved_chapter_;
    AccountLevel = 0;
    FieldCheckedSenderTest::TearDown();
  }
  // The status messages among what was sent.
  std::vector<std::vector<uint8_t>> StatusMessages() {
    std::vector<std::vector<uint8_t>> status;
    for (auto& m : SentBeforeMarker())
      if (GetLe16(m.data() + 2) == 21) status.push_back(std::move(m));
    return status;
  }
  // One status message now: the step after 5000 ms.
  void StepPastPeriod() {
    PeriodicStatusStep();
    AdvanceTestClock(5000);
    PeriodicStatusStep();
  }
  int saved_chapter_ = 0;
};

TEST_F(PeriodicStatusTest, TheStatusGoesOutEveryFiveSecondsOnlyInTheStage) {
  AccountLevel = 3;
  PeriodicStatusStep();  // starts the timer
  AdvanceTestClock(4999);
  PeriodicStatusStep();
  AdvanceTestClock(1);
  PeriodicStatusStep();  // 5000 ms: the first
  AdvanceTestClock(4000);
  PeriodicStatusStep();
  // Outside the stage the timer restarts without a message.
  ChapterIndex = 3;
  AdvanceTestClock(1000);
  PeriodicStatusStep();
  ChapterIndex = 5;
  AdvanceTestClock(4999);
  PeriodicStatusStep();
  FieldReportsPaused = 1;
  AdvanceTestClock(1);
  PeriodicStatusStep();  // paused: none, the timer restarts
  FieldReportsPaused = 0;
  AdvanceTestClock(5000);
  PeriodicStatusStep();  // the second
  const auto status = StatusMessages();
  ASSERT_EQ(status.size(), 2u);
  for (const auto& m : status) {
    ASSERT_EQ(m.size(), 256u);
    EXPECT_EQ(GetLe32(m.data() + 8), 0u);
    EXPECT_EQ(GetLe16(m.data() + 254), 3u);
  }
}

TEST_F(PeriodicStatusTest, TheStatusCodeCombinesThePlayerAndStateTests) {
  struct Case {
    const char* name;
    int32_t theme;
    bool player;
    int32_t counter, status_byte;
    bool holds_item;
    uint8_t state_byte, p77, q77;
    uint32_t code;
  };
  const Case cases[] = {
      {"nothing", 1, true, 0, 0, false, 0, 0, 0, 0},
      {"counter only", 1, true, 1, 0, false, 0, 0, 0, 1},
      {"status byte only", 1, true, 0, 1, false, 0, 0, 0, 2},
      {"both", 1, true, 2, 3, false, 0, 0, 0, 3},
      {"the state's item", 1, false, 0, 0, true, 0, 0, 0, 2},
      {"state byte 2", 1, false, 0, 0, false, 2, 0, 0, 2},
      {"state byte 1", 1, false, 0, 0, false, 1, 0, 0, 0},
      {"no player: its tests fail", 1, false, 5, 5, false, 0, 0, 0, 0},
      {"theme 77 takes its flags", 77, true, 5, 5, true, 2, 1, 0, 1},
      {"theme 77 both flags", 77, false, 0, 0, false, 0, 1, 1, 3},
  };
  std::vector<uint32_t> expected;
  for (const Case& c : cases) {
    map_.theme = c.theme;
    if (c.player) {
      FieldOwnPlayer player;
      player.counter = c.counter;
      player.statusByte = c.status_byte;
      player_.player = player;
    } else {
      player_.player.reset();
    }
    own_.holds_status_item = c.holds_item;
    StatusStateByte = c.state_byte;
    Theme77StatusP = c.p77;
    Theme77StatusQ = c.q77;
    GetFieldServer().SendStatus();
    expected.push_back(c.code);
  }
  const auto status = StatusMessages();
  ASSERT_EQ(status.size(), expected.size());
  for (size_t i = 0; i < status.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(GetLe32(status[i].data() + 12), expected[i]);
    EXPECT_EQ(GetLe32(status[i].data() + 248), cases[i].state_byte);
  }
}

TEST_F(PeriodicStatusTest, EveryTwelveThousandTicksTheItemScanCanClearTheCode) {
  FieldOwnPlayer player;
  player.counter = 1;
  player.statusByte = 1;
  player_.player = player;
  // Pocket 4: every item of the first range confirmed; one of the second range not.
  for (const auto& [slot, id, confirm] : {std::tuple{0, 8950500, 1}, std::tuple{1, 8950599, 1},
                                          std::tuple{2, 8950101, 1}, std::tuple{3, 8950106, 0}}) {
    ItemData item{};
    item.itemId = id;
    item.Locked = static_cast<uint8_t>(confirm);
    inventory_.items[{4, slot}] = item;
  }
  GetFieldServer().SendStatus();  // flag clear: both ranges count as clear
  for (int i = 0; i < 11999; ++i) GetFieldServer().CountStatusTick();
  GetFieldServer().SendStatus();
  GetFieldServer().CountStatusTick();  // the 12000th sets the flag
  GetFieldServer().SendStatus();       // A false, B true
  GetFieldServer().SendStatus();       // the flag was cleared again
  const auto status = StatusMessages();
  ASSERT_EQ(status.size(), 4u);
  EXPECT_EQ(GetLe32(status[0].data() + 12), 3u);
  EXPECT_EQ(GetLe32(status[1].data() + 12), 3u);
  EXPECT_EQ(GetLe32(status[2].data() + 12), 2u);
  EXPECT_EQ(GetLe32(status[3].data() + 12), 3u);
}

TEST_F(PeriodicStatusTest, TheFieldsFollowTheFlagsAndTheBuildNumber) {
  entry_.build = 4321;
  StatusFlagA = 1;
  StatusFlagB = 2;  // only 1 counts
  own_.status_flag = true;
  MyCharacterId = 0;
  FieldOwnPlayer player;
  player.index = 0;
  player_.player = player;
  GetFieldServer().SendStatus();
  StatusFlagA = 0;
  StatusFlagB = 1;
  player_.player->index = 3;
  own_.status_flag = false;
  GetFieldServer().SendStatus();
  const auto status = StatusMessages();
  ASSERT_EQ(status.size(), 2u);
  EXPECT_EQ(GetLe32(status[0].data() + 16), 4321u);
  EXPECT_EQ(status[0][220], 1);
  EXPECT_EQ(GetLe32(status[0].data() + 224), 1u);
  EXPECT_EQ(GetLe32(status[0].data() + 228), 0u);
  EXPECT_EQ(status[0][252], 1);
  EXPECT_EQ(status[1][220], 0);
  EXPECT_EQ(GetLe32(status[1].data() + 224), 0u);
  EXPECT_EQ(GetLe32(status[1].data() + 228), 1u);
  EXPECT_EQ(status[1][252], 0);
}

TEST_F(PeriodicStatusTest, EverySecondStatusAtAnEmptyValueIsPrecededByMessage71) {
  AccountLevel = 1;
  own_.status_value = 0;
  player_.player = FieldOwnPlayer{};
  GetFieldServer().SendStatus();
  EXPECT_TRUE(Boxes().empty());
  const uint32_t serial = SendSerial.load();
  GetFieldServer().SendStatus();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1022063");
  AccountLevel = 3;  // the box is for levels 1 and 2
  GetFieldServer().SendStatus();
  GetFieldServer().SendStatus();
  EXPECT_EQ(Boxes().size(), 1u);
  player_.player.reset();  // without the player no counting
  for (int i = 0; i < 3; ++i) GetFieldServer().SendStatus();
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{21, 71, 21, 21, 71, 21, 21, 21, 21}));
  const auto& notice = sent[1];
  ASSERT_EQ(notice.size(), 12u);
  EXPECT_EQ(GetLe32(notice.data()), 0x00470105u);
  EXPECT_EQ(GetLe32(notice.data() + 4), 0x0158000Cu);
  EXPECT_EQ(GetLe32(notice.data() + 8), serial);
}

TEST_F(PeriodicStatusTest, TheTrafficFileListsTheFourTotalsInOrder) {
  TcpSend_TotalSize = 0;
  TcpRecv_TotalSize = 0;
  GetFieldServer().SendMsg947();  // 12 bytes out at least
  StatusMessages();
  TcpRecv_TotalSize = 777;
  TcpRecv_MaxSize = 500;
  std::filesystem::create_directories("UserData");
  GetFieldServer().WriteTrafficFile();
  std::ifstream in("UserData/TcpPacketTransInfo.txt");
  ASSERT_TRUE(in.good());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "TcpSend_TotalSize : " + std::to_string(TcpSend_TotalSize.load()));
  EXPECT_GE(TcpSend_TotalSize.load(), 24);
  EXPECT_EQ(lines[1], "TcpRecv_TotalSize : 777");
  EXPECT_EQ(lines[2], "TcpSend_MaxSize : " + std::to_string(TcpSend_MaxSize.load()));
  EXPECT_EQ(lines[3], "TcpRecv_MaxSize : 500");
}

}  // namespace
}  // namespace vaelmoor::test
