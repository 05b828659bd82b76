#include "objects/player_report_sink.h"

#include "field/field_server.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

void UdpPlayerReportSink::Broadcast(const uint8_t* message, int32_t length) {
  GetUdpClient().Broadcast(message, length);
}

void UdpPlayerReportSink::SendToRelay(const uint8_t* message, int32_t length) {
  GetUdpClient().SendToRelay(message, length);
}

void UdpPlayerReportSink::SendToField(const uint8_t* message, int32_t length) {
  // The death report goes through its checked sender, which may send a pending reset first.
  if (message != nullptr && length == 12 && ReadFieldMsgHeader(message).type == 71) {
    GetFieldServer().SendMsg71(message);
    return;
  }
  // A map move goes through its checked sender, which refuses moves the map rules forbid.
  if (message != nullptr && length == 28 && ReadFieldMsgHeader(message).type == 133) {
    GetFieldServer().SendMapMove(message);
    return;
  }
  GetFieldServer().SendPacket(message, length);
}

PlayerReportSink& DefaultPlayerReportSink() {
  static UdpPlayerReportSink sink;
  return sink;
}

}  // namespace vaelmoor
