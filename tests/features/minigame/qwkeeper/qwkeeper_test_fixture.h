#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../../../ui/ui_case_fixture.h"
#include "core/code_page_fonts.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "field/field_state.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"

namespace vaelmoor::test {

// A fresh QWKeeper game (the one global object) with a field link whose sent messages the test
// reads; the own character is 100, the opponent 200.
class QWKeeperTest : public UiCaseTest {
 protected:
  static constexpr int32_t kOwn = 100;
  static constexpr int32_t kOpponent = 200;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    MyCharacterId = kOwn;
    ClientCodePage = 949;
    game_ = &CreateQWKeeperGame();
  }
  void TearDown() override {
    DestroyQWKeeperGame();
    ClientCodePage = 0;
    UiCaseTest::TearDown();
  }

  // The texts of list box `id` in window `w`, oldest first.
  static std::vector<std::u16string> Lines(const CGUIDialog& w, uint32_t id) {
    std::vector<std::u16string> out;
    const auto* list = static_cast<CGUIListBox*>(w.GetControl(id, kGuiListBox));
    for (int32_t i = 0; list != nullptr && i < list->GetItemCount(); ++i)
      out.emplace_back(list->GetItem(i)->text);
    return out;
  }
  // A relay message of `type` and `size` from `sender`, 0xFF in every other body byte.
  static std::vector<uint8_t> Relay(uint16_t type, size_t size, int32_t sender) {
    std::vector<uint8_t> m(size, 0xFF);
    WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(size), 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(sender));
    return m;
  }
  static std::vector<uint8_t> State(int32_t sender, uint8_t code) {
    auto m = Relay(560, 20, sender);
    m[16] = code;
    return m;
  }
  static std::vector<uint8_t> Change(int32_t sender, uint8_t code, std::array<int8_t, 4> cells,
                                     uint8_t unitA, uint8_t unitB) {
    auto m = Relay(562, 24, sender);
    m[16] = code;
    std::memcpy(m.data() + 17, cells.data(), 4);
    m[21] = unitA;
    m[22] = unitB;
    return m;
  }
  static std::vector<uint8_t> Field(uint16_t type, size_t size) {
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(size), 0);
    return m;
  }
  static std::vector<uint8_t> Confirm(uint8_t code) {
    auto m = Field(565, 16);
    m[12] = code;
    return m;
  }

  // Cell (x, y) of the visible board.
  static uint8_t& CellOf(uint8_t* board, int32_t x, int32_t y) { return board[(y + 8) * 8 + x]; }

  // The type and first body byte of each field message sent since the last call.
  std::vector<std::pair<uint16_t, uint8_t>> SentCodes() {
    std::vector<std::pair<uint16_t, uint8_t>> out;
    for (const auto& m : Sent()) out.emplace_back(Type(m), m.size() > 12 ? m[12] : uint8_t{0});
    return out;
  }

  QWKeeperGame* game_ = nullptr;
};

}  // namespace vaelmoor::test
