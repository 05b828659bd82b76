#include "core/debug_monitor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

std::string ReadLog() {
  std::ifstream in("Vael.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DebugMonitorTest : public test::ScratchDirTest {
 protected:
  DebugMonitorTest() {
    LocalTime start;
    start.hour = 12;
    SetTestClock(5000, start);
    DebugMonitor::ResetPumpClock();
    g_ClientLog.Reset();
  }
  ~DebugMonitorTest() override {
    g_ClientLog.Disable();
    ClearTestClock();
  }
};

TEST_F(DebugMonitorTest, WithoutAMonitorLinesGoToTheLogFileOnly) {
  EXPECT_FALSE(DebugMonitor::Log(nullptr, "narrow %d", 1));
  EXPECT_FALSE(DebugMonitor::LogW(nullptr, u"wide %s", u"two"));
  EXPECT_FALSE(DebugMonitor::SetStatusLine(nullptr, 1, "status"));
  EXPECT_FALSE(DebugMonitor::Pump(nullptr));
  EXPECT_FALSE(DebugMonitor::LogToOwnFile(nullptr, "own"));
  EXPECT_EQ(ReadLog(), "[12:00:00] narrow 1\r\n[12:00:00] wide two\r\n");
}

TEST_F(DebugMonitorTest, WithAMonitorLinesAreListedAndLogged) {
  DebugMonitor monitor;
  ASSERT_TRUE(monitor.Create(127, 1488, 156));
  EXPECT_EQ(monitor.x(), 1488);
  EXPECT_EQ(monitor.y(), 156);
  EXPECT_TRUE(DebugMonitor::Log(&monitor, "Connect to GameServer - %s[%s]", "127.0.0.1", "8000"));
  EXPECT_TRUE(DebugMonitor::LogW(&monitor, u"SetQuest %s", u"End"));
  EXPECT_EQ(monitor.ListLines(), (std::vector<std::u16string>{
                                     u"Connect to GameServer - 127.0.0.1[8000]", u"SetQuest End"}));
  // The list has no window of its own here, so each line is logged once.
  EXPECT_EQ(ReadLog(),
            "[12:00:00] Connect to GameServer - 127.0.0.1[8000]\r\n[12:00:00] SetQuest End\r\n");
}

TEST_F(DebugMonitorTest, AMarkPrefixesTheNextLineWithTheElapsedMilliseconds) {
  DebugMonitor monitor;
  monitor.Create(127, 0, 0);
  const uint32_t mark = DebugMonitor::LogMark(&monitor, "start");
  EXPECT_EQ(mark, TickCount());
  AdvanceTestClock(250);
  DebugMonitor::Log(&monitor, "step");
  DebugMonitor::Log(&monitor, "after");
  EXPECT_EQ(monitor.ListLines(),
            (std::vector<std::u16string>{u"start", u"[  250] step", u"after"}));
}

TEST_F(DebugMonitorTest, StatusLinesOutsideOneToFourteenAreRefused) {
  DebugMonitor monitor;
  EXPECT_FALSE(DebugMonitor::SetStatusLine(&monitor, 0, "zero"));
  EXPECT_FALSE(DebugMonitor::SetStatusLine(&monitor, 15, "fifteen"));
  EXPECT_TRUE(DebugMonitor::SetStatusLine(&monitor, 1, "first %d ms", 12));
  EXPECT_TRUE(DebugMonitor::SetStatusLine(&monitor, 13, "hidden"));
  EXPECT_TRUE(DebugMonitor::SetStatusLine(&monitor, 1, "first again"));
  EXPECT_EQ(monitor.StatusLines(),
            (std::map<int, std::string>{{0, "first again"}, {12, "hidden"}}));

  ASSERT_TRUE(DebugMonitor::Pump(&monitor));
  EXPECT_EQ(monitor.StatusControlText(0), "first again");
  for (int control = 1; control < DebugMonitor::kStatusControlCount; ++control) {
    EXPECT_EQ(monitor.StatusControlText(control), "") << control;
  }
}

TEST_F(DebugMonitorTest, PumpCopiesStatusLinesAtMostEvery100Ms) {
  DebugMonitor monitor;
  DebugMonitor::SetStatusLine(&monitor, 2, "one");
  EXPECT_TRUE(DebugMonitor::Pump(&monitor));
  EXPECT_EQ(monitor.StatusControlText(1), "one");

  DebugMonitor::SetStatusLine(&monitor, 2, "two");
  AdvanceTestClock(99);
  EXPECT_FALSE(DebugMonitor::Pump(&monitor));
  EXPECT_EQ(monitor.StatusControlText(1), "one");
  AdvanceTestClock(1);
  EXPECT_TRUE(DebugMonitor::Pump(&monitor));
  EXPECT_EQ(monitor.StatusControlText(1), "two");
}

TEST_F(DebugMonitorTest, OwnLogReceivesWideLinesWhenGiven) {
  DebugMonitor monitor;
  EXPECT_FALSE(DebugMonitor::LogToOwnFile(&monitor, ">P2P - Send More"));
  auto own = std::make_unique<ClientLog>("own.log");
  own->Reset();
  monitor.SetOwnLog(std::move(own));
  EXPECT_TRUE(DebugMonitor::LogToOwnFile(&monitor, ">P2P - Send Sock Error"));
  std::ifstream in("own.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[12:00:00] >P2P - Send Sock Error\r\n");
  EXPECT_EQ(ReadLog(), "");
}

}  // namespace
}  // namespace vaelmoor
