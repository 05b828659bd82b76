/*
 * Keeps the peer slots in step with who is on the map: the player list fills a slot for each
 * listed character, and a departure resets one. Both handlers tell the stage about a character
 * before they touch its peer slot. The list's count is cut to the entries that really arrived
 * before one is read. When the character who left is the board-game opponent, the game is ended
 * and the server gets a reply.
 */
#include <cstring>
#include <memory>
#include <string>

#include "core/code_page_fonts.h"
#include "field/character_list_entry.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "field/omok_game_port.h"
#include "field/peer_slots.h"
#include "field/stage_messages_port.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPlayerListMax = 200;
// The count is the 32-bit word at 12, so the entries start right behind it.
constexpr size_t kPlayerListFirst = 16;
constexpr size_t kEntryNameAt = 4;
constexpr size_t kEntryNameBytes = 164;  // up to the public address at 168

std::string DottedAddress(const uint8_t* octets) {
  return FormatA("%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
}

// A name field taken up to its terminator or its end, whichever comes first.
std::u16string BoundedName(const uint8_t* field, size_t capacity) {
  const auto* text = reinterpret_cast<const char*>(field);
  // The search stops at capacity, so a field filled to its last byte without a terminator is still
  // read within its bounds.
  const void* end = std::memchr(text, 0, capacity);
  const size_t length =
      end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - text) : capacity;
  return MultiByteToWide(ClientCodePage, std::string_view(text, length));
}

}  // namespace

// Message 68: the players of the own map, at most 200 entries; unused entries keep the index
// -1 of the record's defaults and are skipped.
void OnPlayerList(const uint8_t* message, size_t available) {
  FieldStagePort& stage = GetFieldStagePort();
  const int32_t warp_theme = stage.WarpTheme();
  const int32_t warp_stage = stage.WarpStage();
  // Lists for theme 1 stage 90 and for all of theme 77 are ignored, so no peer slot is set from
  // them.
  if ((warp_theme == 1 && warp_stage == 90) || warp_theme == 77) return;
  auto record = std::make_unique<FieldMsg68>();
  record->Init();
  const size_t received = record->CopyReceived(message, available);
  if (received < kPlayerListFirst) return;
  // A zero or negative count passes both limits below and leaves the loop with nothing to do.
  int32_t count = record->I32(12);
  if (count > kPlayerListMax) count = kPlayerListMax;
  // No entry past the bytes that arrived.
  const auto whole =
      static_cast<int32_t>((received - kPlayerListFirst) / CharacterListEntry::kBytes);
  if (count > whole) count = whole;
  const bool tutorial =
      (warp_theme == 1 && warp_stage == 96) || (warp_theme == 64 && warp_stage == 91);
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* entry =
        record->data() + kPlayerListFirst + static_cast<size_t>(i) * CharacterListEntry::kBytes;
    const CharacterListEntry listed = CharacterListEntry::From(entry);
    const auto index = static_cast<int32_t>(listed.characterId);
    if (index < 0) continue;
    stage.OnCharacterListEntry(entry);
    const std::u16string name = BoundedName(entry + kEntryNameAt, kEntryNameBytes);
    SetPeerSlot(index, DottedAddress(listed.publicAddress), DottedAddress(listed.localAddress),
                name, name, listed.peerPort, warp_theme, warp_stage);
    if (tutorial && stage.TutorialGuideExists()) stage.AddTutorialPlayer(index);
  }
}

// Message 31: another character left the map; a board-game partner ends the game.
void OnCharacterLeftMap(CFieldServer& link, const uint8_t* message, size_t available) {
  // 16 bytes cover the header and the index at 12, the furthest this handler reads.
  if (message == nullptr || !LongEnough(31, available, 16)) return;
  const auto index = static_cast<int32_t>(GetLe32(message + 12));
  if (index == MyCharacterId) return;
  GetStageMessagesPort().OnStageMessage(31, LocalFieldRecord(31, 16, message, available).data(),
                                        16);
  GetFieldStagePort().OnCharacterLeft(index);
  ResetPeerSlot(index);
  // A negative index never counts as the opponent, even if QWKeeperOpponent returns the same
  // negative number.
  if (index < 0 || index != GetKeeperGamePort().QWKeeperOpponent()) return;
  GetOmokGamePort().EndWithPartnerGone();
  const FieldMsg396 reply = BuildFieldMsg396(static_cast<uint32_t>(MyCharacterId), -1, 446);
  link.SendPacket(reply.data(), FieldMsg396::kSize);
}

}  // namespace vaelmoor
