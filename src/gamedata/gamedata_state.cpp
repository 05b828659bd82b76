#include "gamedata/gamedata_state.h"

#include "gamedata/item_gates.h"
#include "gamedata/startup_data.h"
#include "gamedata/text_routines.h"
#include "platform/constinit.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// Constant-initialised, so it is whole before any other file's start-up code reads it.
VAELMOOR_CONSTINIT GameDataState g_GameDataState;

int32_t& DraggedItemId = g_GameDataState.dragged_item_id;
int8_t& PendingDiscardPocket = g_GameDataState.pending_discard_pocket;
int8_t& PendingDiscardSlot = g_GameDataState.pending_discard_slot;
std::array<int32_t, 13>& SocketStatCounters = g_GameDataState.socket_stat_counters;
std::vector<NameTableRecord>& NameTable = g_GameDataState.name_table;
int32_t& NameTableCount = g_GameDataState.name_table_count;
std::vector<MonsterDropRecord>& MonsterDropRecords = g_GameDataState.monster_drop_records;
std::array<ItemData, kMonsterDropListSize>& MonsterDropList = g_GameDataState.monster_drop_list;
int32_t& MonsterDropCount = g_GameDataState.monster_drop_count;
std::array<HelpSayEntry, kHelpSayEntries>& HelpSayTable = g_GameDataState.help_say_table;
std::array<ConvenientFunctionRecord, kConvenientFunctionSlotCount>& ConvenientFunctionSlots =
    g_GameDataState.convenient_function_slots;
std::vector<SpritePathEntry>& SeancePathList = g_GameDataState.seance_path_list;
std::vector<SpritePathEntry>& DollPathList = g_GameDataState.doll_path_list;
std::vector<SpritePathEntry>& PetPathList = g_GameDataState.pet_path_list;
std::vector<SpritePathEntry>& ShopNpcPathList = g_GameDataState.shop_npc_path_list;
std::array<MonsterSpriteEntry, kMonsterSpriteEntryCount>& MonsterSpriteFolders =
    g_GameDataState.monster_sprite_folders;
std::unique_ptr<jSprite>& BoySprite = g_GameDataState.boy_sprite;
std::unique_ptr<jMotionSet>& BoyMotionSet = g_GameDataState.boy_motion_set;
std::unique_ptr<jSprite>& GirlSprite = g_GameDataState.girl_sprite;
std::unique_ptr<jMotionSet>& GirlMotionSet = g_GameDataState.girl_motion_set;
std::unique_ptr<jSprite>& RatingSprite = g_GameDataState.rating_sprite;
std::unique_ptr<jSprite>& OBrinSprite = g_GameDataState.o_brin_sprite;
std::unique_ptr<jSprite>& CursorSprite = g_GameDataState.cursor_sprite;
std::unique_ptr<jMotionSet>& CursorMotionSet = g_GameDataState.cursor_motion_set;
uint8_t& ViewFlagDialogsHidden = g_GameDataState.view_flag_dialogs_hidden;
uint8_t& DialogHidePending = g_GameDataState.dialog_hide_pending;
int32_t& MessengerSortColumn = g_GameDataState.messenger_sort_column;
bool& MessengerSortDescending = g_GameDataState.messenger_sort_descending;

GameDataState& GetGameDataState() {
  return g_GameDataState;
}

void ResetGameDataState() {
  g_GameDataState = {};
}

}  // namespace vaelmoor
