#pragma once

#include <gtest/gtest.h>
#include <liblzf/lzf.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../support/field_entry_port_fake.h"
#include "../support/field_stage_port_fake.h"
#include "../support/main_window_close_port_fake.h"
#include "../support/map_location_port_fake.h"
#include "../support/message_handler_recorder.h"
#include "../support/monitor_log_recorder.h"
#include "../support/party_port_fake.h"
#include "../support/peer_sync_port_fake.h"
#include "../support/scratch_dir.h"
#include "../support/stage_port_fake.h"
#include "../support/string_table_fixture.h"
#include "field/field_entry_port.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "field/main_window_close_port.h"
#include "field/party_port.h"
#include "field/peer_slots.h"
#include "field/udp_client.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "platform/clock.h"
#include "platform/socket_udp.h"
#include "support/loopback_server.h"

namespace vaelmoor::test {

// A plain field message of `size` bytes with a correct header; the body counts up from 1.
inline std::vector<uint8_t> PlainMessage(uint16_t type, uint16_t size, uint32_t serial = 0) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, serial);
  for (size_t i = 12; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i);
  return m;
}

inline std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The server's wrapper: LZF of one whole message, no cipher, no checksum.
inline std::vector<uint8_t> ServerWrapper(const std::vector<uint8_t>& inner) {
  std::vector<uint8_t> packed(inner.size() + 64);
  const unsigned n = lzf_compress(inner.data(), static_cast<unsigned>(inner.size()), packed.data(),
                                  static_cast<unsigned>(packed.size()));
  std::vector<uint8_t> out(12 + n);
  const auto word0 = static_cast<uint16_t>(inner.size());
  PutLe16(out.data(), word0);
  PutLe16(out.data() + 2, 129);
  PutLe16(out.data() + 4, static_cast<uint16_t>(n));
  PutLe16(out.data() + 6, FieldMsgCheck(word0, 129, static_cast<uint16_t>(n)));
  std::memcpy(out.data() + 12, packed.data(), n);
  return out;
}

// What the client's wrapper carries: opens the sealed body and unpacks it. Empty on failure.
inline std::vector<uint8_t> OpenClientWrapper(const uint8_t* wire, size_t length) {
  if (length < 12 || GetLe16(wire + 2) != 129) return {};
  const uint16_t body = GetLe16(wire + 4);
  if (length < 12u + body) return {};
  std::vector<uint8_t> opened(body);
  const int32_t plain = FieldCipher().Open(body, wire + 12, opened.data());
  if (plain < 0) return {};
  std::vector<uint8_t> out(GetLe16(wire));
  const unsigned n = lzf_decompress(opened.data(), static_cast<unsigned>(plain), out.data(),
                                    static_cast<unsigned>(out.size()));
  if (n != out.size()) return {};
  return out;
}

// The client's stream cut into its messages, wrappers opened; an empty message marks a wrapper
// that did not open, and a cut-off tail ends the list.
inline std::vector<std::vector<uint8_t>> SplitClientStream(const std::vector<uint8_t>& wire) {
  std::vector<std::vector<uint8_t>> messages;
  size_t at = 0;
  while (wire.size() - at >= 12) {
    const uint8_t* m = wire.data() + at;
    const size_t length = GetLe16(m + 2) == 129 ? 12u + GetLe16(m + 4) : GetLe16(m + 4);
    if (length < 12 || wire.size() - at < length) break;
    if (GetLe16(m + 2) == 129)
      messages.push_back(OpenClientWrapper(m, length));
    else
      messages.emplace_back(m, m + length);
    at += length;
  }
  return messages;
}

// A message of `type` and `size` whose u32 fields from byte 12 hold `words`, the rest 0. Words
// that would not fit fail the test instead of being written past the message.
inline std::vector<uint8_t> WordMessage(uint16_t type, uint16_t size,
                                        std::initializer_list<uint32_t> words) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  size_t at = 12;
  for (const uint32_t w : words) {
    if (at + 4 > m.size()) {
      ADD_FAILURE() << "word " << w << " does not fit a message of " << size << " bytes";
      break;
    }
    PutLe32(m.data() + at, w);
    at += 4;
  }
  return m;
}

// Sends the header-only marker 947 on the field link and returns what `server` received
// before it, wrappers opened.
inline std::vector<std::vector<uint8_t>> SentBeforeMarker(LoopbackServer& server) {
  GetFieldServer().SendMsg947();
  for (int i = 0; i < 600; ++i) {
    auto messages = SplitClientStream(server.received());
    if (!messages.empty() && messages.back().size() == 12 &&
        GetLe16(messages.back().data() + 2) == 947) {
      messages.pop_back();
      return messages;
    }
    SleepMs(5);
  }
  ADD_FAILURE() << "the marker never arrived";
  return {};
}

// Resets the field state and hooks, binds the relay to 127.0.0.1, records what the GUI is asked
// to show, and restores the hooks afterwards.
class FieldTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    FieldSettings settings;
    settings.udp_bind_address = "127.0.0.1";
    settings.udp_first_port = 8000;
    settings.serial_step_modulus = 97;
    SetFieldSettings(settings);
    ResetNetState();
    ResetFieldState();
    MainNoticeLines = CNoticeLines{};
    ResetSystemMessageState();
    SetFieldStagePort(&stage_);
    SetPartyPort(&party_);
    SetMainWindowClosePort(&window_);
    SetFieldEntryPort(&entry_);
    SetStagePort(&net_stage_);
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    GetUdpClient().CloseSocket();
    ResetSystemMessageState();
    SetFieldStagePort(nullptr);
    SetPartyPort(nullptr);
    SetMainWindowClosePort(nullptr);
    SetFieldEntryPort(nullptr);
    SetStagePort(nullptr);
  }

  // Connects the process-wide field link to `server`.
  void ConnectTo(LoopbackServer& server) {
    ASSERT_TRUE(server.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server.port()), 1u);
    ASSERT_TRUE(server.WaitAccepted(1));
  }

  // Waits until the field link has `count` bytes waiting, then runs one receive step.
  static bool ReceiveWhenWaiting(CFieldServer& link, int32_t count) {
    for (int i = 0; i < 600; ++i) {
      if (SocketPendingBytes(link.GetSocket()) >= count) {
        link.OnReceive();
        return true;
      }
      SleepMs(5);
    }
    return false;
  }

  // The field's version notice reads its text as a format.
  StringTableFixture strings_{{}, {{1150002, "Version mismatch (%d)"}}};
  FieldStagePortFake stage_;
  MessageHandlerRecorder messages_;
  PeerSyncPortFake syncs_;
  PartyPortFake party_;
  MainWindowClosePortFake window_;
  FieldEntryPortFake entry_;
  StagePortFake net_stage_;
  // The popups the field layer asked for, oldest first.
  static std::vector<SystemMessageRecord> Boxes() { return RecentSystemMessages(); }
  MonitorLogRecorder log_;
  // The texts the screen's notice lines were asked to show, oldest first.
  std::vector<std::u16string> NoticeTexts() const {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < MainNoticeLines.count; ++i) texts.push_back(MainNoticeLines.texts[i]);
    return texts;
  }
  MapLocationPortFake map_;
  // The relay types that reached a handler, and their copies.
  std::vector<uint32_t>& handled_ = messages_.relay_ids;
  std::vector<std::vector<uint8_t>>& records_ = messages_.relay_records;

 private:
};

}  // namespace vaelmoor::test
