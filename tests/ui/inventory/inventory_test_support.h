#pragma once

// The bag window of the inventory tests: dialog 11000 with its five pocket tabs and grid 11007
// in the toolkit test fixture, the own state installed, the field sends and sounds recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "../../field/field_test_support.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/shop_window_ids.h"
#include "net/field_msg_header.h"
#include "platform/clock.h"
#include "platform/window_messages.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "support/field_request_port_fake.h"
#include "support/loopback_server.h"
#include "support/poll_until.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inven_list_box_adapter.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/pocket_extension_adapter.h"
#include "ui/ui_wiring.h"

namespace vaelmoor::test {

class InventoryTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    ReleaseInventorySprites();
    GetInventorySprites().loaded = true;  // no files: the tests give the sprites they need
    for (const char* file : {"sound/Ui_Effect/UI_itemselect.wav", "sound/Ui_Effect/UI_itemmove.wav",
                             "sound/Ui_Effect/UI_remedyselect.wav"})
      std::ofstream(file, std::ios::binary) << std::string(64, 'x');
    SetInvenListBoxPort(&adapter_);
    SetFieldRequestPort(&sent_);  // the toolkit reset put the null port back
    SetPocketExtensionPort(&extensions_);
    state_->loaded = 1;
    g_pMyInfoState = state_.get();
    SetItemRequestFlag(0);  // a move a test sends leaves it set
    bag_ = &Dialog(kInventoryDialogId, 0, 0, 300, 500);
    for (uint32_t k = 0; k < 5; ++k)
      bag_->AddRadioButton(kInventoryPocket1Tab + k, 5, 0, 0, nullptr, 0, 1, k == 0 ? 1 : 0,
                           nullptr);
    bag_->AddButton(kInventoryExtendButton, 0, 0, nullptr, 0, 1, nullptr);
    ASSERT_TRUE(bag_->AddInvenListBox(kInventoryGrid, 15, 257, 37, 37, 6, 4, &list_));
    list_->scrollBarWidth = 16;
    list_->width = 226;
    list_->scrollBar.SetTrackRange(0, 5);
    bag_->Refresh();
    ActiveDialog = bag_;
  }
  void TearDown() override {
    ActiveDialog = nullptr;
    SetItemRequestFlag(0);
    g_pMyInfoState = nullptr;
    SetPocketExtensionPort(nullptr);
    SetInvenListBoxPort(nullptr);
    ReleaseInventorySprites();
    ResetUiState();
    GuiTest::TearDown();
  }

  void ShowTab(int32_t pocket) {
    for (uint32_t k = 0; k < 5; ++k)
      bag_->GetRadioButton(kInventoryPocket1Tab + k)->checked =
          static_cast<uint8_t>(k + 1 == static_cast<uint32_t>(pocket));
  }
  ItemData& Cell(int32_t pocket, int32_t cell) { return *state_->ItemAt(pocket, cell); }
  void Put(int32_t pocket, int32_t cell, int32_t id, int16_t count = 1) {
    Cell(pocket, cell).itemId = id;
    Cell(pocket, cell).Count = count;
  }
  // The screen point inside a visible cell (scroll position 0).
  std::pair<int32_t, int32_t> PointOf(int32_t cell) const {
    return {list_->itemArea.left + (cell % 6) * 37 + 10,
            list_->itemArea.top + (cell / 6) * 37 + 10};
  }
  bool Press(int32_t cell, uint32_t message = WM_LBUTTONDOWN) {
    const auto [x, y] = PointOf(cell);
    return list_->HandleMouse(message, x, y, 0, MakeLParam(x, y));
  }
  // The body (bytes 12 on) of the one message sent.
  std::vector<uint8_t> OnlyBody(uint16_t type) const {
    EXPECT_EQ(sent_.sent.size(), 1u);
    if (sent_.sent.size() != 1) return {};
    const std::vector<uint8_t>& m = sent_.sent[0];
    EXPECT_EQ(m[2] | (m[3] << 8), type);
    return {m.begin() + 12, m.end()};
  }
  std::vector<int32_t> SoundIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : sound_.Started()) ids.push_back(s.id);
    return ids;
  }
  // A visible dialog 33000 with its prompt, count box and confirm button.
  CGUIDialog& QuantityBox() {
    CGUIDialog& box = Dialog(kCountBoxDialogId, 0, 0, 100, 100);
    box.visible = 0;
    box.AddStatic(kCountBoxPrompt, 0, 0, nullptr, 0, 1, nullptr);
    box.AddIMEEditBox(kCountBoxEntry, nullptr, 4, 32, 0, 0, 50, 20, 1, nullptr);
    box.AddButton(kCountBoxOkButton, 0, 0, nullptr, 0, 1, nullptr);
    return box;
  }
  // The warehouse window with its four tab radios, tab `checked` chosen.
  CGUIDialog& Warehouse(int32_t checked) {
    CGUIDialog& w = Dialog(kStorageDialogId, 400, 0, 200, 400);
    for (uint32_t k = 0; k < 4; ++k)
      w.AddRadioButton(kStorageFirstTab + k, 6, 0, 0, nullptr, 0, 1,
                       static_cast<int32_t>(k) == checked, nullptr);
    return w;
  }

  InvenListBoxAdapter adapter_;
  PocketExtensionAdapter extensions_;
  FieldRequestPortFake sent_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  CGUIDialog* bag_ = nullptr;
  CGUIInvenListBox* list_ = nullptr;
};

// The inventory tests with a field link to a loopback server: what the client sent is read
// back message by message.
class InventoryLinkTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    ASSERT_TRUE(server_.ok());
    GetFieldServer().SetCloseNotice(false);
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetFieldServer().SetInField(true);
    SendSerial = 5;  // nothing goes out while the serial is the first one
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    SendSerial = kFirstSendSerial;
    InventoryTest::TearDown();
  }
  // The field messages sent since the last call: a marker (947) closes each batch.
  std::vector<std::vector<uint8_t>> Sent() {
    GetFieldServer().SendMsg947();
    ++markers_;
    for (const test::Deadline deadline; !deadline.Passed();) {
      std::vector<std::vector<uint8_t>> since;
      size_t markers = 0;
      for (const auto& m : SplitClientStream(server_.received())) {
        if (m.size() == 12 && GetLe16(m.data() + 2) == 947) {
          if (++markers == markers_) return since;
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
  static std::vector<uint16_t> Types(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint16_t> types;
    for (const auto& m : messages) types.push_back(GetLe16(m.data() + 2));
    return types;
  }

  LoopbackServer server_;
  size_t markers_ = 0;
};

}  // namespace vaelmoor::test
