#include "stage/item_use_sends.h"

#include <array>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"

namespace vaelmoor {

// The item-use request (111): pocket at 12, slot at 13.
void SendItemUseRequest(int32_t tab, int32_t slot) {
  const FieldMsg111 m = BuildFieldMsg111(static_cast<uint8_t>(tab), static_cast<uint8_t>(slot));
  GetFieldServer().SendItemUse(m.data());
}

// An item used at the player's position (112): x and y cut to whole numbers, pocket, slot.
void SendItemUseAt(const jObject_MyPlayer* player, int32_t tab, int32_t slot) {
  // Zero but for the header (serial 0) and what is written here.
  auto m = NewUnnumberedFieldMessage<FieldMsg112>();
  if (player != nullptr) {
    m.SetPositionX(static_cast<uint16_t>(static_cast<int32_t>(player->x)))
        .SetPositionY(static_cast<uint16_t>(static_cast<int32_t>(player->y)));
  }
  m.SetPocket(static_cast<uint8_t>(tab)).SetCell(static_cast<uint8_t>(slot));
  GetFieldServer().SendItemAction20(m.data());
}

// The player condition (727) to the peers, then to the relay with the own id as its serial.
void SendPlayerCondition(uint16_t kind) {
  FieldMsg727 m = BuildFieldMsg727(static_cast<uint32_t>(MyCharacterId), kind, 200);
  GetUdpClient().BroadcastMsg727(m.data());
  WriteFieldMsgSerial(m.data(), static_cast<uint32_t>(MyCharacterId));
  GetUdpClient().SendToRelay(m.data(), 36);
}

// The quick-slot assignment (168): row, cell, content, tab, index and the form byte.
void SendQuickSlotAssignment(int32_t row, int32_t cell, int32_t content, int32_t tab, int32_t index,
                             uint8_t form) {
  const FieldMsg168 m =
      BuildFieldMsg168(static_cast<uint16_t>(row), static_cast<uint16_t>(cell), content,
                       static_cast<uint16_t>(tab), static_cast<uint16_t>(index), form);
  GetFieldServer().SendPacket(m.data(), FieldMsg168::kSize);
}

}  // namespace vaelmoor
