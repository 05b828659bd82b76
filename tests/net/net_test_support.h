#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chapter_machine.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "support/char_select_port_fake.h"

namespace vaelmoor::test {

// Records what the network layer shows and logs; string ids resolve to "T<id>" so a test can
// tell which text was chosen. Restores the default hooks afterwards.
class NetHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetNetServices();
    ResetNetState();
    ChapterIndex = 0;
    ChapterPhase = 0;
    auto& s = GetNetServices();
    s.get_string = [](int32_t id) {
      const std::string t = "T" + std::to_string(id);
      return std::u16string(t.begin(), t.end());
    };
    s.show_system_message = [this](const SystemMessageRequest& r) { messages_.push_back(r); };
    s.log = [this](std::string_view line) { logs_.emplace_back(line); };
    SetCharSelectPort(&char_select_);
  }
  void TearDown() override {
    GetNetServices() = saved_;
    SetCharSelectPort(nullptr);
  }

  static std::u16string U(std::string_view s) { return std::u16string(s.begin(), s.end()); }
  bool Logged(std::string_view line) const {
    for (const auto& l : logs_)
      if (l == line) return true;
    return false;
  }

  CharSelectPortFake char_select_;
  std::vector<SystemMessageRequest> messages_;
  std::vector<std::string> logs_;

 private:
  NetServices saved_;
};

}  // namespace vaelmoor::test
