#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/gate_dialog_port.h"
#include "gamedata/gate_item_port.h"
#include "gamedata/gate_notice_port.h"
#include "gamedata/gate_own_state_port.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/gate_stage_port.h"
#include "gamedata/item_data.h"
#include "gamedata/shared_lookups.h"
#include "gui/caption_entry_list.h"
#include "gui/system_message_ids.h"

namespace vaelmoor {

class CGUIDialog;

// The gates tell the player why they refuse through GateNoticePort (gate_notice_port.h), with
// texts from the string table.

inline constexpr uint32_t kQuestionNoticeKind = 11037;

// ShowSystemMessage with the string-table text of `text_id` and the given kind.
int32_t ShowTextBox(int32_t text_id, uint32_t kind);
// The box notice (kPlainNoticeKind) and the red notice line (lifetime 1000 or 1600).
void ShowBoxNotice(int32_t text_id);
void ShowRedNotice(int32_t text_id, int32_t lifetime = 1000);

// The frame of "Socket_Equip.spr" drawn over a socket item's icon: 1210000-1219999 0,
// 1220000-1229999 1, 1230000-1239999 2, 1240000-1249999 3, 1250000-1250103 4, 1260000-1269999 5,
// 1270000-1279999 6; -1 for any other id.
int32_t ClassifyItemIdRange(uint32_t item_id);

// The string-table text the gates show.
std::u16string GateText(int32_t id);

// The local player's values that the gates read.
struct GatePlayerState {
  int32_t riding = 0;  // 1 and 3 block
  float speed = 0.0f;
  int32_t motion = 0;  // 0 standing, 9 stop stance
  int8_t fishing = 0;
  int8_t shopPreview = 0;
  uint8_t combat = 0;
  int32_t actionCounter = 0;
  uint8_t actionFlag = 0;
  uint8_t lockByte = 0;
  int32_t lockValue1 = 0;
  int32_t lockValue2 = 0;
  float x = 0.0f;
  float y = 0.0f;
};

// The own character state's values that the gates read.
struct GateOwnState {
  int8_t exchangeState = 0;  // above 0 while an exchange is open
  int8_t windowState = 0;
  int32_t mode1 = 0;
  int32_t mode2 = 0;
  int32_t warpExemption = 0;  // above 0 skips the warp-point test
  uint8_t statusByte = 0;
  bool keep50400 = false;
};

// One of the scene's other-player slots.
struct GateOtherPlayer {
  uint8_t present1 = 0;
  uint8_t present2 = 0;
  float x = 0.0f;
  float y = 0.0f;
  int8_t shopMarker1 = -1;
  int8_t shopMarker2 = -1;
};

// A section-6 item record's kind and grade.
struct BuffItemInfo {
  int32_t kind = 0;
  int32_t grade = 0;
};

// One slot as the discard reads it (the slot record's lock and count fields).
struct DiscardSlotInfo {
  uint16_t lock = 0;
  uint16_t count = 0;
};

// The discard under way: pocket and slot remembered for the count dialog's answer.
extern int8_t& PendingDiscardPocket;
extern int8_t& PendingDiscardSlot;

// What the gates read of the local player, the own character state, the scene, the stage and
// the dialogs, none of which lives here, comes through the gate ports (gate_*_port.h), installed
// by their owners; inventory slots and the current map come from the game data's ports.

// True when every pocket the requirement code names has room; otherwise the code's notice and
// false. Codes other than 0-8, 888 and 999 need nothing.
bool HasInventoryRoomForItem(int32_t code);
// True when one of the pocket's usable slots has item id 0; box notice 110021 when full.
bool HasFreeBagSlot(const ItemData* slots, int32_t pocket);
// Silent refusal; on success the stage switches off its toggled skills first.
bool CanStartPlayerAction();
bool CanUseItemNow();
bool CanApplyBuffItem(int32_t slot);
// The pocket-3 record fields the item rules read: the use kind, its value (a buff's grade) and
// the box mark, 17009 on the gift-pocket items.
inline constexpr int kSection6UseKindField = 4;
inline constexpr int kSection6ValueField = 5;
inline constexpr int kSection6BoxMarkField = 8;
// Whether the item's pocket-3 record carries the gift-pocket box mark.
bool IsGiftPocketItem(int32_t itemId);
// 0, -1, -2, -4 or 1 (see the discard rules); 1 means the discard went on to a question or
// the count dialog 33000.
int32_t BeginItemDiscard(uint32_t itemId, int8_t pocket, int8_t slot);
// Esc: hides the open windows from the top of the z-order down, keeping the HUD ones.
void CloseTopDialogs();
bool IsHighLevelPlayer();

}  // namespace vaelmoor
