#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chapter_machine.h"
#include "gui/system_message.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "support/char_select_port_fake.h"
#include "support/monitor_log_recorder.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {

// Watches what the network layer shows and logs; the string table's texts read "T<id>" so a test
// can tell which text was chosen. Puts the popup record back afterwards.
class NetHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNetState();
    ChapterIndex = 0;
    ChapterPhase = 0;
    ResetSystemMessageState();
    SetCharSelectPort(&char_select_);
  }
  void TearDown() override {
    ResetSystemMessageState();
    SetCharSelectPort(nullptr);
  }

  static std::u16string U(std::string_view s) { return std::u16string(s.begin(), s.end()); }
  bool Logged(std::string_view line) const { return log_.Logged(line); }

  // The texts the network layer's notices read, as "T<id>".
  StringTableFixture strings_{{100032,  100301,  100305,  1022043, 1022046,  1022068,
                               1051053, 1075010, 1150002, 1150027, 1150053,  1150056,
                               1150063, 1150064, 1150066, 1150068, 1150070,  1150075,
                               1150100, 1150118, 1150119, 1151001, 10000106, 10000107}};
  CharSelectPortFake char_select_;
  MonitorLogRecorder log_;

  // The popups the network layer asked for, oldest first.
  static std::vector<SystemMessageRecord> Messages() { return RecentSystemMessages(); }
};

}  // namespace vaelmoor::test
