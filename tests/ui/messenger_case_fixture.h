#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_static.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/stage_port.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "support/messenger_frames.h"
#include "support/messenger_windows_port_fake.h"
#include "support/poll_until.h"
#include "support/stage_port_fake.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor::test {

// The messenger window's cases over a stage, the messenger window's dialogs built, the field
// link and a messenger link to loopback servers; the requests sent come back by marker.
class MessengerCaseTest : public UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    BuildMessengerDialog();
    BuildBlockNameDialog();
    BuildChangeFeeRatioDialog();
    BuildCreateChatRoomDialog();
    BuildChatRoomDialog();
    stage_port_.stage_loaded = true;
    SetStagePort(&stage_port_);
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  void TearDown() override {
    // The link object lives for the run: its window flags and kept friend list go back too.
    GetMessengerServer().windowRequestDone = 0;
    GetMessengerServer().windowSecondFlag = 0;
    GetMessengerServer().Records().friendList.clear();
    GetMessengerServer().Records().receivedLetterEntries.clear();
    GetMessengerServer().Records().sentLetterEntries.clear();
    GetMessengerServer().Disconnect();
    SetStagePort(nullptr);
    ResetNetState();
    ClientCodePage = saved_code_page_;
    g_pMyStage = nullptr;
    stage_.reset();
    UiCaseTest::TearDown();
  }

  // The messenger requests sent since the last call: a marker request (3102) goes out and the
  // requests before it come back.
  std::vector<std::vector<uint8_t>> Requests() {
    uint8_t marker[2] = {};
    PutLe16(marker, 3102);
    GetMessengerServer().SendMsg<3102>(marker);
    ++messenger_markers_;
    for (const test::Deadline deadline; !deadline.Passed();) {
      const auto all = OpenMessengerFrames(messenger_.received());
      std::vector<std::vector<uint8_t>> since;
      size_t markers = 0;
      for (const auto& m : all) {
        if (GetLe16(m.data()) == 3102) {
          if (++markers == messenger_markers_) return since;
          since.clear();
          continue;
        }
        since.push_back(m);
      }
      SleepMs(5);
    }
    ADD_FAILURE() << "the marker never arrived";
    return {};
  }
  // The text of the newest message box; empty when none was shown.
  static std::u16string LastBox() {
    const auto texts = BoxTexts();
    return texts.empty() ? std::u16string() : texts.back();
  }
  static CGUIDialog& Window() { return GetMessengerDialogs().MessengerDialog; }
  // A click on an id of the window, through a control of that id added for the click.
  static void ClickIn(CGUIDialog& d, uint32_t id) {
    CGUIControl* c = d.GetControlById(id);
    if (c == nullptr) {
      d.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
      c = d.GetControlById(id);
    }
    Click(c);
  }
  // A whisper started from a member's button: the whole name is the target, the chat is on the
  // whisper tab with its whisper flag and only the whisper box checked, the chat line has the
  // focus, and only the caption beside it is cut.
  void ExpectWhisperStartedTo(const std::u16string& name) {
    EXPECT_EQ(stage_->Chat().WhisperTarget, name);
    EXPECT_EQ(stage_->Chat().ChatTab, 3);
    EXPECT_EQ(stage_->Chat().ChatTabFilterPresets[3][3], 1) << "the whisper flag";
    EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
    const auto* caption = dynamic_cast<const CGUIStatic*>(
        GetChatDialogs().Window().GetControlById(kChatTargetCaption));
    ASSERT_NE(caption, nullptr);
    EXPECT_LT(std::u16string(caption->text).size(), name.size()) << "only the caption is cut";
    for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterLastBox; ++id) {
      const auto* box =
          dynamic_cast<const CGUICheckBox*>(GetChatDialogs().FilterBar().GetControlById(id));
      ASSERT_NE(box, nullptr) << id;
      EXPECT_EQ(box->checked != 0, id == kChatFilterWhisperBox) << id;
    }
  }
  std::unique_ptr<MyStage> stage_;
  StagePortFake stage_port_;
  MessengerWindowsPortFake pages_;
  LoopbackServer messenger_;
  size_t messenger_markers_ = 0;
  uint32_t saved_code_page_ = 0;
};

}  // namespace vaelmoor::test
