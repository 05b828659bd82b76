#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shared_lookups.h"
#include "gamedata/item_data.h"

namespace vaelmoor {

class CGUIDialog;

// How the gates tell the player why they refuse: the message popup and the red notice lines
// of the GUI toolkit, with texts from the string table. Installed by their owners (main
// thread); defaults go through the network layer's popup seam and its string lookup, and
// notice lines are dropped.
struct GateNotices {
  std::function<std::u16string(int32_t id)> get_string;
  // ShowSystemMessage (text, kind, centred, (0, 0), no mode, no second button, 8.0, 53.0, -1);
  // returns the popup's result.
  std::function<int32_t(const std::u16string& text, uint32_t kind)> show_system_message;
  // CNoticeLines::AddLine on the main notice set.
  std::function<void(const std::u16string& text, int32_t r, int32_t g, int32_t b, int32_t lifetime)>
      add_notice_line;
};
GateNotices& GetGateNotices();

inline constexpr uint32_t kPlainNoticeKind = 31102;
inline constexpr uint32_t kQuestionNoticeKind = 11037;

// ShowSystemMessage with the string-table text of `text_id` and the given kind.
int32_t ShowTextBox(int32_t text_id, uint32_t kind);
// The box notice (kind 31102) and the red notice line (lifetime 1000 or 1600).
void ShowBoxNotice(int32_t text_id);
void ShowRedNotice(int32_t text_id, int32_t lifetime = 1000);

// The frame of "Socket_Equip.spr" drawn over a socket item's icon: 1210000-1219999 0,
// 1220000-1229999 1, 1230000-1239999 2, 1240000-1249999 3, 1250000-1250103 4, 1260000-1269999 5,
// 1270000-1279999 6; -1 for any other id.
int32_t ClassifyItemIdRange(uint32_t item_id);

// The string-table text the gates show (GateNotices::get_string, else the network layer's).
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

// One entry of the list of special windows the dialog builder registers (ids from 500001).
struct SpecialWindowEntry {
  uint32_t id = 0;
  uint8_t active = 0;
};
extern std::vector<SpecialWindowEntry> SpecialWindowList;

// The discard under way: pocket and slot remembered for the count dialog's answer.
extern int8_t PendingDiscardPocket;
extern int8_t PendingDiscardSlot;

// What the gates read of the local player, the own character state, the scene, the stage and
// the dialogs, none of which lives here. Owners fill the hooks on the main thread once they
// exist; an empty hook gives the default named beside it. Inventory slots and the current map
// come from the game data's ports.
struct ItemGateHooks {
  std::function<std::optional<GatePlayerState>()> local_player;  // no player
  std::function<GateOwnState()> own_state;                       // all 0
  std::function<int32_t()> cinematic_lock;                       // 0
  std::function<StateWords()> stage_event;                       // not armed
  // Other-player slot 0..249; nullopt when the slot holds no object.
  std::function<std::optional<GateOtherPlayer>(int32_t index)> other_player;  // none
  // MyStage::SwitchOffActiveSkills.
  std::function<void(int32_t)> switch_off_active_skills;  // nothing
  // The section-6 record of an item id; nullopt when there is none.
  std::function<std::optional<BuffItemInfo>(int32_t item_id)> buff_item_info;  // none
  // The item ids of the buff icons (controls 18622 + i of dialog 18621), in icon order.
  std::function<std::vector<int32_t>()> buff_icon_item_ids;  // none
  // ItemDatabase::CheckItemUse (1: may not be thrown away).
  std::function<int32_t(int32_t item_id)> check_item_use;  // the global item database
  // The two captured-input dialogs besides 800000.
  std::function<bool()> captured_input_dialog_visible;  // false
  // MyInfoState::GetItemRecord's lock and count of a slot; nullopt when the read fails.
  std::function<std::optional<DiscardSlotInfo>(int32_t pocket, int32_t slot)> discard_slot;
  // Clears the inventory's drag selection. Default: the held-item slot of the game data.
  std::function<void()> clear_drag_selection;
  // The count dialog's edit box 33002: limits 4 and 32, the text, focus in and out.
  std::function<void(const std::u16string& text)> fill_count_edit_box;  // nothing
  // Esc: dialogs kept open besides the fixed ids (the login notice dialog, the one-third
  // feature's two dialogs, the event board's second dialog while visible, AutoHunt's window).
  std::function<std::vector<const CGUIDialog*>()> kept_dialogs;  // none
  std::function<void()> chat_room_closed;        // the stage's chat-room-closed flag
  std::function<void()> shop_repurchase_closed;  // list 27008 emptied, selection cleared
  std::function<void()> shop_closed;             // shop-closed byte 1, shop-busy byte 0
  std::function<void()> refill_item_lists;       // dialog 72997's item lists
  std::function<bool()> runtime_quest_mode1;     // false
};
ItemGateHooks& GetItemGateHooks();

// True when every pocket the requirement code names has room; otherwise the code's notice and
// false. Codes other than 0-8, 888 and 999 need nothing.
bool HasInventoryRoomForItem(int32_t code);
// True when one of the pocket's usable slots has item id 0; box notice 110021 when full.
bool HasFreeBagSlot(const ItemData* slots, int32_t pocket);
// Silent refusal; on success the stage switches off its toggled skills first.
bool CanStartPlayerAction();
bool CanUseItemNow();
bool CanApplyBuffItem(int32_t slot);
// 0, -1, -2, -4 or 1 (see the discard rules); 1 means the discard went on to a question or
// the count dialog 33000.
int32_t BeginItemDiscard(uint32_t itemId, int8_t pocket, int8_t slot);
// Esc: hides the open windows from the top of the z-order down, keeping the HUD ones.
void CloseTopDialogs();
// The id of the last active special window, 0 when none.
uint32_t GetActiveListEntryId();
bool IsHighLevelPlayer();

}  // namespace vaelmoor
