#include "objects/player_report_sink.h"

#include "field/field_server.h"
#include "field/udp_client.h"

namespace vaelmoor {

void UdpPlayerReportSink::Broadcast(const uint8_t* message, int32_t length) {
  GetUdpClient().Broadcast(message, length);
}

void UdpPlayerReportSink::SendToRelay(const uint8_t* message, int32_t length) {
  GetUdpClient().SendToRelay(message, length);
}

void UdpPlayerReportSink::SendToField(const uint8_t* message, int32_t length) {
  GetFieldServer().SendPacket(message, length);
}

PlayerReportSink& DefaultPlayerReportSink() {
  static UdpPlayerReportSink sink;
  return sink;
}

}  // namespace vaelmoor
