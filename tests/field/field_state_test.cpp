#include "field/field_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "field/character_messages.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/stage_messages.h"
#include "field/world_messages.h"
#include "net/field_msg_header.h"
#include "net/net_state.h"
#include "support/reset_cases.h"

namespace vaelmoor {
namespace {

bool HoldsTheTemplate758(const Window758State& w) {
  return GetLe16(w.message.data()) == kFieldMsgMarker && GetLe16(w.message.data() + 2) == 758 &&
         GetLe16(w.message.data() + 4) == 40 && w.message.MissionDone(0) == 0 &&
         w.NoticeState == 0 && w.NoticeDelay == 0;
}

// Values of every kind the folder keeps: plain numbers (two starting at -1 and 1), atomics, a
// text, arrays, small structs, the notice lines, a record buffer, a character array, the window
// of message 758 with its template, the relay port from the settings and the network folder's
// serial that the field protocol numbers with.
std::vector<test::ResetCase> FieldValues() {
  return {
      {"MyCharacterId", [] { MyCharacterId = 7; }, [] { return MyCharacterId == -1; }},
      {"CurrentInventoryPocket", [] { CurrentInventoryPocket = 4; },
       [] { return CurrentInventoryPocket == 1; }},
      {"Theme77StatusQ", [] { Theme77StatusQ = 3; }, [] { return Theme77StatusQ == 0; }},
      {"SendSerialStep", [] { SendSerialStep = 13; }, [] { return SendSerialStep.load() == 0; }},
      {"TcpSend_MaxSize", [] { TcpSend_MaxSize = 4096; },
       [] { return TcpSend_MaxSize.load() == 0; }},
      {"OwnPublicIpText", [] { OwnPublicIpText = "203.0.113.9"; },
       [] { return OwnPublicIpText.empty(); }},
      {"ValueTable909", [] { ValueTable909[19] = 5; },
       [] { return ValueTable909 == std::array<int32_t, 20>{}; }},
      {"PendingItemConfirm",
       [] {
         PendingItemConfirm = {4, 12};
       },
       [] { return PendingItemConfirm.kind == -1 && PendingItemConfirm.slot == -1; }},
      {"TopNoticeLines",
       [] {
         TopNoticeLines.texts[0][0] = u'x';
         TopNoticeLines.count = 1;
       },
       [] { return TopNoticeLines.texts[0][0] == 0 && TopNoticeLines.count == 0; }},
      {"InspectRecord", [] { InspectRecord.assign(30820, 1); },
       [] { return InspectRecord.empty(); }},
      {"Text1043", [] { std::memcpy(Text1043, "abc", 4); }, [] { return Text1043[0] == 0; }},
      {"Window758",
       [] {
         std::memset(Window758.message.data(), 1, FieldMsg758::kSize);
         Window758.NoticeState = 3;
       },
       [] { return HoldsTheTemplate758(Window758); }},
      {"ViewingOtherPlayer", [] { ViewingOtherPlayer = 1; },
       [] { return ViewingOtherPlayer == 0; }},
      {"UdpPort", [] { UdpPort = 8123; },
       [] { return UdpPort == GetFieldSettings().udp_first_port; }},
      {"SendSerial", [] { SendSerial = 500; },
       [] { return SendSerial.load() == kFirstSendSerial; }},
  };
}

class FieldStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetFieldSettings();
    ResetNetState();
    ResetFieldState();
  }
  void TearDown() override {
    SetFieldSettings(saved_);
    ResetFieldState();
  }
  FieldSettings saved_;
};

TEST_F(FieldStateTest, TheResetPutsEveryKindOfValueBackToItsInitialValue) {
  test::ExpectResetPutsBack(FieldValues(), "ResetFieldState", ResetFieldState);
}

TEST_F(FieldStateTest, TheRelayPortStartsAgainAtTheConfiguredFirstPort) {
  FieldSettings settings = GetFieldSettings();
  settings.udp_first_port = 9100;
  SetFieldSettings(settings);
  UdpPort = 9105;
  ResetFieldState();
  EXPECT_EQ(UdpPort, 9100);
}

}  // namespace
}  // namespace vaelmoor
