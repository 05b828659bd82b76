/*
 * Handles the server's answer to field entry and the notices about peers leaving, becoming ready
 * and giving their port. OnFieldEntry stores the session values from message 20, runs its checks,
 * then sends message 24 and marks the link as in the field. A failed check ends it early, but the
 * globals already written stay written. The peer handlers change a slot only after IsPeerIndex
 * accepts the index.
 */
#include <algorithm>
#include <cstring>

#include "core/launch_forms.h"
#include "field/field_entry_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/main_window_close_port.h"
#include "field/party_port.h"
#include "field/peer_slots.h"
#include "field/udp_client.h"
#include "gui/system_message_ids.h"
#include "net/login_state.h"
#include "net/my_tcp.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/log_sink.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

// Launch text starts at byte 12 of the reply, so its 256 bytes end just where the name begins, at
// 268.
constexpr size_t kLaunchTextBytes = 256;

// Cuts text to the capacity and writes no terminator; bytes past a shorter text keep their earlier
// value.
void PutText(uint8_t* out, size_t capacity, const std::string& text) {
  std::memcpy(out, text.data(), text.size() < capacity ? text.size() : capacity);
}

}  // namespace

void OnFieldEntry(CFieldServer& link, const uint8_t* message, size_t available, bool& run_end) {
  if (!LongEnough(20, available, FieldMsg20::kBytes)) return;
  FieldEntryPort& entry_port = GetFieldEntryPort();
  // A plain copy of the message's 40 bytes, whatever its size word says.
  FieldMsg20 entry;
  std::memcpy(entry.data(), message, FieldMsg20::kBytes);

  MyCharacterId = static_cast<int32_t>(entry.CharacterIndex());
  ServerBuildNumber = entry.BuildNumber();
  UdpRelayPort = entry.RelayPort();
  const uint32_t serial = entry.StartingSerial();
  SendSerial = serial;
  const uint32_t modulus = GetFieldSettings().serial_step_modulus;
  // A modulus of zero gives step 0 instead of a division by zero. Serial 1000 with modulus 7 would
  // give step 6.
  SendSerialStep = modulus == 0 ? 0u : serial % modulus;
  FieldCipher().SetKeyA(entry.KeyHalfAFirst(), entry.KeyHalfASecond());
  OwnPublicIpText = FormatA("%d.%d.%d.%d", entry.OwnAddress(0), entry.OwnAddress(1),
                            entry.OwnAddress(2), entry.OwnAddress(3));

  if (ServerBuildNumber != entry_port.ClientBuildNumber()) {
    NetShowMessage(FormatW(NetString(1150002), -1000), kQuitNoticeKind);
    return;
  }
  if (LoginAccountId.empty() || entry_port.MyCharacterName().empty()) return;
  GetUdpClient().OpenSocket();
  const int32_t selected = entry_port.SelectedCharacterIndex();
  // The unsigned cast catches negatives too: -1 becomes 4294967295, so only 0 to 12 pass. This is
  // the one exit that also cancels the common end.
  if (static_cast<uint32_t>(selected) > 12u) {
    run_end = false;
    return;
  }
  if (LaunchLineRefresh.load() != 0 && ParseLaunchParameters(LaunchLine) < 0) {
    NetShowMessage(NetString(1150063), kQuitNoticeKind);
    return;
  }
  SleepMs(150);
  PlatformLog(FormatA("Sleep = %d \n", 150));

  FieldMsg24 reply;
  reply.Init();
  // A longer line stops the entry here: no reply is sent and the link is not marked.
  if (LaunchLine.size() > kLaunchTextBytes) return;
  PutText(reply.data() + 12, kLaunchTextBytes, LaunchLine);
  const SelectedCharacterEntry selected_entry = entry_port.SelectedCharacter();
  PutText(reply.data() + 268, 19, selected_entry.name);
  reply.SetEntryByte(selected_entry.byte_108);
  std::memcpy(reply.data() + 289, LocalAddressBytes.data(), 4);
  const bool recent_system = link.CheckWindowsVersion(6, 3) || link.CheckWindowsVersion(6, 2);
  reply.SetRecentSystem(recent_system ? 1 : 0);
  PutText(reply.data() + 303, 127, entry_port.LoginReplyText());
  const int32_t level = AccountLevel.load();
  if ((level == 1 || level == 2) && entry_port.StealthMode()) reply.SetStealthMode(1);
  link.SendMsg24(reply.data());
  link.SetInField(true);
}

void OnCharacterLeftServer(const uint8_t* message, size_t available) {
  if (!LongEnough(19, available, 16)) return;
  FieldMsg19 left;
  std::memcpy(left.data(), message, std::min(available, FieldMsg19::kBytes));
  const auto index = static_cast<int32_t>(left.CharacterIndex());
  if (index == MyCharacterId) {
    GetMainWindowClosePort().CloseMainWindow();
    return;
  }
  if (IsPeerIndex(index)) {
    CUserData& slot = PeerSlots()[index];
    // Cleared for a peer on any map; the stage is told only if the peer shared the current theme
    // and stage.
    slot.live = 0;
    if (slot.theme == CurrentTheme() && slot.stage == CurrentStage())
      GetFieldStagePort().OnCharacterLeft(index);
  }
  // Recounting, rather than subtracting one, keeps a repeated notice from lowering the count
  // twice.
  LivePeerCount = CountLivePeers();
}

void OnPeerReady(const uint8_t* message, size_t available) {
  if (!LongEnough(32, available, 16)) return;
  // The index fills bytes 12 to 15, hence the minimum of 16.
  const auto index = static_cast<int32_t>(GetLe32(message + 12));
  if (IsPeerIndex(index)) PeerSlots()[index].ready = 1;
}

void OnPeerPort(const uint8_t* message, size_t available) {
  if (!LongEnough(37, available, 18)) return;
  FieldMsg37 peer;
  std::memcpy(peer.data(), message, std::min(available, FieldMsg37::kBytes));
  const auto index = static_cast<int32_t>(peer.CharacterIndex());
  if (!IsPeerIndex(index)) return;
  // The port bytes arrive in network order and are kept as they are.
  const uint16_t port_network = peer.UdpPortNetworkOrder();
  CUserData& slot = PeerSlots()[index];
  // Only the port changes in both addresses.
  slot.address.port_network = port_network;
  slot.given_address.port_network = port_network;
}

}  // namespace vaelmoor
