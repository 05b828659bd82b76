#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/circular_buffer.h"
#include "net/my_tcp.h"
#include "net/packet.h"

namespace vaelmoor {

// Window message of the login link's socket notifications (WM_USER + 1).
inline constexpr uint32_t kChannelServerMessage = 0x0400 + 1;

// One server of the server list.
struct ServerInfo {
  uint16_t first_word = 0;
  uint16_t server_id = 0;
  std::string address;  // at most 19 bytes
  uint32_t port = 0;
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  uint32_t value3 = 0;
  uint32_t value4 = 0;
  uint8_t value5 = 0;
  uint32_t second_word = 0;
};

// One server group and its servers by server id.
struct GroupInfo {
  uint16_t group_id = 0;
  std::array<uint8_t, 258> name{};  // not filled by the list answer
  std::map<int, std::unique_ptr<ServerInfo>> servers;
};

using ServerGroups = std::map<int, std::unique_ptr<GroupInfo>>;

// How a login request is filled (see BuildLoginRequest).
enum class LoginRequestKind {
  kAgain,           // connection thread: kept credentials
  kAgainFromStage,  // the return-to-list button and the stage re-entry
  kAfterLauncher,   // after the launcher authentication answer
};

// The login (channel) link: LoginFrames (AA 55, u16 length, payload, 55 AA) carrying one
// CPacket each, cut from a growing ring. Receive and answers run on the main thread; Connect
// and the senders also on the connection thread, never at the same moment as the main thread.
class CChannelServer : public MyTcp {
 public:
  static constexpr int32_t kRingCapacity = 8192;
  static constexpr int32_t kMaxPayload = 8191;

  CChannelServer();
  ~CChannelServer() override;

  // 1 connected (notifications on), 0 failed (shows "connectFail") or already active.
  int32_t Connect(uint32_t mode, uint32_t ignored, const std::string& address,
                  const std::string& port);
  int32_t Disconnect() { return Close(); }

  // FD_READ of the login link: reads what waits and hands it to OnData. Count or -1.
  int32_t OnReceive();
  // Puts the bytes into the ring and passes every whole frame to OnPacket.
  void OnData(const uint8_t* bytes, int32_t count);
  // Cuts one frame: 1 with the payload (NUL behind it) and its length, else 0. Bytes that
  // cannot start a frame or a channel table are dropped first.
  int32_t ExtractFrame(std::vector<uint8_t>& payload, int32_t& length);
  // Besides its frames the server sends the whole channel table raw, as a field-header message
  // of type 6 (12 + 7,776 bytes). At the ring's head: 1 cut and handed to the character
  // selection, -1 one that is still arriving (nothing else may be cut before it), 0 none.
  int32_t ExtractChannelTable();
  static constexpr uint16_t kChannelTableType = 6;
  static constexpr uint16_t kChannelTableSize = 7788;
  // Handles one answer (login, server list, selection, second password, agent list, launcher).
  void OnPacket(int32_t length, const uint8_t* payload);

  // Serialises, frames and sends one packet; the frame length sent, or 0 when it does not fit.
  int32_t SendPacket(CPacket& packet);
  void SendServerListReq(uint32_t ignored);
  void SendAgentServerListReq(uint32_t server_index);

  const ServerGroups& GetServerGroups() const { return groups_; }
  const std::array<uint8_t, 13>& GetOrderBytes() const { return order_; }
  CCircularBuffer& Ring() { return ring_; }
  const std::string& ConnectedAddress() const { return address_; }
  const std::string& ConnectedPort() const { return port_; }
  int32_t SecondPasswordFailures() const { return second_password_failures_; }

  // Server list: replaces the groups; false (groups unchanged) when the answer ends early.
  bool FillServerList(const uint8_t* bytes, int32_t length);

 private:
  void OnLoginAck(const uint8_t* payload, int32_t length);
  void OnServerAck(const uint8_t* payload, int32_t length);
  void OnSubPasswordAck(const uint8_t* payload, int32_t length);
  void OnAgentServerList(const uint8_t* payload, int32_t length);
  void OnLauncherAck(const uint8_t* payload, int32_t length);
  void CountedLoginFailure(int32_t text_id);
  // Passes every whole frame and channel table held in the ring on.
  void CutFrames();

  ServerGroups groups_;
  std::array<uint8_t, 13> order_{};
  std::string address_;
  std::string port_;
  uint8_t launch_cookie_flag_ = 0;
  uint32_t connect_mode_ = 0;
  CCircularBuffer ring_{kRingCapacity};
  int32_t second_password_failures_ = 0;
  std::unique_ptr<uint8_t[]> scratch_;
};

// The one login link.
CChannelServer& GetChannelServer();

// The login request as the re-login and the launcher path fill it. `password_proof` is the
// kept proof (or the launcher's first text).
CPacketLogin BuildLoginRequest(LoginRequestKind kind, const std::string& password_proof,
                               uint8_t flag);

}  // namespace vaelmoor
