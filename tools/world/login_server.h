#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/packet.h"
#include "platform/socket_tcp.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// One message the server received (or, read back from a record, sent): its payload as framed
// by the client, or a refused frame.
struct ReceivedMessage {
  ReceivedMessage() = default;
  ReceivedMessage(int32_t connection, bool well_framed, std::vector<uint8_t> payload,
                  bool sent = false)
      : connection(connection), well_framed(well_framed), payload(std::move(payload)), sent(sent) {}

  int32_t connection = 0;
  bool well_framed = true;  // false: bad length or end mark (the bytes are what was seen)
  std::vector<uint8_t> payload;
  bool sent = false;  // a record's "out" line: an answer the server sent
  std::string name;   // the message's name, as a record line gives it
};

// A stand-in login (channel) server on 127.0.0.1. It cuts LoginFrames (AA 55, u16 length,
// payload, 55 AA) strictly, records every message in order (in memory and, when a record path
// is given, one line per message in a text file), and answers: a login with success, a
// server-list request with the sample world's list, an agent-list request with the
// character-select and messenger addresses, a server selection with the chosen channel's
// address and port (a channel the list does not hold is refused). A login must name the
// world's account and prove its password; one that does not is refused with kLoginRefused (a
// login without a proof, as the launcher form sends, is the launcher's: only its account is
// checked). The record holds the answers too, and never the password proof.
//
// Threading: one worker thread accepts and serves connections one after another; the public
// calls are safe from any thread. Bounded: the worker ends on Stop() or after `lifetime_ms`.
class LoginTestServer {
 public:
  // `channel_base_port`: where the list and the agent list send the client (channel i on
  // base + i - 1); `field_base_port`: where the selection answer sends it, the field role's
  // channel ports; `messenger_port`: where the agent list sends its messenger link. The sample
  // world's own by default.
  LoginTestServer(uint16_t port, std::filesystem::path record_path, uint32_t lifetime_ms,
                  uint16_t channel_base_port = GetWorldSettings().channel_base_port,
                  uint16_t field_base_port = GetWorldSettings().field_base_port,
                  uint16_t messenger_port = GetWorldSettings().messenger_port);
  ~LoginTestServer();
  LoginTestServer(const LoginTestServer&) = delete;
  LoginTestServer& operator=(const LoginTestServer&) = delete;

  bool ok() const { return listener_ != kInvalidSocket; }
  uint16_t port() const { return port_; }
  void Stop();
  // True once the worker has ended (stopped or its lifetime ran out).
  bool finished() const { return finished_.load(); }

  std::vector<ReceivedMessage> Messages() const;
  // Waits until a message whose first byte is `type` arrived.
  bool WaitForType(uint8_t type, uint32_t timeout_ms) const;

  // The answers, also used by the tests to know what the client should have been given.
  static std::vector<uint8_t> ServerListAnswer(
      uint16_t channel_base_port = GetWorldSettings().channel_base_port);
  static std::vector<uint8_t> LoginAnswer(uint16_t login_number, uint8_t result = 0);
  // The login result of a wrong account or password ("the ID or password is wrong").
  static constexpr uint8_t kLoginRefused = 2;
  // Whether the login names the settings' account (in any case) and, when it carries a proof,
  // proves their password: the proof is the client's check digest, whose replaced positions
  // (the ones that differ from the plain digest and the ones its mask names) hold the
  // scrambled password in order.
  static bool ProvesAccount(const CPacketLogin& login, const WorldSettings& settings);
  static std::vector<uint8_t> AgentListAnswer(
      uint16_t channel_base_port = GetWorldSettings().channel_base_port,
      uint16_t messenger_port = GetWorldSettings().messenger_port);
  static std::vector<uint8_t> SelectServerAnswer(
      uint16_t group_id, uint16_t channel_id,
      uint16_t field_base_port = GetWorldSettings().field_base_port);
  // The result byte of a selection the list does not hold ("cannot be entered now").
  static constexpr uint8_t kSelectRefused = 28;
  // Players on channel i (from 1) of the list.
  static uint32_t ChannelUsers(uint16_t channel_id);

  // One record line: "<time> <in|out> <name> <connection> <ok|bad> <length> <hex payload>",
  // the time as hh:mm:ss.mmm (UTC) and the name one word.
  static std::string RecordLine(const ReceivedMessage& message, const std::string& time);
  static bool ParseRecordLine(const std::string& line, ReceivedMessage& message);
  // The current time as record lines give it.
  static std::string RecordTime();
  // The name of a login message by its type byte ("CPacketLogin"), "BadFrame" for a refused one.
  static std::string LoginMessageName(const ReceivedMessage& message);
  // The payload as the record keeps it: a login's password proof masked with '*'.
  static std::vector<uint8_t> MaskedForRecord(const std::vector<uint8_t>& payload);

 private:
  void Serve();
  void ServeConnection(SocketHandle peer, int32_t connection);
  // Cuts complete frames off the front of `pending`; false when the link must be dropped.
  bool CutFrames(std::vector<uint8_t>& pending, SocketHandle peer, int32_t connection);
  void Record(const ReceivedMessage& message);
  void Answer(SocketHandle peer, int32_t connection, const std::vector<uint8_t>& payload);

  SocketHandle listener_ = kInvalidSocket;
  uint16_t port_ = 0;
  uint32_t lifetime_ms_;
  uint16_t channel_base_port_;
  uint16_t field_base_port_;
  uint16_t messenger_port_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  mutable std::mutex mutex_;
  std::vector<ReceivedMessage> messages_;
  std::ofstream record_;
  std::thread worker_;
};

}  // namespace vaelmoor::world
