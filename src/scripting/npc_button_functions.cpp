/*
 * Provides the Lua functions by which scripts put text buttons into the NPC dialog.
 * PushNpcButtonFunction looks a name up among the special functions, then in the table of rows,
 * and pushes a closure for it. The rows share RowFunction, whose closure carries the row's index,
 * so such a button is data and needs no code of its own. A row's call tests its guard, reads the
 * script's value, records side effects in the scripting state, asks for a place in the dialog and
 * adds the button; a step that fails ends the call quietly. The functions return no value to the
 * script.
 */
#include "scripting/npc_button_functions.h"

#include <array>
#include <string>
#include <string_view>

#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "gamedata/item_database.h"
#include "gui/event_league_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/npc_dialog_ids.h"
#include "gui/npc_scene_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "net/guild_war_port.h"
#include "platform/format.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/script_stage_port.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// What a button function tests before it reads its argument.
enum class Guard : uint8_t {
  kNone,
  kYangTemple,            // stage state byte 3, and the launch flag or channel 5
  kEquipDelivery,         // stage state byte 1 or 2
  kEquipDeliveryCurrent,  // as kEquipDelivery, and the launch flag or channel 5
  kShopDialogsEight,      // none of the eight shop dialogs shown
  kShopDialogsSeven,      // none of them but 70373
  kAnniversaryShop,       // none of 70415, 27000, 27006 and the list of control 70798
  kSoulboxStatus,         // test server or server index 1
  kGiveSoulbox,           // a local player in an alliance
  // Guild grade 10 and either no alliance or the lead of one; outside test mode also not on
  // channel 5.
  kAlliCreate,
  // Channel 5 during castle-war phase 1.
  kCwProclamation,
  // Channel 5 during a castle-war phase other than 0 and 5.
  kCwRequest,
  // In an alliance and leading it.
  kGiveRepay,
  kChristmasMap,  // theme 1, stage 1
  kServerNotZero,
  kNothing,  // the empty entries: nothing is read, nothing happens
};

// A flag byte the function sets before its button.
enum class Effect : uint8_t { kNone, kGaboShop, kEightYearsShop, kLegendWeaponShop };

// When a second caption replaces the first.
enum class AltRule : uint8_t { kNone, kWarpNpcs, kHanyaNpc, kShopNpcs };

// One script function described as data. B fills in name, button id and text, and each method
// below returns a changed copy, so a chain such as B(...).T().Alt(...) becomes a constant row at
// compile time. Calls that set the same field replace each other: a row has one guard, one effect
// and one caption rule.
struct ButtonRow {
  const char* name = nullptr;
  uint32_t id = 0;
  int32_t text = 0;
  NpcButtonPlace place{};
  AltRule altRule = AltRule::kNone;
  int32_t altText = 0;
  // Keeps the script's value as the pending warp. This happens before onlyValue is compared.
  bool storesWarp = false;
  int32_t onlyValue = 0;  // 0: any value adds the button
  Guard guard = Guard::kNone;
  Effect effect = Effect::kNone;
  // Whether the dialog is refreshed along with the last button of the row.
  bool refresh = true;
  uint32_t secondId = 0;  // a second button 15 pixels under the first
  int32_t secondText = 0;
  // Takes the place of both text and altText when set. The row does not own the characters; the
  // table uses literals.
  const char16_t* fixedCaption = nullptr;

  constexpr ButtonRow Warp() const {
    ButtonRow r = *this;
    r.storesWarp = true;
    return r;
  }
  // Sets the layout and both x positions but leaves the gap alone, so a chain can add Gap, as
  // NPC_WARP_THANKS_GIVING_EVENT_100 does with 50.
  constexpr ButtonRow Columns(int32_t left, int32_t right) const {
    ButtonRow r = *this;
    r.place.layout = NpcButtonPlace::Layout::kTwoColumns;
    r.place.left = left;
    r.place.right = right;
    return r;
  }
  // Combines columns at 140 and 300 with the pending warp. Rows that must leave the pending warp
  // untouched use Columns directly.
  constexpr ButtonRow T() const { return Columns(140, 300).Warp(); }
  constexpr ButtonRow Gap(int32_t gap) const {
    ButtonRow r = *this;
    r.place.gap = gap;
    return r;
  }
  // Changes the left position alone; the seal buttons use it to stand at 20 in the default layout.
  constexpr ButtonRow X(int32_t x) const {
    ButtonRow r = *this;
    r.place.left = x;
    return r;
  }
  constexpr ButtonRow Alt(int32_t text_for_npc, AltRule rule = AltRule::kWarpNpcs) const {
    // The first text goes with the special NPCs, the row's text with every other value.
    ButtonRow r = *this;
    r.altRule = rule;
    r.altText = text_for_npc;
    return r;
  }
  // Only(4221001) adds the button for that value alone. The value 0 cannot be singled out, since
  // it stands for no restriction.
  constexpr ButtonRow Only(int32_t value) const {
    ButtonRow r = *this;
    r.onlyValue = value;
    return r;
  }
  constexpr ButtonRow If(Guard g) const {
    ButtonRow r = *this;
    r.guard = g;
    return r;
  }
  constexpr ButtonRow Sets(Effect e) const {
    ButtonRow r = *this;
    r.effect = e;
    return r;
  }
  constexpr ButtonRow NoRefresh() const {
    ButtonRow r = *this;
    r.refresh = false;
    return r;
  }
  // The second button receives the same script value as the first but has no guard, caption rule
  // or place of its own.
  constexpr ButtonRow Second(uint32_t id2, int32_t text2) const {
    ButtonRow r = *this;
    r.secondId = id2;
    r.secondText = text2;
    return r;
  }
  constexpr ButtonRow Fixed(const char16_t* caption) const {
    ButtonRow r = *this;
    r.fixedCaption = caption;
    return r;
  }
  constexpr ButtonRow Sea() const {
    ButtonRow r = *this;
    r.place.layout = NpcButtonPlace::Layout::kSeaToHanya;
    r.place.left = 130;
    return r;
  }
};

// What is not given keeps its default: no guard, no effect, one caption, any value accepted, and a
// refresh after the button.
constexpr ButtonRow B(const char* name, uint32_t id, int32_t text) {
  ButtonRow r;
  r.name = name;
  r.id = id;
  r.text = text;
  return r;
}

// The name is still found by PushNpcButtonFunction, so a script has a function to call. The guard
// then ends the call before the argument is read.
constexpr ButtonRow Empty(const char* name) {
  return B(name, 0, 0).If(Guard::kNothing);
}

// clang-format off
constexpr ButtonRow kRows[] = {
    // Service buttons.
    B("ADD_REPAIR_EQUIPMENT", 49064, 1012127), B("TORVA_MIXTURE", 49088, 1032099),
    B("TORVA_ENDOWMENT", 49090, 1012117), B("TORVA_STRENGTHENING", 49091, 1012115),
    B("RARE_BOX_OPEN", 49206, 1032119), B("RARE_BOX_MIXTURE", 49207, 1032120),
    B("ARMY_BOX_OPEN", 49234, 1032121),
    B("ADD_CHANGE_SEANCECARD_BTN", 49215, 1032123).Second(49216, 1032124),
    B("ADD_PET_EXP_STORAGEBOX_BTN", 49151, 1032163), B("ADD_TOY_EXP_STORAGEBOX_BTN", 49158, 1032164),
    B("ADD_BTN_WEDDING", 49246, 1032165), B("ADD_BTN_WEDDING_GIFT", 49249, 1032166),
    B("ADD_BTN_WEDDING_MONEY", 49250, 1032167), B("ADD_BTN_WEDDING_GETOUT", 49251, 1032168),
    B("ADD_BTN_WEDDING_MONEY_LIST", 49252, 1032169), B("ADD_BTN_WEDDING_MESSGE", 49253, 1032170),
    B("ADD_TOURNAMENT_BTN", 30051, 1032171).NoRefresh(),
    B("ADD_TOURNAMENT_ENTRY_BTN", 30068, 1032172).NoRefresh(),
    B("ADD_BTN_COUPON_CHANGE", 49316, 1032187), B("ADD_EVENT_GUIDE_ITEM", 49291, 1032193),
    B("ADD_EVENT_GUIDE_ITEM_NEW", 49315, 1032194), B("ADD_ITEMLOCK_20130723", 49327, 1075018),
    B("ADD_EQUIP_REFINE_BTN", 49377, 1032265), B("ADD_UPGRADE_ITEM_BTN", 49421, 1032271),
    // The first family of text buttons.
    B("ADD_PARCEL_SERVICE_BTN", 49294, 1032049), B("ADD_WARP_EASY_YANG_15LV", 49267, 1032050),
    B("ADD_WARP_EASY_YANG_25LV", 49268, 1032051), B("ADD_WARP_EASY_YANG_35LV", 49269, 1032052),
    B("ADD_WARP_YANGTEMPLE", 49265, 1032053).If(Guard::kYangTemple),
    B("ADD_EQUIP_DELIVERY", 49264, 1032055).If(Guard::kEquipDelivery),
    B("ADD_EQUIP_DELIVERY_CURRENT", 49266, 1032054).If(Guard::kEquipDeliveryCurrent),
    B("ADD_REPAIR_BTN", 49105, 1032042), B("ADD_NPC_MC_REQARD", 49305, 1032031),
    B("ADD_OLDUSER_GIFT", 49233, 1032040), B("ADD_MINIGAME_PET_ESC", 49098, 1012062),
    B("ADD_SHOP_BTN_WEAPON", 49159, 1032033).Alt(1065160, AltRule::kShopNpcs),
    B("ADD_SHOP_BTN_DRESS", 49160, 1032034).Alt(1065161, AltRule::kShopNpcs),
    B("ADD_SHOP_BTN_SPEND", 49161, 1032035).Alt(1065162, AltRule::kShopNpcs),
    B("ADD_SHOP_BTN_PET", 49162, 1032036), B("ADD_SHOP_BTN_OTHER", 49168, 1032037),
    B("ADD_DREAMPIECE_EXCHANGE", 49179, 1032066), B("ADD_MOVESOUL_BTN", 49009, 1012116),
    B("ADD_MOVEEXP_BTN", 49037, 1012122), B("ADD_TOY_MOVEEXP_BTN", 61022, 1012125),
    B("ADD_ENCHANT_BTN", 49010, 1012118), B("ADD_ENCHANTEQUIP_BTN", 49038, 1012128),
    B("ADD_ENCHANTEACCESSORY_BTN", 49042, 1012129), B("ADD_CHUSEOKDRESS_BTN", 49043, 1012091),
    B("ADD_HEADBAND_BTN", 49044, 1012069), B("ADD_USE_KEY_BTN", 49045, 1012056),
    B("ADD_PURIFICATION_BTN", 49055, 1012130), B("ADD_DONATION_BTN", 49069, 1012134),
    B("BTN_DONATION_FISH", 49339, 1012135), B("ADD_BLOODSEED_BTN", 49056, 1012093),
    B("ADD_HELL_EXCHANGE", 49056, 1032057),
    B("ADD_10JUNGSU_BTN", 49056, 1032056).If(Guard::kShopDialogsEight),
    B("ADD_PROTECT_BTN", 49056, 1032207).If(Guard::kShopDialogsSeven),
    B("ADD_8YEARS_SHOP_BTN", 49056, 1032208).If(Guard::kShopDialogsSeven).Sets(Effect::kEightYearsShop),
    B("ADD_GABO_SHOP_BTN", 49056, 1140373).If(Guard::kShopDialogsSeven).Sets(Effect::kGaboShop),
    B("ADD_10000YEARSEED_BTN", 49056, 1032058), B("ADD_TOWER_ESCAPE_BTN", 49057, 1012054),
    B("ADD_STORE_BTN", 49011, 1012131), B("ADD_EVENT_BTN_A", 49018, 1012090),
    B("ADD_EVENT_BTN_B", 49023, 1012053), B("ADD_EVENT_BTN_C", 49024, 1012057),
    B("ADD_EVENT_BTN_D", 49033, 1012124), B("ADD_EVENT_BTN_E", 49034, 1012071),
    B("ADD_EVENT_BTN_F", 49035, 1012078), B("ADD_EVENT_BTN_G", 49036, 1012061),
    B("ADD_EVENT_BTN_H", 49039, 1012114), B("ADD_EVENT_BTN_T", 49087, 1032069),
    B("ADD_EVENT_BTN_SEA", 49163, 1032068), B("ADD_EVENT_BTN_JEWEL", 49040, 1012120),
    B("ADD_EVENT_BTN_SHOES", 49041, 1012094), B("ADD_NPC_CARD_DIVINE", 49021, 1012063),
    B("ADD_NPC_GUILD_CREATE", 49022, 1012048), B("GET_NPC_GUILD_LIST", 49031, 1012047),
    B("NPC_WARP_THEME_22", 49102, 1111008), B("ADD_NPC_CARTOON", 30030, 1032029),
    B("ADD_HAIRBALLEXCHANGE_BTN", 37829, 1032041), B("ADD_NPC_WARP_INDUN", 49119, 1032025),
    B("ADD_NPC_WARP_INDUN_VAEL", 49167, 1032026), B("ADD_NPC_WARP_INDUN2", 49152, 1032028),
    B("ADD_BTN_WARP_61", 49169, 1032027), B("NPC_WARP_BLOOD_ROOM", 49103, 1074106),
    B("ADD_SOULALCOHOL_CHANGE_BTN", 49189, 1032064),
    // Warp buttons in two columns of 130 and 305, the pending warp untouched.
    B("NPC_WARP_TO_HELL_OF_NANCHEOP", 37868, 1032043).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_AMHYUL", 37871, 1032044).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_EUNPEA", 37877, 1032046).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_SEANGSA", 37883, 1032047).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_GUNYL", 37896, 1032048).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_CALLRETURN", 37865, 1032081).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_GUILIN", 37733, 1032082).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_AKGUI", 37736, 1032083).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_AGUI", 37739, 1032084).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_1051_1", 37812, 1032085).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_1061_1", 37815, 1032086).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_1071_1", 37818, 1032087).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_1081_1", 37821, 1032088).Columns(130, 305),
    B("NPC_WARP_TO_HELL_OF_1091_1", 37824, 1032089).Columns(130, 305),
    B("NPC_WARP_TO_SEA_TO_HANYA", 37874, 1032045).Sea(),
    // Warp buttons in two columns of 140 and 300 that keep the pending warp, the text by NPC.
    B("NPC_WARP_THEME_1", 49025, 300202).T().Alt(1012084),
    B("NPC_WARP_THEME_10", 49026, 300208).T().Alt(1012042),
    B("NPC_WARP_THEME_16", 49027, 300206).T().Alt(1012075),
    B("NPC_WARP_THEME_12", 49028, 300210).T().Alt(1012065),
    B("NPC_WARP_THEME_20", 49100, 300209).T().Alt(1012059),
    B("NPC_WARP_THEME_15", 49101, 300211).T().Alt(1012067),
    B("NPC_WARP_THEME_25", 49084, 300205).T().Alt(1012020),
    B("NPC_WARP_THEME_26", 49085, 300212).T().Alt(1012080),
    B("NPC_WARP_THEME_27", 49086, 300204).T().Alt(1012082),
    B("NPC_WARP_THEME_42", 49093, 300203).T().Alt(1032209),
    B("NPC_WARP_THEME_46", 49094, 300207).T().Alt(1032210),
    B("NPC_WARP_THEME_39", 49095, 300214).T().Alt(1032211),
    B("NPC_WARP_TO_WHANGCHUN", 37726, 1032073).T().Alt(1032072),
    B("NPC_WARP_TO_CHUNGUM_MARKET_PLACE", 37729, 300200).T().Alt(1032075),
    B("NPC_WARP_TO_HANYA_MARKET_PLACE", 37732, 300201).T().Alt(1032077, AltRule::kHanyaNpc),
    B("NPC_WARP_THEME_50", 49221, 300213).T().Alt(1012025),
    B("NPC_WARP_THEME_53", 37836, 300215).T().Alt(1012027),
    B("NPC_WARP_THEME_52_19", 37839, 1032175).T().Only(4221001),
    B("NPC_WARP_THEME_51_19", 37842, 1032175).T().Only(4322011),
    B("NPC_WARP_THEME_2_3", 37848, 1032177).T().Alt(1032176),
    B("NPC_WARP_THEME_56", 37942, 300216).T().Alt(300227),
    B("NPC_WARP_THANKS_GIVING_EVENT_100", 37845, 1032179).T().Gap(50),
    B("NPC_WARP_NEKOVILLAGE_ENTER", 37962, 1140413).T(),
    B("NPC_WARP_NEKOVILLAGE_EXIT", 37963, 1140412).T(),
    B("NPC_WARP_THEME_18", 37969, 300217).T().Alt(300222),
    B("NPC_WARP_THEME_34_6", 37972, 300218).T().Alt(300223),
    B("NPC_WARP_THEME_41", 37975, 300219).T().Alt(300224),
    B("NPC_WARP_THEME_55", 37978, 300220).T().Alt(300225),
    B("NPC_WARP_THEME_63", 37981, 300221).T().Alt(300226),
    B("NPC_WARP_THEME_67", 37984, 300228).T().Alt(300229),
    // One-column warp buttons that keep the pending warp.
    B("NPC_WARP_THEME_34", 49125, 1032212).Warp(), B("NPC_WARP_THEME_37", 49126, 1032217).Warp(),
    B("NPC_WARP_SILENCE_TEMPLE1", 49175, 1032213).Warp(),
    B("NPC_WARP_SILENCE_TEMPLE2", 49176, 1032214).Warp(),
    B("NPC_WARP_SILENCE_TEMPLE3", 49177, 1032215).Warp(),
    B("NPC_WARP_SILENCE_TEMPLE4", 49178, 1032216).Warp(),
    B("NPC_WARP_TO_PAINROOM", 49298, 1032218).Warp(), B("NPC_WARP_TO_SADROOM", 49299, 1032219).Warp(),
    B("NPC_WARP_TO_LIFEROOM", 49300, 1032220).Warp(),
    B("NPC_WARP_TO_BLOODROOM", 49301, 1032221).Warp(),
    B("NPC_WARP_TO_BLOODUPROOM", 49302, 1032222).Warp(),
    B("ADD_NPC_WARP_A", 49029, 1032070).Warp(), B("ADD_NPC_WARP_B", 49030, 1012055).Warp(),
    B("ADD_NPC_WARP_CHUNGKANGCHON", 49061, 1012132).Warp(),
    B("ADD_NPC_WARP_HANYA", 49092, 1032071).Warp(),
    B("ADD_NPC_WARP_CHUNGYAKANG", 49062, 1012133).Warp(),
    B("NPC_WARP_SUNYOOGOK", 37762, 1032074).Warp(),
    B("NPC_WARP_GUARD_TO_SUNYOOGOK", 37767, 1032074).Warp(),
    B("BTN_HWANGCHUN_ENTER", 37859, 1032079).Warp(), B("BTN_HWANGCHUN_EXIT", 37860, 1032080).Warp(),
    B("WarpTaeULMove", 37696, 1032098).Warp(), B("NPC_WARP_HWANGCHUN", 49096, 1032117).Warp(),
    B("NPC_WARP_THEME_36_1", 49205, 1032118).Warp(), B("HELL_ENTER", 49313, 1032197).Warp(),
    B("NPC_WARP_NEKOISLAND_ENTER", 49360, 1149237).Warp(),
    B("NPC_WARP_NEKOISLAND_EXIT", 49361, 1149236).Warp(),
    // Warp and entry buttons without the pending warp.
    B("NPC_WARP_TO_CHUNGGANG_TOWN", 37742, 1012082),
    B("ADD_NPC_WARP_HELPER", 49106, 1100160).Gap(30),
    B("ADD_NPC_WARP_WARRIOR", 49107, 1032090), B("ADD_NPC_WARP_ASSASSIN", 49108, 1100162),
    B("ADD_NPC_WARP_ASCETIC", 49109, 1100163), B("ADD_NPC_WARP_BARBARIAN", 49110, 1100164),
    B("ADD_NPC_WARP_SHOOTER", 49111, 1100165), B("NPC_WARP_TO_DOK_PYO_GONG", kIETalkButton, 1100159),
    B("NPC_WARP_TO_HELPER_IN_CHUNG_UM_GOAN", 37752, 1032092),
    B("NPC_WARP_TO_HELPER_IN_HANYA", 37755, 1032093), B("Warp1000suEnter", 37693, 1032097),
    B("NPC_OFFER_WARP", 70482, 1032107), B("NPC_OFFER_SHOW", 70483, 1032108),
    B("ADD_BTN_HELL_BACKSTREET", 49170, 1032198), B("ADD_BTN_HELL_OUTSKIRTS", 49171, 1032199),
    B("ADD_BTN_HELL_DARKROAD", 49173, 1032200), B("ADD_BTN_HELL_TOWN_WAR", 49174, 1032201),
    B("INFINITY_DUNGEON", 49342, 1032243), B("ADD_BTN_INDUN_GOD_OF_TREE", 49352, 1032259),
    B("INFINITY_DUNGEON_1P", 71700, 1032264),
    B("ADD_BTN_INDUN_TREE_TRAINING", 494222, 1032272),
    B("ADD_EVENTMAP_ENTER_PIGFARM", 49390, 1032267),
    B("ADD_BTN_NEST_OF_ANCIENT_DRAGON", 71984, 1032266),
    // Guild, alliance, faction, castle-war and ranking buttons.
    B("SHOW_FACTION_LIST_1", 49048, 1012108), B("FACTIONWAR_IN", 49049, 1012105),
    B("FACTIONWRR_SHOW", 49050, 1012104),
    B("ADD_SOULBOX_STATUS", 49065, 1012040).If(Guard::kSoulboxStatus),
    B("ADD_GIVE_SOULBOX", 49066, 1012039).If(Guard::kGiveSoulbox),
    B("ALLI_CREATE", 14904, 1012036).If(Guard::kAlliCreate), B("ALLI_QUEST", 14905, 1012038),
    B("ALLI_LISTVIEW", 14906, 1012037), B("ALLI_DEFENSE_SIDE", 14925, 1012092),
    B("CW_PROCLAMATION", 14901, 1012034).If(Guard::kCwProclamation),
    B("CW_REQUEST", 14902, 1012035).If(Guard::kCwRequest), B("CW_ENTER", 14903, 1012030),
    B("CW_EXIT", 14908, 1012031), B("GIVE_REPAY", 14909, 1012052).If(Guard::kGiveRepay),
    B("ADD_BTN_PVPLEAGUE_RANKING", 49359, 1065186), B("ALLI_ATTACK_PROPOSE", 71986, 1060091),
    B("INDUN_NEST_OF_ANCIENT_DRAGON_RAID_RANKING", 71985, 1032268),
    // Shop and exchange buttons.
    B("ADD_MARK_TRADE", 49235, 1032122), B("SEANCE_EVENT_TRADE", 49217, 1032125),
    B("ADD_1ST_ANNIVERSARY_SHOP_BTN", 49326, 1140400).If(Guard::kAnniversaryShop),
    B("ADD_AUCTION_OPEN", 49323, 1032067), B("ADD_STRAWBERRYICEWATER_SHOP_BTN", 49056, 1140408),
    B("ADD_WOOL_SHOP_BTN", 49056, 1140395), B("ADD_INFINITY_TOKEN_SHOP_BTN", 49056, 1032244),
    B("ADD_BEAUTYSHOP_BTN", 71616, 1074620), B("ADD_PREMIUM_BEAUTYSHOP_BTN", 800117, 1074632),
    B("ADD_NAMPUNGMARK_SHOP_BTN", 49056, 1032257),
    B("ADD_GREATTREEMERCHANT_SHOP_BTN", 49056, 1032260), B("ADD_EVENT_MONEY_SHOP", 49353, 1032262),
    B("ADD_11YEAR_TRADE_SHOP_BTN", 49354, 1140471),
    B("ADD_PVPLEAGUE_WEAPON_SHOP_BTN", 49056, 1065187),
    B("ADD_LEGEND_WEAPON_SHOP_BTN", 49056, 1140477).Sets(Effect::kLegendWeaponShop),
    B("ADD_12YEAR_TRADE_SHOP_BTN", 49366, 1149249), B("ADD_CLOVER_EVENT_EXCHANGE", 49371, 1146262),
    B("ADD_CLOVER_EVENT_REINFORCE", 49372, 1146263), B("ADD_CLOVER_EVENT_DISTROY", 49373, 1146264),
    B("ADD_CLOVER_EVENT_STORE", 49008, 1146265),
    // Event buttons.
    B("ADD_EVENT_BTN_MOBILE", 49053, 1012043), B("ADD_EVENT_BTN_GOLDPIG", 49060, 1012095),
    B("ADD_EVENT_BTN_CANDY", 49063, 1012021), B("ADD_EVENT_BTN_J", 49054, 1012119),
    B("ADD_EVENT_BTN_GZONE_AMETHYST", 49208, 1032091), B("Event_Sports_T", 49070, 1012068),
    B("Event_Sports_O", 49073, 1032094), B("RunUserStart", 49076, 1032095),
    B("RunUserList", kRunListNpcButton, 1032096), B("GIVE_DONATION_BUFF", 49089, 1032100),
    B("GIVE_DONATION_ITEM", 49204, 1032101), B("EVENT_JIRUMSIN", 49128, 1032104),
    B("NECO_HEART_RETURN", 49129, 1032105), B("NECO_HEART_SHOW", 49130, 1032106),
    B("EVENT_OX_QUIZ", 49127, 1032109),
    B("ADD_NPC_CHRISTMAS", 49131, 1032110).If(Guard::kChristmasMap),
    B("ADD_NPC_CHRISTMAS_BEFOREMAP", 49148, 1032111), B("GOLD_DONATION", 49143, 1032126),
    B("GOLD_DONATION_SHOW", 49144, 1032127), B("ADD_EVENT_BTN_Tarvex_QZ_ASSASSIN", 49145, 1032128),
    B("ADD_EVENT_BTN_FT", 49223, 1012023),
    B("ADD_EVENT_BTN_4TH_ANNIVERSARY_MAKE_CAKE", 49146, 1032149),
    B("ADD_EVENT_BTN_4TH_ANNIVERSARY_MAKE_CAKE_SHOW", 49147, 1032150),
    B("BTN_8YEAR_RETURN", 49337, 1146328), B("BTN_8YEAR_SHOW", 49338, 1146329),
    B("ADD_10TH_ANNIVERSARY_CAKEDECO_EVENT_GIVE", 49346, 1140429),
    B("ADD_10TH_ANNIVERSARY_CAKEDECO_EVENT_SHOW", 49347, 1140430),
    B("BTN_9YEAR_RETURN", 49410, 1146350), B("BTN_9YEAR_SHOW", 49411, 1146351),
    B("ADD_EVENT_BTN_CHRISTMAS_TREE", 49149, 1032161),
    B("ADD_EVENT_BTN_CHRISTMAS_TREE_SHOW", 49150, 1032162), B("NECO_EVENT_CHECK", 49340, 1140381),
    B("ADD_BTN_HALLOWEEN_EVENT", 30120, 1140366),
    B("ADD_BTN_LOI_131112_EVENT", 30121, 1140357).Second(30122, 1140358),
    B("ADD_EVENT_BTN_5TH_ANNIVERSARY", 49274, 1032184), B("ADD_EVENT_BTN_5", 49270, 1032185),
    B("ADD_EVENT_BUFF_TAEGUKi", 49297, 1032191), B("ADD_MAGOO_DONATION_EVENT", 49319, 1032202),
    B("ADD_MAGOO_DONATION_EVENT_SHOW", 49320, 1032203),
    B("ADD_BTN_7TH_EVENT_ANNIVERSARY", 49322, 1140321), B("ADD_EVENT_7_WEAPON", 49321, 1140322),
    B("ADD_BTN_GIFT_MENTLE_130528_ITEM", 49180, 1032224),
    B("ADD_11TH_ANNIVERSARY_SOUVENIR_EVENT_GIVE", 49311, 1140461),
    B("ADD_11TH_ANNIVERSARY_SOUVENIR_EVENT_SHOW", 49312, 1140462),
    B("ADD_BTN_APRIL_FLOWER_CAKE_MAKE", 49356, 1140474),
    B("ADD_NELUMBO_SOUVENIR_EVENT_GIVE", 49357, 1140481),
    B("ADD_NELUMBO_SOUVENIR_EVENT_SHOW", 49358, 1140482),
    B("ADD_12THANIVERSARY_SOUVENIR_EVENT_GIVE", 49362, 1149239),
    B("ADD_12THANIVERSARY_SOUVENIR_EVENT_SHOW", 49363, 1149240),
    B("ADD_PCOMEDAL_SOUVENIR_EVENT_GIVE", 49367, 1149252),
    B("ADD_PCOMEDAL_SOUVENIR_EVENT_SHOW", 49368, 1149253),
    B("ADD_WORLDCUPBALL_SOUVENIR_EVENT_GIVE", 49378, 1146277),
    B("ADD_WORLDCUPBALL_SOUVENIR_EVENT_SHOW", 49379, 1146278),
    B("ADD_RCOMEDAL_SOUVENIR_EVENT_GIVE", 49382, 1146287),
    B("ADD_RCOMEDAL_SOUVENIR_EVENT_SHOW", 49383, 1146288),
    B("ADD_13THANIVERSARY_SOUVENIR_EVENT_GIVE", 49386, 1146297),
    B("ADD_13THANIVERSARY_SOUVENIR_EVENT_SHOW", 49387, 1146298),
    B("ADD_14THANIVERSARY_SOUVENIR_EVENT_GIVE", 49395, 1146308),
    B("ADD_14THANIVERSARY_SOUVENIR_EVENT_SHOW", 49396, 1146309),
    B("ADD_NEKOMARK_SOUVENIR_EVENT_GIVE", 49400, 1146318),
    B("ADD_NEKOMARK_SOUVENIR_EVENT_SHOW", 49401, 1146319),
    B("ADD_15THANIVERSARY_SOUVENIR_EVENT_GIVE", 49406, 1146338),
    B("ADD_15THANIVERSARY_SOUVENIR_EVENT_SHOW", 49407, 1146339),
    B("ADD_16THANIVERSARY_SOUVENIR_EVENT_GIVE", 49414, 1146360),
    B("ADD_16THANIVERSARY_SOUVENIR_EVENT_SHOW", 49415, 1146361),
    B("ADD_BYEONGO_EVENT_REINFORCE", 49423, 1146380),
    // Conditional buttons with plain rules: the flower buttons and the seal buttons.
    B("ADD_BTN_MOTHERSDAY_SYSTEMEVENT_ROSE", 49333, 1140351).If(Guard::kServerNotZero),
    B("ADD_BTN_MOTHERSDAY_SYSTEMEVENT_COSMOS", 49334, 1140352).If(Guard::kServerNotZero),
    B("IDC_BTN_GEMBLE_SEAL_001", 49194, 0).X(20).Fixed(u"[ msg_btn_2 ]"),
    B("IDC_BTN_GEMBLE_SEAL_002", 49195, 0).X(20).Fixed(u"[ msg_btn_3 ]"),
    B("IDC_BTN_GEMBLE_SEAL_003", 49196, 0).X(20).Fixed(u"[ msg_btn_4 ]"),
    B("IDC_BTN_GEMBLE_SEAL_004", 49197, 0).X(20).Fixed(u"[ msg_btn_5 ]"),
    B("IDC_BTN_GEMBLE_SEAL_005", 49198, 0).X(20).Fixed(u"[ msg_btn_6 ]"),
    B("IDC_BTN_GEMBLE_SEAL_006", 49199, 0).X(20).Fixed(u"[ msg_btn_7 ]"),
    B("IDC_BTN_GEMBLE_SEAL_007", 49200, 0).X(20).Fixed(u"[ msg_btn_8 ]"),
    B("IDC_BTN_GEMBLE_SEAL_008", 49201, 0).X(20).Fixed(u"[ msg_btn_9 ]"),
    B("IDC_BTN_GEMBLE_SEAL_009", 49202, 0).X(20).Fixed(u"[ msg_btn_10 ]"),
    B("IDC_BTN_GEMBLE_SEAL_010", 49203, 0).X(20).Fixed(u"[ msg_btn_11 ]"),
    // Registered names that do nothing.
    Empty("ADD_TREE_EVENT"), Empty("ADD_TREE_EVENT_SHOW"),
    Empty("ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN"), Empty("BTN_SNOWMAN_SNOW"), Empty("BTN_SNOWMAN_OUT"),
    Empty("ADD_BTN_RANDOM_CASH_ITEM"), Empty("ADD_BTN_GIFT_121009_ITEM"),
    Empty("ADD_BTN_HEART_130611_EVENT"), Empty("ADD_NPC_WARP_PVPLEAGUE_OUT"),
    Empty("ADD_BTN_ZXQ_LOTTO"), Empty("ADD_KOREAN_FLAG_EVENT_GIVE"),
    Empty("ADD_KOREAN_FLAG_EVENT_SHOW"), Empty("NPC_WARP_CONBINE_CAVE_CH9"),
    Empty("NPC_WARP_NORMAL_CAVE_CH1"), Empty("BTN_DONATION_RANKING"), Empty("BTN_CURRENT_RANKING"),
    Empty("ADD_NPC_CR_REWARD"), Empty("ADD_MINIGAME_CARD"), Empty("ADD_SHOP_BTN"),
    Empty("ADD_GMGAME_KEYBOARD_BATTLE"), Empty("ADD_NPC_TOOHO"), Empty("ADD_RECV_GLASS"),
    Empty("ADD_NPC_YUT_EVENT"), Empty("ADD_BTN_GEMBLE"), Empty("ADD_BTN_WARP_CHUNGUM"),
    Empty("ADD_FACTION1_EVENT"), Empty("ADD_FACTION1_EVENT_SHOW"), Empty("ADD_FACTION2_EVENT"),
    Empty("ADD_FACTION2_EVENT_SHOW"), Empty("ADD_TOMBSTONE_EVENT"),
    Empty("ADD_TOMBSTONE_EVENT_SHOW"), Empty("ADD_PVPWINNER_EVENT"),
    Empty("ADD_PVPWINNER_EVENT_SHOW"), Empty("ADD_BTN_LOST_SHOES"), Empty("ADD_BTN_PIZZA_MAKE"),
    Empty("ADD_EVENT_SEED_DONATION"), Empty("ADD_EVENT_CHANGE_FLOWERPOT"),
    Empty("ADD_EVENT_RICE_ROLL1"), Empty("ADD_EVENT_RICE_ROLL2"), Empty("ADD_ANNIVERSARY_EVENT"),
    Empty("ADD_ANNIVERSARY_EVENT_SHOW"), Empty("ADD_COLORPAPER_SHOP_BTN"),
    Empty("ADD_EVENT_BTN_SERIAL"),
};
// clang-format on

bool AnyShown(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (IsDialogVisible(id)) return true;
  return false;
}

// Looks for the control inside the visible dialogs and not for a dialog id, so the list is found
// whichever dialog holds it. Null entries are passed over.
bool ListOf70798Shown() {
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    const CGUIDialog* dialog = GUIManager.dialogList.GetAt(i);
    if (dialog != nullptr && dialog->visible != 0 && dialog->GetControlById(70798) != nullptr)
      return true;
  }
  return false;
}

// The eight-dialog guard and ADD_NEW_SHOP_BTN pass true. The seven-dialog guard passes false, so
// its buttons can still be added while dialog 70373 is shown.
bool ShopDialogsShown(bool with_70373) {
  return (with_70373 && IsDialogVisible(kJungsuExchangeDialogId)) ||
         AnyShown({kProtectExchangeDialogId, kEventExchangeShopDialogId, kPvpPointExchangeDialogId,
                   kPvpPointThirdDialogId, kSeventhEventShopSecondDialogId, kNpcShopDialogId,
                   kShopRepurchaseDialogId});
}

// The stage state byte the gated buttons test: the second from level 120.
uint8_t GatedStateByte() {
  // Without character data the level counts as 0. Level 119 reads byte 0 and level 120 reads byte
  // 1, so the same guard can change its answer when the character gains a level.
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  return GetScriptStagePort().StageStateByte(level >= 120 ? 1 : 0);
}

int32_t Channel() {
  return GetMyCharSelect().GetChannelIndex();
}

// A nonzero TestServerMode replaces the channel condition, so in that mode the channel does not
// matter to the guards that use this.
bool LaunchFlagOrChannel5() {
  return TestServerMode != 0 || Channel() == 5;
}

// Decides whether a row may act at all. It runs before the script's value is read, so a guard
// cannot depend on that value, and a refusal leaves the scripting state unchanged. Each guard has
// its own case, so a new one needs a case here too; otherwise it falls to the final refusal and
// its button never appears.
bool GuardPasses(Guard guard) {
  GuildWarPort& guild = GetGuildWarPort();
  switch (guard) {
    case Guard::kNone:
      return true;
    case Guard::kYangTemple:
      return GatedStateByte() == 3 && LaunchFlagOrChannel5();
    case Guard::kEquipDelivery: {
      // Read once into a local, so that both comparisons work on the same byte.
      const uint8_t b = GatedStateByte();
      return b == 1 || b == 2;
    }
    case Guard::kEquipDeliveryCurrent: {
      const uint8_t b = GatedStateByte();
      return (b == 1 || b == 2) && LaunchFlagOrChannel5();
    }
    case Guard::kShopDialogsEight:
      return !ShopDialogsShown(true);
    case Guard::kShopDialogsSeven:
      return !ShopDialogsShown(false);
    case Guard::kAnniversaryShop:
      return !AnyShown({kProtectExchangeDialogId, kNpcShopDialogId, kShopRepurchaseDialogId}) &&
             !ListOf70798Shown();
    case Guard::kSoulboxStatus:
      return TestServerMode != 0 || GetMyCharSelect().GetServerIndex() == 1;
    case Guard::kGiveSoulbox: {
      // The call fills two values, but only the alliance decides. It starts at -1, and an index of
      // 0 already counts as an alliance.
      int32_t guild_value = -1;
      int32_t alliance = -1;
      return GetScriptStagePort().LocalPlayerValues(&guild_value, &alliance) && alliance >= 0;
    }
    case Guard::kAlliCreate: {
      // Channel 5 closes this button outside test mode, while the two castle-war guards below need
      // channel 5.
      if (TestServerMode == 0 && Channel() == 5) return false;
      if (guild.GuildIndex() < 0 || guild.GuildGrade() != 10) return false;
      const int32_t alliance = guild.AllianceIndex();
      // An index of -1 passes without a further test; from 0 on the guild must also lead the
      // alliance. Another negative index is refused.
      return alliance == -1 || (alliance >= 0 && guild.AllianceLeader() == 1);
    }
    case Guard::kCwProclamation:
      return Channel() == 5 && guild.CastleWarPhase() == 1;
    case Guard::kCwRequest: {
      // Phases 1 to 4 pass, 0 and 5 do not. The proclamation guard accepts phase 1 only, so in
      // that phase both buttons are open.
      const uint8_t phase = guild.CastleWarPhase();
      return Channel() == 5 && phase != 0 && phase != 5;
    }
    case Guard::kGiveRepay:
      return guild.AllianceIndex() != -1 && guild.AllianceLeader() == 1;
    case Guard::kChristmasMap:
      return CurrentTheme() == 1 && CurrentStage() == 1;
    case Guard::kServerNotZero:
      return GetMyCharSelect().GetServerIndex() != 0;
    case Guard::kNothing:
      return false;
  }
  return false;
}

// Picks the string number for the row's first button. For NPC_WARP_THEME_1 the values 4213009 and
// 4314048 give 1012084, and another value gives 300202.
int32_t CaptionText(const ButtonRow& row, int32_t value) {
  switch (row.altRule) {
    case AltRule::kNone:
      return row.text;
    case AltRule::kWarpNpcs:
      return IsWarpCaptionNpc(value) ? row.altText : row.text;
    case AltRule::kHanyaNpc:
      // Narrower than the rule above: NPC_WARP_TO_HANYA_MARKET_PLACE shows 1032077 for 4213009,
      // but keeps its own text 300201 for 4314048.
      return value == 4213009 ? row.altText : row.text;
    case AltRule::kShopNpcs:
      return value == 4240006 || value == 4240007 ? row.altText : row.text;
  }
  return row.text;
}

// Sets a flag to 1 and never back to 0. RowFunction calls it before looking for the dialog, so the
// flag is set even when no button can be added.
void ApplyEffect(Effect effect) {
  ScriptingState& s = GetScriptingState();
  switch (effect) {
    case Effect::kNone:
      break;
    case Effect::kGaboShop:
      s.GaboShopFlag = 1;
      break;
    case Effect::kEightYearsShop:
      s.EightYearsShopFlag = 1;
      break;
    case Effect::kLegendWeaponShop:
      s.LegendWeaponShopFlag = 1;
      break;
  }
}

// The function of one table row (its index is the closure's upvalue).
int RowFunction(lua_State* state) {
  // PushNpcButtonFunction is the one place that makes this closure, and it takes the index from a
  // loop over kRows. That is why the index is used without a range check; a closure made elsewhere
  // would have to keep to the same range.
  const auto index = static_cast<size_t>(lua_tonumber(state, lua_upvalueindex(1)));
  const ButtonRow& row = kRows[index];
  // A refusal returns with the argument still on the stack. Lua discards what a C function leaves
  // there when it reports 0 results.
  if (!GuardPasses(row.guard)) return 0;
  const int32_t value = PopScriptValue(state);
  // The order matters: NPC_WARP_THEME_52_19 called with a value other than 4221001 adds no button,
  // but has already replaced the pending warp.
  if (row.storesWarp) GetScriptingState().PendingWarpNumber = value;
  if (row.onlyValue != 0 && value != row.onlyValue) return 0;
  ApplyEffect(row.effect);
  CGUIDialog* dialog = FindNpcDialog();
  int32_t x = 0;
  int32_t y = 0;
  // Without a dialog or a place for the button the call ends here, after the pending warp and the
  // effect's flag have been written.
  if (dialog == nullptr || !NextNpcButtonPosition(*dialog, row.place, &x, &y)) return 0;
  const std::u16string caption =
      row.fixedCaption != nullptr ? row.fixedCaption : StringText(CaptionText(row, value));
  // When a second button follows, the first is added without a refresh and the row's own setting
  // goes with the second, so the refresh is asked for once, with both in place.
  const bool refresh_now = row.refresh && row.secondId == 0;
  AddNpcTextButton(*dialog, row.id, x, y, caption, value, refresh_now);
  // The second button stands at x 140 whatever x the first was given. ADD_CHANGE_SEANCECARD_BTN
  // thus puts 49215 at y and 49216 at y + 15.
  if (row.secondId != 0)
    AddNpcTextButton(*dialog, row.secondId, 140, y + 15, StringText(row.secondText), value,
                     row.refresh);
  return 0;
}

// The NPC dialog with a place for the next one-column button; false without it.
CGUIDialog* PlaceColumnButton(int32_t gap, int32_t* x, int32_t* y) {
  // Null stands for both a missing dialog and a missing place, so callers need one test. They must
  // not use x and y after a null answer.
  CGUIDialog* dialog = FindNpcDialog();
  NpcButtonPlace place;
  place.gap = gap;
  if (dialog == nullptr || !NextNpcButtonPosition(*dialog, place, x, y)) return nullptr;
  return dialog;
}

// ADD_EX_BTN: two buttons for five NPCs, the first 45 pixels under the NPC's text.
int AddExButton(lua_State* state) {
  const int32_t value = PopScriptValue(state);
  static constexpr struct {
    int32_t npc;
    int32_t first;
    int32_t second;
  } kTexts[] = {{4314009, 1012046, 1032060},
                {4314010, 1012077, 1032061},
                {4314011, 1012029, 1032062},
                {4314012, 1012060, 1032063},
                {4318007, 1032059, 1032065}};
  int32_t x = 0;
  int32_t y = 0;
  CGUIDialog* dialog = PlaceColumnButton(45, &x, &y);
  if (dialog == nullptr) return 0;
  // Each NPC occurs once in the table, so at most one pair is added. For 4314009 button 49013 gets
  // text 1012046 at y, and 49014 gets 1032060 at y + 15. Both leave out the refresh, which follows
  // once after the loop, even when no NPC matched.
  for (const auto& t : kTexts) {
    if (t.npc != value) continue;
    AddNpcTextButton(*dialog, 49013, 140, y, StringText(t.first), value, false);
    AddNpcTextButton(*dialog, 49014, 140, y + 15, StringText(t.second), value, false);
  }
  dialog->Refresh();
  return 0;
}

// NPC_ANSWER_CANCEL: the cancel answer of two NPCs.
int NpcAnswerCancel(lua_State* state) {
  const int32_t value = PopScriptValue(state);
  // Zero marks a value without a cancel answer; the call then ends before the dialog is touched.
  const int32_t text = value == 4315021 ? 1010129 : value == 4315022 ? 1111018 : 0;
  if (text == 0) return 0;
  int32_t x = 0;
  int32_t y = 0;
  if (CGUIDialog* dialog = PlaceColumnButton(15, &x, &y))
    AddNpcTextButton(*dialog, 49104, x, y, StringText(text), value);
  return 0;
}

// ADD_NPC_WARP_INDUN_EXIT: nothing while the quest button shows; under the text it keeps the
// static's own height and 60 pixels more.
int AddIndunExit(lua_State* state) {
  CGUIDialog* dialog = FindNpcDialog();
  // Tested before the argument is read. A quest button that exists but is hidden does not hold
  // back the exit button.
  if (dialog != nullptr)
    if (const CGUIControl* quest = dialog->GetControlById(kNpcSayCompleteButton);
        quest && quest->visible != 0)
      return 0;
  const int32_t value = PopScriptValue(state);
  if (dialog == nullptr) return 0;
  int32_t x = 0;
  int32_t y = 0;
  if (!NextNpcButtonPosition(*dialog, NpcButtonPlace{}, &x, &y)) return 0;
  const int32_t count = dialog->controls.GetSize();
  const CGUIControl* last = dialog->controls.GetAt(count - 1);
  // Applies only while the text static is the last control in the dialog. A static 40 pixels high
  // moves the button down by 40 + 60 - 15 = 85 pixels, counted from the position already worked
  // out.
  if (last != nullptr && last->id == kNpcTextStaticId) y += last->height + 60 - 15;
  AddNpcTextButton(*dialog, 49122, x, y, StringText(value == 4200004 ? 1064131 : 1032032), value);
  return 0;
}

// ADD_RETURN_WARP_BTN: one of two return buttons by NPC; the dialog is refreshed in any case.
int AddReturnWarp(lua_State* state) {
  const int32_t value = PopScriptValue(state);
  CGUIDialog* dialog = FindNpcDialog();
  if (dialog == nullptr) return 0;
  uint32_t id = 0;
  int32_t text = 0;
  // Two NPCs share button 30049, and 4392002 has 30065. An id still at 0 afterwards means a value
  // with no button, and only the refresh is left to do.
  if (value == 4392001 || value == 4314053) {
    id = 30049;
    text = 1032173;
  } else if (value == 4392002) {
    id = 30065;
    text = 1032174;
  }
  int32_t x = 0;
  int32_t y = 0;
  if (id != 0 && NextNpcButtonPosition(*dialog, NpcButtonPlace{}, &x, &y))
    AddNpcTextButton(*dialog, id, x, y, StringText(text), value, false);
  dialog->Refresh();
  return 0;
}

// ADD_NEW_SHOP_BTN (value, kind): the shop of a kind, not while a shop window is open.
int AddNewShop(lua_State* state) {
  // Tested before the arguments are read, so NewShopKind keeps its value while one of the shop
  // dialogs is shown.
  if (ShopDialogsShown(true)) return 0;
  // The script passes the value first and the kind second, so the kind is on top at -1 and the
  // value below it at -2. Both must be read before lua_settop shortens the stack.
  const int32_t value = CheckScriptInt(state, -2);
  const int32_t kind = CheckScriptInt(state, -1);
  // Stored before the dialog is looked up, so the kind changes even when no button can be added.
  GetScriptingState().NewShopKind = kind;
  // An index of -2 removes just the top element, the kind. The value below it goes when the
  // function returns.
  lua_settop(state, -2);
  int32_t x = 0;
  int32_t y = 0;
  if (CGUIDialog* dialog = PlaceColumnButton(15, &x, &y))
    AddNpcTextButton(*dialog, 49008, x, y, StringText(1012188), value);
  return 0;
}

// CW_SHOW: during phase 4 of the castle war, its count in the caption, at x 20.
int CastleWarShow(lua_State* state) {
  // This function is no table row and passes through no Guard, so it tests the phase itself. In
  // another phase the argument is not read.
  if (GetGuildWarPort().CastleWarPhase() != 4) return 0;
  const int32_t value = PopScriptValue(state);
  CGUIDialog* dialog = FindNpcDialog();
  NpcButtonPlace place;
  place.left = 20;
  int32_t x = 0;
  int32_t y = 0;
  if (dialog == nullptr || !NextNpcButtonPosition(*dialog, place, &x, &y)) return 0;
  std::array<char16_t, 64> caption{};
  // String 1012032 serves as the format and receives the castle-war count as a 32-bit integer. The
  // buffer's size is passed along, so the size has to be changed in one place only.
  FormatToBufferW(caption.data(), caption.size(), StringText(1012032),
                  static_cast<int32_t>(GetGuildWarPort().CastleWarCount()));
  AddNpcTextButton(*dialog, 14924, x, y, caption.data(), value);
  return 0;
}

// The skill-teacher captions by job value 1..18 (0: an empty caption).
constexpr std::array<int32_t, 18> kJob2Captions = {
    1012110, 1012111, 1012101, 1012103, 1012102, 1012112, 1012109, 1012106, 1012107,
    1012113, 1032129, 1032130, 1032131, 1032132, 1032133, 0,       1032238, 1032239};
// Indexed like the table above, but read with the third job byte: value 1 gives 1032134, value 17
// gives 1032240, and value 16 gives an empty caption.
constexpr std::array<int32_t, 18> kThirdJobCaptions = {
    1032134, 1032135, 1032136, 1032137, 1032138, 1032139, 1032140, 1032141, 1032142,
    1032143, 1032144, 1032145, 1032146, 1032147, 1032148, 0,       1032240, 1032241};

// Job values start at 1 and the array at 0, so job 1 reads entry 0 and job 18 entry 17. A value
// outside that range gives an empty caption instead of a read past the array. An entry of 0 gives
// the same without asking for string 0.
std::u16string JobCaption(const std::array<int32_t, 18>& captions, int32_t job) {
  if (job < 1 || job > 18) return {};
  const int32_t text = captions[static_cast<size_t>(job - 1)];
  return text != 0 ? StringText(text) : std::u16string();
}

// LearnSkill (NPC id): the skill teacher of the player's faction.
int LearnSkill(lua_State* state) {
  if (g_pMyInfoState == nullptr) return 0;
  const OwnCharacter& own = g_pMyInfoState->Character();
  // The third and fourth job bytes are the two profile bytes after job 2.
  const auto job1 = static_cast<int8_t>(own.job1);
  // The cast to a signed byte makes a stored 255 read as -1, which is the value the tests here
  // compare with.
  const auto faction = static_cast<int8_t>(own.faction);
  // Ends the call before the NPC id is read, so a character without a first job or a faction gets
  // no button from any teacher.
  if (job1 == 0 || faction == -1) return 0;
  const int32_t npc = PopScriptValue(state);
  int32_t x = 0;
  int32_t y = 0;
  CGUIDialog* dialog = PlaceColumnButton(15, &x, &y);
  if (dialog == nullptr) return 0;
  const bool any_faction = faction >= 0 && faction <= 2;
  // Maps three teachers to the faction they serve: 4314032 to 0, 4314033 to 1 and 4324003 to 2.
  // Other ids give -1 and go on to the two teachers that accept each of the factions 0 to 2.
  const int32_t needed = npc == 4314032 ? 0 : npc == 4314033 ? 1 : npc == 4324003 ? 2 : -1;
  if (needed >= 0) {
    const auto job2 = static_cast<int8_t>(own.job2);
    // A character of faction 1 therefore gets no button from 4314032, whatever its job.
    if (faction != needed || job2 == -1) return 0;
    AddNpcTextButton(*dialog, 49232, 140, y, JobCaption(kJob2Captions, job2), npc);
  } else if (npc == 4321008) {
    // This teacher goes by the third job byte, which also selects the caption from
    // kThirdJobCaptions. Both -1 and 0 end the call without a button.
    const auto third = static_cast<int8_t>(own.profileByte3);
    if (!any_faction || third == -1 || third == 0) return 0;
    AddNpcTextButton(*dialog, 49314, 140, y, JobCaption(kThirdJobCaptions, third), 4321008);
  } else if (npc == 4391112) {
    // The fourth job byte only decides whether the button appears; the caption is 1032263 for each
    // job.
    const auto fourth = static_cast<int8_t>(own.profileByte4);
    if (!any_faction || fourth == -1 || fourth == 0) return 0;
    AddNpcTextButton(*dialog, 49355, 140, y, StringText(1032263), 4391112);
  }
  return 0;
}

// ADD_NPC_HELPER_PAGE (NPC id): the helper pages by NPC; the dialog is refreshed in any case.
int AddHelperPage(lua_State* state) {
  const int32_t npc = PopScriptValue(state);
  int32_t x = 0;
  int32_t y = 0;
  CGUIDialog* dialog = PlaceColumnButton(15, &x, &y);
  if (dialog == nullptr) return 0;
  // The three groups tested below have no id in common, so the order of the branches does not
  // matter. An id added to two groups would get the buttons of the first one only.
  auto is = [npc](std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
      if (id == npc) return true;
    return false;
  };
  if (is({4314009, 4314010, 4314011, 4318007, 4314012})) {
    AddNpcTextButton(*dialog, 49154, 140, y, StringText(1032180), npc, false);
  } else if (is({4314021, 4314020, 4314032, 4314033})) {
    // This group gets two pages from the single position found above: 49155 at y and 49156 at y +
    // 15.
    AddNpcTextButton(*dialog, 49155, 140, y, StringText(1032181), npc, false);
    AddNpcTextButton(*dialog, 49156, 140, y + 15, StringText(1032182), npc, false);
  } else if (is({4316009, 4316010})) {
    AddNpcTextButton(*dialog, 49157, 140, y, StringText(1032183), npc, false);
  }
  dialog->Refresh();
  return 0;
}

// Zero stands for an item without a button, and the caller must test for it before adding one.
uint32_t BuffButtonId(int32_t item) {
  switch (item) {
    case 8871511:
      return 49328;
    case 8871512:
      return 49329;
    case 8871521:
      return 49330;
    case 8871522:
      return 49331;
    case 8871531:
      return 49332;
    default:
      return 0;
  }
}

// ADD_OPERATOR_EVENTBUFF_01 (-): one button per buff the server announced.
int AddOperatorEventBuff(lua_State* state) {
  // This refers to the shared list and is no copy. `stamps` is read at the same position as
  // `itemIds`, so it must hold at least as many entries.
  const OperatorEventBuffList& list = GetScriptingState().operatorEventBuffs;
  if (list.flag == 0) return 0;
  // The script's argument is read and dropped; each button carries its item's id as the value
  // instead.
  PopScriptValue(state);
  for (size_t i = 0; i < list.itemIds.size(); ++i) {
    const int32_t item = list.itemIds[i];
    // An entry without a usable id or name is passed over and the loop goes on, while a missing
    // dialog further down ends the whole call.
    if (item <= 0) continue;
    const char16_t* item_name = GetItemDatabase().GetItemName(item);
    if (item_name == nullptr) continue;
    // At most 63 units of the name are used, which limits its share of the 256-unit caption.
    const std::u16string name = std::u16string(item_name).substr(0, 63);
    // A stamp of 0 or less shows zeros.
    const int64_t stamp = list.stamps[i] > 0 ? list.stamps[i] : 0;
    std::array<char16_t, 256> caption{};
    // Splits the stamp's decimal digits into pairs from the left: 1203040506 gives 12, 3, 4, 5 and
    // 6. Ten digits can exceed a 32-bit integer, so the division is done in 64 bits and only the
    // parts are narrowed. String 1140402 receives the name first, then the five numbers.
    FormatToBufferW(caption.data(), caption.size(), StringText(1140402), name,
                    static_cast<int32_t>(stamp / 100000000),
                    static_cast<int32_t>(stamp % 100000000 / 1000000),
                    static_cast<int32_t>(stamp % 1000000 / 10000),
                    static_cast<int32_t>(stamp % 10000 / 100), static_cast<int32_t>(stamp % 100));
    int32_t x = 0;
    int32_t y = 0;
    // Asked again for each item, because the button added in the round before is now part of the
    // dialog and the next one has to go after it.
    CGUIDialog* dialog = PlaceColumnButton(15, &x, &y);
    if (dialog == nullptr) return 0;
    // An item without a button id adds nothing, but the dialog is refreshed for it all the same.
    if (const uint32_t id = BuffButtonId(item); id != 0)
      AddNpcTextButton(*dialog, id, x, y, caption.data(), item, false);
    dialog->Refresh();
  }
  return 0;
}

// Pairs a script name with a function of its own, for cases a ButtonRow cannot express: a second
// argument, a caption formatted at run time, or buttons that differ by NPC.
struct SpecialFunction {
  std::string_view name;
  lua_CFunction function;
};

// Searched before the rows, so a name present in both tables would run the function given here.
constexpr SpecialFunction kSpecials[] = {
    {"ADD_EX_BTN", &AddExButton},
    {"NPC_ANSWER_CANCEL", &NpcAnswerCancel},
    {"ADD_NPC_WARP_INDUN_EXIT", &AddIndunExit},
    {"ADD_RETURN_WARP_BTN", &AddReturnWarp},
    {"ADD_NEW_SHOP_BTN", &AddNewShop},
    {"CW_SHOW", &CastleWarShow},
    {"LearnSkill", &LearnSkill},
    {"ADD_NPC_HELPER_PAGE", &AddHelperPage},
    {"ADD_OPERATOR_EVENTBUFF_01", &AddOperatorEventBuff},
};

}  // namespace

// Both names that RegisterTradeShopScriptFunction can register lead here, so either one adds the
// same button with the same caption.
int AddTradeShopButton(lua_State* state) {
  AddNpcDialogButton(state, kTradeShopNpcButton, 1140439);
  return 0;
}

// The edition selects the global's name: 10 gives ADD_10YEAR_TRADE_SHOP_BTN and 9 gives
// ADD_9YEAR_SHOP. Another edition registers nothing and leaves the stack alone.
void RegisterTradeShopScriptFunction(lua_State* state, int32_t edition) {
  const char* name = edition == 10  ? "ADD_10YEAR_TRADE_SHOP_BTN"
                     : edition == 9 ? "ADD_9YEAR_SHOP"
                                    : nullptr;
  if (name == nullptr) return;
  // The name goes first because lua_settable expects the key below the value. It pops both, so the
  // stack ends at its old height.
  lua_pushstring(state, name);
  lua_pushcclosure(state, &AddTradeShopButton, 0);
  lua_settable(state, LUA_GLOBALSINDEX);
}

// The values for which a row with the warp rule shows its second caption. Adding an NPC here
// changes the caption of each row that uses Alt without naming another rule.
bool IsWarpCaptionNpc(int32_t value) {
  return value == 4213009 || value == 4314048;
}

// On true exactly one function has been pushed for the caller to store or call; on false the stack
// is unchanged. Names are compared by content with case respected, and `name` must not be null.
bool PushNpcButtonFunction(lua_State* state, const char* name) {
  for (const SpecialFunction& special : kSpecials) {
    if (special.name != name) continue;
    lua_pushcclosure(state, special.function, 0);
    return true;
  }
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // The name identifies a row, not the button id: 49056, for one, is shared by many rows that
    // differ in caption, guard or effect.
    if (std::string_view(kRows[i].name) != name) continue;
    // The row's position becomes the closure's single upvalue, which RowFunction reads back.
    // lua_pushcclosure takes the number off the stack, so only the closure remains.
    lua_pushnumber(state, static_cast<lua_Number>(i));
    lua_pushcclosure(state, &RowFunction, 1);
    return true;
  }
  return false;
}

}  // namespace vaelmoor
