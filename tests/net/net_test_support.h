#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chapter_machine.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "support/char_select_port_fake.h"
#include "support/monitor_log_recorder.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {

// Records what the network layer shows and logs; the string table's texts read "T<id>" so a test
// can tell which text was chosen. Restores the default hooks afterwards.
class NetHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetNetServices();
    ResetNetState();
    ChapterIndex = 0;
    ChapterPhase = 0;
    auto& s = GetNetServices();
    s.show_system_message = [this](const SystemMessageRequest& r) { messages_.push_back(r); };
    SetCharSelectPort(&char_select_);
  }
  void TearDown() override {
    GetNetServices() = saved_;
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
  std::vector<SystemMessageRequest> messages_;
  MonitorLogRecorder log_;

 private:
  NetServices saved_;
};

}  // namespace vaelmoor::test
