/*
 * Tests processor count, desktop size and the opening of web pages against shared platform state,
 * which is reset before each test so that changes such as a new desktop size do not carry over.
 */
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

// Each test starts from the process-start state: the random seed 1, the headless desktop.
class SystemInfo : public ::testing::Test {
 protected:
  void SetUp() override { ResetPlatformState(); }
};

TEST_F(SystemInfo, ProcessorsAndDesktopSize) {
  EXPECT_GE(ProcessorCount(), 1u);
  const DesktopSize d = GetDesktopSize();
  EXPECT_EQ(d.width, 1920);
  EXPECT_EQ(d.height, 1080);
  SetDesktopSize(1280, 720);
  EXPECT_EQ(GetDesktopSize().width, 1280);
  EXPECT_EQ(GetDesktopSize().height, 720);
}

TEST_F(SystemInfo, OpenWebPageAcceptsOnlyWebAddresses) {
  // The check below relies on addresses being recorded, so it stops here if not headless.
  ASSERT_TRUE(IsHeadless()) << "tests run headless";
  ClearRecordedWebPages();
  EXPECT_TRUE(OpenWebPage("https://example.invalid/notice?id=1&x=$(reboot)"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(OpenWebPage("HTTP://example.invalid/"));
  for (const char* bad : {"file:///etc/passwd", "--help", "javascript:alert(1)", "/bin/sh",
                          "https://a\nb", "http://", ""})
    EXPECT_FALSE(OpenWebPage(bad)) << bad;
  // Accepted addresses are kept verbatim and in order, shell characters included; refused ones
  // leave no entry.
  EXPECT_EQ(RecordedWebPages(),
            (std::vector<std::string>{"https://example.invalid/notice?id=1&x=$(reboot)",
                                      "HTTP://example.invalid/"}));
}

}  // namespace
}  // namespace vaelmoor
