/*
 * Drives the field request port against a loopback server, first from a button press and then by
 * direct calls. The sender behind the port wraps each accepted request, and the fixture opens the
 * wrapper to compare the message inside. SendSerial gates it all: at 1 nothing is sent, so both
 * tests raise it.
 */
#include "field/field_request_sender.h"

#include "field/field_msg_builders.h"
#include "field/field_wiring.h"
#include "field_test_support.h"
#include "gui/button_actions.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "net/field_connect_port.h"
#include "support/feature_window_port_fake.h"

namespace vaelmoor::test {
namespace {

class FieldRequestTest : public FieldTest {
 protected:
  void TearDown() override {
    // The second test leaves the port pointing at a sender on its own stack, already destroyed
    // here, so the pointer must be cleared.
    SetFieldRequestPort(nullptr);
    SetFieldConnectPort(nullptr);
    FieldTest::TearDown();
  }
  // Waits for `count` bytes at the server and opens the one client wrapper they hold.
  std::vector<uint8_t> ReceivedMessage(size_t count) {
    if (!server_.WaitReceived(count)) return {};
    const auto wire = server_.received();
    return OpenClientWrapper(wire.data(), wire.size());
  }

  LoopbackServer server_;
};

TEST_F(FieldRequestTest, TheWarButtonsRequestReachesTheFieldServerThroughTheCheckedEntry) {
  InstallField();
  ASSERT_NE(dynamic_cast<FieldRequestSender*>(&GetFieldRequestPort()), nullptr);
  ConnectTo(server_);
  SendSerial = 300;

  // In the war, with the first window hidden, the button asks for it.
  CGUIDialog first;
  CGUIDialog second;
  first.visible = 0;
  second.visible = 1;
  FeatureWindowPortFake features;
  features.warState = 1;
  features.firstWarWindow = &first;
  features.secondWarWindow = &second;
  CGUIDialog bar;
  CGUIButton button(&bar);
  button.id = 71019;
  ASSERT_TRUE(ButtonPressAction(button));

  // Little-endian header: marker 0x0105, type 0x0317 (791), size 16, then their sum 261 + 791 + 16
  // = 1068 (0x042C) as the check word. The value 1 follows at offset 12.
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x17, 0x03, 0x10, 0x00, 0x2C, 0x04,
                                         0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  const auto wire = server_.WaitReceived(12) ? server_.received() : std::vector<uint8_t>{};
  ASSERT_GE(wire.size(), 12u);
  EXPECT_EQ(GetLe32(wire.data() + 8), 300u);  // the send path numbers the wrapper
  EXPECT_EQ(ReceivedMessage(12u + GetLe16(wire.data() + 4)), expected);
}

TEST_F(FieldRequestTest, NothingLeavesBeforeTheFieldIsEnteredAndBadLengthsAreRefused) {
  FieldRequestSender sender;
  SetFieldRequestPort(&sender);
  ConnectTo(server_);
  const FieldMsg791 message = BuildFieldMsg791(0);
  GetFieldRequestPort().SendFieldMessage(message.data(), FieldMsg791::kSize);  // serial 1
  // With the gate open at 40, only the length and null checks can stop the next calls; 11 is one
  // byte short of a header.
  SendSerial = 40;
  GetFieldRequestPort().SendFieldMessage(message.data(), 11);
  GetFieldRequestPort().SendFieldMessage(nullptr, FieldMsg791::kSize);
  GetFieldRequestPort().SendFieldMessage(message.data(), kFieldPacketLimit + 1);
  SleepMs(50);
  EXPECT_TRUE(server_.received().empty());
  EXPECT_EQ(SendSerial.load(), 40u);
}

}  // namespace
}  // namespace vaelmoor::test
