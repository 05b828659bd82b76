// The login server's second-password answers, through the installed system dialogs: the
// sixth failed check opens the character-select chapter's dialog with its text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/system_dialogs.h"
#include "charselect/my_char_select.h"
#include "gui/gui_static.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/packet.h"
#include "net/system_dialogs_port.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

class SecondPasswordDialogTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    SetSystemDialogsPort(&dialogs_);
    ResetSystemMessageState();
    GetMyCharSelect().second_password_dialog().SetVisible(0);
    GetMyCharSelect().set_second_password_overlay(false);
  }
  void TearDown() override {
    GetMyCharSelect().second_password_dialog().SetVisible(0);
    GetMyCharSelect().set_second_password_overlay(false);
    SetSystemDialogsPort(nullptr);
    CloseSystemMessage();
    ResetSystemMessageState();
    test::ScratchDirTest::TearDown();
  }
  void Answer(CChannelServer& ch, uint32_t kind, uint32_t result) {
    CPacketSubPasswordAck ack;
    ack.request_kind = kind;
    ack.result = result;
    CPacketStream& s = ack.Write();
    ch.OnPacket(s.GetLength(), s.GetData());
  }
  AppSystemDialogs dialogs_;
};

TEST_F(SecondPasswordDialogTest, TheSixthFailedCheckOpensTheDialogWithItsText) {
  test::StringTableFixture strings({100305, 100312});
  CChannelServer ch;
  CGUIDialog& d = GetMyCharSelect().second_password_dialog();
  for (int i = 0; i < 5; ++i) {
    Answer(ch, 1, 0);
    EXPECT_EQ(d.visible, 0) << i;
  }
  Answer(ch, 1, 0);
  ASSERT_EQ(d.visible, 1);
  EXPECT_TRUE(GetMyCharSelect().second_password_overlay());
  const CGUIStatic* text = d.GetStatic(kSecondPasswordTextId);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text->text), u"T100312");
  EXPECT_EQ(ch.SecondPasswordFailures(), 0);
}

}  // namespace
}  // namespace vaelmoor
