#pragma once

#include <cstdint>

namespace vaelmoor {

// Where the local player's action reports and its field requests go. The default sends through
// the process-wide UDP client (peers and relay) and the field server link, which drop what they
// cannot send; a test installs a recorder on one object. Main thread.
class PlayerReportSink {
 public:
  virtual ~PlayerReportSink() = default;
  // To every peer of the own field (CUdpClient::Broadcast).
  virtual void Broadcast(const uint8_t* message, int32_t length) = 0;
  // To the UDP relay (CUdpClient::SendToRelay).
  virtual void SendToRelay(const uint8_t* message, int32_t length) = 0;
  // To the field server (CFieldServer::SendPacket; the death report 71 CFieldServer::SendMsg71,
  // the map move 133 CFieldServer::SendMapMove).
  virtual void SendToField(const uint8_t* message, int32_t length) = 0;
};

class UdpPlayerReportSink final : public PlayerReportSink {
 public:
  void Broadcast(const uint8_t* message, int32_t length) override;
  void SendToRelay(const uint8_t* message, int32_t length) override;
  void SendToField(const uint8_t* message, int32_t length) override;
};

// The one default sink every local player starts with.
PlayerReportSink& DefaultPlayerReportSink();

}  // namespace vaelmoor
