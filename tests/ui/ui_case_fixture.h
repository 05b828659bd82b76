#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../field/field_test_support.h"
#include "../resources/text_test_support.h"
#include "../scripting/scripting_fixture.h"
#include "core/chapter_machine.h"
#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/npc_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/state_state.h"
#include "support/loopback_server.h"
#include "support/poll_until.h"
#include "support/test_text_renderer.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"
#include "world/scene_project.h"

namespace vaelmoor::test {

// The cases of the dialog layer over a scripting state (the test gives the script functions),
// an own character state, the toolkit with an 8-pixel font, the cases installed, and a field
// link to a loopback server once a test asks for it.
class UiCaseTest : public ScriptingTest {
 protected:
  UiCaseTest() {
    ResetGuiState();
    ResetUiState();
    ConvenientFunctionSlots = {};
    ResetStateState();
    ResetStageState();
    GetGuiEventTable().Clear();
    InstallUi();
    MainNoticeLines = CNoticeLines{};
    ClearRecentSystemMessages();
    renderer_ = UseTestTextRenderer(text_device_);
  }
  void TearDown() override {
    // A stage a test lent the cases is gone with the test.
    g_pMyStage = nullptr;
    GetFieldServer().Disconnect();
    SendSerial = kFirstSendSerial;
    // A leave the test confirmed asked the shell for a re-login; a later test starts without it.
    ServerMoveRequested = 0;
    ServerMoveStep = 0;
    ServerMoveSelectSent = 0;
    NpcIndex.clear();
    GetGuiEventTable().Clear();
    ResetUiState();
    ConvenientFunctionSlots = {};
    GetGuiServices().textRenderer = nullptr;
    renderer_.reset();
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    ResetGuiState();
    ScriptingTest::TearDown();
  }

  void ConnectField() {
    ASSERT_TRUE(server_.ok());
    GetFieldServer().SetCloseNotice(false);
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetFieldServer().SetInField(true);
    SendSerial = 5;  // nothing goes out while the serial is the first one
  }
  // The field messages sent so far (since the last call), wrappers opened.
  // The field messages sent since the last call: a header-only marker 947 goes out and the
  // messages between the previous marker and this one come back.
  std::vector<std::vector<uint8_t>> Sent() {
    GetFieldServer().SendMsg947();
    ++markers_;
    for (const test::Deadline deadline; !deadline.Passed();) {
      const auto all = SplitClientStream(server_.received());
      std::vector<std::vector<uint8_t>> since;
      size_t markers = 0;
      for (const auto& m : all) {
        if (m.size() == 12 && GetLe16(m.data() + 2) == 947) {
          ++markers;
          if (markers == markers_) return since;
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
  static uint16_t Type(const std::vector<uint8_t>& m) { return GetLe16(m.data() + 2); }

  // A click on a control as the toolkit reports it.
  static void Click(CGUIControl* control) {
    ASSERT_NE(control, nullptr);
    OnGUIEvent(kGuiEventClicked, control->id, control);
  }

  // A clicked reply of the message box: a button of the box with that id, the box shown.
  static CGUIButton* BoxReply(uint32_t id) {
    CGUIButton* b = nullptr;
    SystemMessageDialog.AddButton(id, 10, 10, nullptr, 0, 0, &b);
    SystemMessageDialog.SetVisible(1);
    return b;
  }

  // The newest notice line as (text, r, g, b, lifetime); empty text when none.
  static std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t> NewestNotice() {
    const int32_t n = MainNoticeLines.count;
    if (n == 0) return {u"", 0, 0, 0, 0};
    return {MainNoticeLines.texts[n - 1], MainNoticeLines.red[n - 1], MainNoticeLines.green[n - 1],
            MainNoticeLines.blue[n - 1], MainNoticeLines.life[n - 1]};
  }
  static std::vector<std::u16string> BoxTexts() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }

  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  LoopbackServer server_;
  size_t markers_ = 0;
};

}  // namespace vaelmoor::test
