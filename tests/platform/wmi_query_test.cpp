#include "platform/wmi_query.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/log_sink.h"
#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

class WmiQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformState();
    SetPlatformLogSink([this](std::string_view line) { logged_.emplace_back(line); });
  }
  void TearDown() override {
    SetPlatformLogSink(nullptr);
    ResetPlatformState();
  }
  std::vector<std::string> logged_;
};

// No instrumentation on Linux: nothing connects, a query empties the caller's rows and answers
// no result, and only the first call of the process says why.
TEST_F(WmiQueryTest, EveryQueryAnswersNoResultAndTheFirstLogsOnce) {
  WmiQuery wmi;
  EXPECT_FALSE(wmi.Connect(nullptr, nullptr, nullptr));
  EXPECT_FALSE(wmi.Connected());
  std::vector<WmiQuery::Row> rows(2);
  EXPECT_FALSE(wmi.Query(u"Win32_VideoController", rows));
  EXPECT_TRUE(rows.empty());
  WmiQuery second;
  EXPECT_FALSE(second.Query(u"Win32_Processor", rows));
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_EQ(logged_[0], "WMI: not available on Linux; queries answer no result");
}

}  // namespace
}  // namespace vaelmoor
