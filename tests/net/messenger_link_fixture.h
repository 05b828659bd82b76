/*
 * Gives messenger tests a link that is really connected to a loopback server while the game side
 * is replaced by fakes. Incoming messages are built with Msg and handed to the link directly
 * through On, so their effects can be checked as soon as it returns. Outgoing ones do travel
 * through the socket and are read back with Sent. A derived fixture calls this SetUp before its
 * own work and this TearDown after it.
 */
#pragma once

// A connected messenger link whose sending is allowed, with the messenger's ports faked, and
// helpers that read what it sent and what it showed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_ciphers.h"
#include "net/wire_bytes.h"
#include "net_test_support.h"
#include "platform/clock.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/messenger_own_state_port_fake.h"
#include "support/messenger_port_fake.h"
#include "support/messenger_stage_port_fake.h"

namespace vaelmoor::test {

// The id goes into the first two bytes, low byte first, so the length must be at least 2. All
// other bytes are zero, and tests set only the fields they need.
inline std::vector<uint8_t> Msg(uint16_t id, size_t length) {
  std::vector<uint8_t> m(length, 0);
  PutLe16(m.data(), id);
  return m;
}

// Searches from the highest slot down and returns the first line with text, or an empty string if
// no slot has any.
inline std::u16string Line(const CNoticeLines& lines) {
  for (int32_t slot = CNoticeLines::kSlots - 1; slot >= 0; --slot)
    if (const char16_t* t = lines.GetLine(slot); t != nullptr && t[0] != 0) return t;
  return {};
}

inline int Lines(const CNoticeLines& lines) {
  int n = 0;
  for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
    if (const char16_t* t = lines.GetLine(slot); t != nullptr && t[0] != 0) ++n;
  return n;
}

// A connected link whose sending is allowed, with the messenger's ports faked.
class MessengerLinkFixture : public NetHooksTest {
 protected:
  void SetUp() override {
    NetHooksTest::SetUp();
    ResetGuiState();
    SetUpLinkCiphers();
    // The fakes are in place before Connect, so whatever the link calls from then on reaches them.
    SetMessengerPort(&port_);
    SetMessengerOwnStatePort(&own_);
    SetMessengerStagePort(&stage_);
    ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    ASSERT_TRUE(server_.WaitAccepted(1));
    link_.SetSendAllowed(true);
  }
  void TearDown() override {
    // Disconnecting comes first, while the messenger port still points to its fake.
    link_.Disconnect();
    ClearTestClock();
    SetMessengerPort(nullptr);
    ResetNetState();
    ResetGuiState();
    LaunchLine.clear();
    NetHooksTest::TearDown();
  }
  void On(const std::vector<uint8_t>& m) {
    // The real size is passed on, so a test can shorten a message to see how the handler treats
    // missing bytes.
    link_.OnMessage(GetLe16(m.data()), m.data(), static_cast<int32_t>(m.size()));
  }
  // Every message the server got so far, opened; waits for `at_least`.
  std::vector<std::vector<uint8_t>> Sent(size_t at_least = 0) {
    return WaitMessengerFrames(server_, at_least);
  }
  std::vector<std::u16string> Shown() const {
    std::vector<std::u16string> texts;
    for (const auto& m : Messages()) texts.push_back(m.text);
    return texts;
  }

  StringTableFixture table_{
      {1044048, 1044049, 1044050, 1051100, 1051057, 1051035, 1051045, 1051089, 1051098,
       1051036, 1061038, 1051090, 1051096, 1051041, 160200,  1044043, 1044044, 1044045,
       1044046, 1044047, 1061067, 1043024, 1043025, 1043021, 1043023, 1044022, 1045029,
       1050040, 1044019, 100010,  1051172, 1010079, 1043026, 1044052, 1043016, 1043039,
       1043017, 1050916, 1050917, 1050918, 1050919, 1050920, 1050921, 1050952, 1061080,
       1061041, 1061086, 1061095, 1060016, 1060014, 1074249, 1016014, 1016040, 1051121,
       1051107, 1051047, 1051113, 1051048, 1051115, 1051114, 1051123, 1051117, 1051120,
       1051119, 1050980, 1050979, 1050978, 1050957, 1050977, 1050953, 1050954, 1050964},
      {{1051060, "Left %d"},
       {1051200, "Got %s"},
       {1051201, "Caption %d"},
       {1051143, "Siege %d"},
       {1051144, "Raid %d"},
       {1051145, "Field %d"},
       {1043002, "Join %s?"},
       {1044003, "Letter from %s"},
       {1050937, "Move to %s on %d?"},
       {1050946, "for %d days"},
       {1050961, "Asked %s"}},
      "T",
      {{1051201, 2}, {1051143, 3}, {1051144, 3}, {1051145, 4}}};
  MessengerPortFake port_;
  MessengerOwnStatePortFake own_;
  MessengerStagePortFake stage_;
  LoopbackServer server_;
  // Declared last and therefore destroyed first, while the server and the fakes are still alive.
  CMessengerServer link_;
};

}  // namespace vaelmoor::test
