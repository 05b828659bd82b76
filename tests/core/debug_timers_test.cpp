#include "core/debug_timers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/client_log.h"
#include "core/debug_monitor.h"
#include "platform/clock.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class DebugTimersTest : public test::ScratchDirTest {
 protected:
  DebugTimersTest() {
    LocalTime start;
    start.hour = 8;
    SetTestClock(1000, start);
    ResetTimerSections();
    DebugMonitor::ResetPumpClock();
  }
  ~DebugTimersTest() override {
    ResetTimerSections();
    g_pDebugMonitor = nullptr;
    ClearTestClock();
  }
};

TEST_F(DebugTimersTest, SectionsKeepTheirLinesAndNestedOnesAreIndented) {
  DebugMonitor monitor;
  g_pDebugMonitor = &monitor;
  {
    CTimer outer("frame");
    EXPECT_EQ(outer.line(), 1);
    AdvanceTestClock(2);
    {
      CTimer inner("update");
      EXPECT_EQ(inner.line(), 2);
      AdvanceTestClock(5);
    }
    AdvanceTestClock(3);
  }
  {
    CTimer again("frame");
    EXPECT_EQ(again.line(), 1);
    AdvanceTestClock(1);
  }
  ASSERT_TRUE(DebugMonitor::Pump(&monitor));
  EXPECT_EQ(monitor.StatusControlText(0), " >>  1 ms] frame -  1000 us");
  EXPECT_EQ(monitor.StatusControlText(1), "  >>  5 ms] update -  5000 us");
}

TEST_F(DebugTimersTest, NestingDeeperThanTwelveKeepsTheDeepestIndent) {
  DebugMonitor monitor;
  g_pDebugMonitor = &monitor;
  std::vector<std::unique_ptr<CTimer>> timers;
  for (int level = 0; level < 14; ++level) {
    timers.push_back(std::make_unique<CTimer>("s" + std::to_string(level)));
  }
  timers.pop_back();  // line 14 at depth 13 after the decrease
  EXPECT_EQ(monitor.StatusLines().at(13).substr(0, 14), std::string(12, ' ') + ">>");
  timers.pop_back();  // line 13 at depth 12
  EXPECT_EQ(monitor.StatusLines().at(12).substr(0, 14), std::string(12, ' ') + ">>");
  timers.pop_back();  // line 12 at depth 11: the last entry of the indentation table
  EXPECT_EQ(monitor.StatusLines().at(11).substr(0, 14), std::string(12, ' ') + ">>");
  timers.pop_back();  // line 11 at depth 10
  EXPECT_EQ(monitor.StatusLines().at(10).substr(0, 13), std::string(11, ' ') + ">>");
  timers.clear();
  // Without a monitor a report goes nowhere.
  g_pDebugMonitor = nullptr;
  { CTimer lone("lone"); }
}

TEST_F(DebugTimersTest, LogTimerWritesItsLinesOnlyWhenEnabled) {
  ClientLog log("timer.log");
  log.Reset();
  { CTLog inert(&log, u"skipped", 0); }
  {
    CTLog timer(&log, u"load", 1);
    AdvanceTestClock(30);
    EXPECT_EQ(timer.Step(u"tables"), 1);
    AdvanceTestClock(10);
  }
  std::ifstream in("timer.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "[08:00:00] load begin\r\n[08:00:00] load wnd\r\n[08:00:00] load tables 30\r\n"
            "[08:00:00]    40msec  - 0 / 0MB load\r\n");
}

}  // namespace
}  // namespace vaelmoor
