#pragma once

#include <cstring>

#include "core/launch_forms.h"
#include "field/field_own_state_port.h"
#include "field_test_support.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/shared_lookups.h"
#include "support/field_own_player_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/inventory_port_fake.h"

namespace vaelmoor::test {

// The checked senders on a link in the field; what went out is read back up to a marker.
class FieldCheckedSenderTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetFieldOwnStatePort(&own_);
    LoginKind.clear();
    ResetGameDataState();
    SetItemRequestFlag(0);
    ConnectTo(server_);
    SendSerial = 5;
  }
  void TearDown() override {
    SetFieldOwnStatePort(nullptr);
    LoginKind.clear();
    ResetGameDataState();
    SetItemRequestFlag(0);
    ClearTestClock();
    FieldTest::TearDown();
  }
  // Sends the header-only marker 947 and returns the messages sent before it.
  std::vector<std::vector<uint8_t>> SentBeforeMarker() { return test::SentBeforeMarker(server_); }
  static std::vector<uint32_t> Types(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<uint32_t> types;
    for (const auto& m : messages) types.push_back(m.size() >= 12 ? GetLe16(m.data() + 2) : 0);
    return types;
  }
  // The newest notice line as (text, r, g, b); empty text when there is none.
  struct Line {
    std::u16string text;
    int32_t r, g, b;
  };
  static Line NewestLine() {
    const int32_t n = MainNoticeLines.count;
    if (n == 0) return {u"", 0, 0, 0};
    return {MainNoticeLines.texts[n - 1], MainNoticeLines.red[n - 1], MainNoticeLines.green[n - 1],
            MainNoticeLines.blue[n - 1]};
  }
  static std::vector<uint8_t> MapMove(uint16_t theme, uint16_t stage) {
    std::vector<uint8_t> m(28);
    WriteFieldMsgHeader(m.data(), 133, 28, 0);
    PutLe16(m.data() + 12, theme);
    PutLe16(m.data() + 14, stage);
    return m;
  }

  StringTableFixture texts_{{1146370, 1020037, 1061078, 1061079, 1100038, 1010139, 1073013, 1073014,
                             1074484, 1065207, 1020043, 1022063}};
  FieldOwnStatePortFake own_;
  FieldOwnPlayerPortFake player_;
  InventoryPortFake inventory_;
  LoopbackServer server_;
};

}  // namespace vaelmoor::test
