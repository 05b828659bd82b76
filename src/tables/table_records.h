#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/npc_name_tbl.h"
#include "tables/string_tbl.h"
#include "tables/tbl_chart.h"

// The packed records of the catalogue's tables, one per table file, laid out cell for cell like
// the file's columns. Fields that a reader in the client interprets are named; the spans between
// them are kept as raw bytes (`cellsNN`, NN being the position) whose column widths only the data
// files settle. Text cells are 4-byte references into the owning table's text store.

namespace vaelmoor {

#pragma pack(push, 1)

struct TB_GAMETIP {
  int32_t nID;
  TblTextRef szTip;
};
static_assert(sizeof(TB_GAMETIP) == 8);

struct TB_FORTUNEBASE {
  int32_t nID;
  uint8_t cells04[9];
  TblTextRef szText;
};
static_assert(sizeof(TB_FORTUNEBASE) == 17 && offsetof(TB_FORTUNEBASE, szText) == 13);

struct TB_FORTUNETEXT {
  uint16_t nID;
  TblTextRef szText;
};
static_assert(sizeof(TB_FORTUNETEXT) == 6);

struct TB_SKILLATTRIBUTE {
  uint16_t nID;
  TblTextRef szName;
  uint16_t invalidJobMask;  // bit n: the attribute is invalid for job n
  uint8_t show;
};
static_assert(sizeof(TB_SKILLATTRIBUTE) == 9 && offsetof(TB_SKILLATTRIBUTE, invalidJobMask) == 6);

struct TB_RECYCLE {
  int32_t nID;
  uint8_t cells04[4];
  TblTextRef szName;
  uint8_t cells12[8];
  TblTextRef szText;
  uint8_t cells24[51];
};
static_assert(sizeof(TB_RECYCLE) == 75 && offsetof(TB_RECYCLE, szText) == 20);

struct AUCTION_BUY_CTRL {
  int32_t nID;
  uint8_t cells04[1];
  TblTextRef szName;
};
static_assert(sizeof(AUCTION_BUY_CTRL) == 9);

struct AUCTION_SELL_CTRL {
  int32_t nID;
  uint8_t cells04[7];
  TblTextRef szName;
};
static_assert(sizeof(AUCTION_SELL_CTRL) == 15);

struct TB_JOBBASE {
  int32_t nID;
  TblTextRef szName;
  uint8_t cells08[32];
};
static_assert(sizeof(TB_JOBBASE) == 40);

struct TB_JOBGROWTH {
  int32_t nID;
  TblTextRef szName;
  TblTextRef szSecondName;
  int8_t c;
  int8_t f;
  int8_t j;
  uint8_t cells15[16];
};
static_assert(sizeof(TB_JOBGROWTH) == 31 && offsetof(TB_JOBGROWTH, c) == 12);

struct TB_CONDITION {
  uint16_t nID;
  TblTextRef szName;
  uint8_t cells06[2];
  TblTextRef szText;
  uint8_t cells12[2];
};
static_assert(sizeof(TB_CONDITION) == 14 && offsetof(TB_CONDITION, szText) == 8);

struct TB_SOCKETTABLE {
  int32_t nID;
  uint8_t cells04[2];
  TblTextRef szName;
  uint8_t cells10[19];
};
static_assert(sizeof(TB_SOCKETTABLE) == 29 && offsetof(TB_SOCKETTABLE, szName) == 6);

struct TB_POCKETINFOTABLE {
  int32_t nID;
  int8_t linkSlot;
  uint8_t cells05[13];
};
static_assert(sizeof(TB_POCKETINFOTABLE) == 18);

struct TB_JOBSTLV {
  int32_t nID;
  TblTextRef szName;
  uint8_t cells08[71];
};
static_assert(sizeof(TB_JOBSTLV) == 79);

// These two files hold a text where every other table holds its key; the loader keys their
// records by the first four stored bytes of that cell.
struct TB_CHARACTERLEVELUP {
  TblTextRef szName;
  uint8_t cells04[40];
};
static_assert(sizeof(TB_CHARACTERLEVELUP) == 44);

struct TB_CHARACTERSTATUS {
  TblTextRef szName;
  uint8_t cells04[36];
};
static_assert(sizeof(TB_CHARACTERSTATUS) == 40);

struct TB_EMOTICON {
  int32_t nID;
  TblTextRef szName;
  uint8_t cells08[8];
};
static_assert(sizeof(TB_EMOTICON) == 16);

struct TB_WEAPONACC {
  int32_t nID;
  TblTextRef szName;
  uint8_t cells08[12];
};
static_assert(sizeof(TB_WEAPONACC) == 20);

struct TB_THEME {
  uint16_t nID;
  uint8_t cells02[1];
};
static_assert(sizeof(TB_THEME) == 3);

struct TB_EXP {
  int32_t nID;
  uint8_t cells04[5];
};
static_assert(sizeof(TB_EXP) == 9);

struct TB_HELPSAY {
  int32_t nID;
  uint8_t cells04[22];
  TblTextRef szText;
};
static_assert(sizeof(TB_HELPSAY) == 30 && offsetof(TB_HELPSAY, szText) == 26);

struct TB_LEARNSKILL {
  int32_t nID;
  uint8_t cells04[9];
  TblTextRef szTexts[5];
  uint8_t cells33[4];
};
static_assert(sizeof(TB_LEARNSKILL) == 37 && offsetof(TB_LEARNSKILL, szTexts) == 13);

struct TB_SELECTBOX {
  int32_t nID;
  int8_t linkSlot;
  uint8_t cells05[23];
};
static_assert(sizeof(TB_SELECTBOX) == 28);

struct TB_SETEQUIPITEM {
  uint16_t nID;  // the set id
  uint8_t cells02[1];
  uint32_t itemId;
};
static_assert(sizeof(TB_SETEQUIPITEM) == 7 && offsetof(TB_SETEQUIPITEM, itemId) == 3);

struct TB_SETEQUIPITEMVALUE {
  uint16_t nID;  // the set id
  uint8_t cells02[7];
  TblTextRef szText;
  TblTextRef szText2;
  TblTextRef szText3;
};
static_assert(sizeof(TB_SETEQUIPITEMVALUE) == 21 && offsetof(TB_SETEQUIPITEMVALUE, szText) == 9);

struct TB_EQUIPELE {
  int32_t nID;
  uint8_t cells04[26];
};
static_assert(sizeof(TB_EQUIPELE) == 30);

struct TB_CHATFILTER {
  int32_t nID;
  TblTextRef szWord;
};
static_assert(sizeof(TB_CHATFILTER) == 8);

struct TB_THEMESTAGE {
  uint32_t nID;
  uint32_t secondId;
  TblTextRef szText;
  TblTextRef szText2;
};
static_assert(sizeof(TB_THEMESTAGE) == 16);

struct TB_MAP {
  uint32_t nID;  // the map id
  uint32_t subMapId;
  TblTextRef szName;
  TblTextRef szTexts[3];
  uint8_t cells24[1];
};
static_assert(sizeof(TB_MAP) == 25 && offsetof(TB_MAP, szName) == 8);

struct TB_SKILL {
  int32_t nID;
  uint8_t cells04[31];
};
static_assert(sizeof(TB_SKILL) == 35);

struct TB_SKILL_LEVEL_PAIR {
  uint8_t kind;  // 0 ends the list
  int32_t value;
};
static_assert(sizeof(TB_SKILL_LEVEL_PAIR) == 5);

struct TB_SKILL_LEVEL_ORG {
  int32_t nID;
  int32_t value1;
  int8_t value2;
  int32_t value3;
  int32_t value4;
  int32_t value5;
  int32_t value6;
  int32_t value7;
  TB_SKILL_LEVEL_PAIR pairs[7];
};
static_assert(sizeof(TB_SKILL_LEVEL_ORG) == 64 && offsetof(TB_SKILL_LEVEL_ORG, value3) == 9 &&
              offsetof(TB_SKILL_LEVEL_ORG, pairs) == 29);

struct TB_RESOURCE_PATH {
  int32_t nID;
  uint8_t cells04[2];
  TblTextRef szFileName;
  TblTextRef szFolder;
};
static_assert(sizeof(TB_RESOURCE_PATH) == 14 && offsetof(TB_RESOURCE_PATH, szFileName) == 6);

// The cash shop's menu lines. The group, column and order bytes have no other reading: a 2-byte
// key leaves bytes 2-4 for the three signed numbers in the order the group building names them.
struct TB_CASHSHOPMENU {
  uint16_t nID;
  int8_t nGroup;
  int8_t nColumn;
  int8_t nOrder;
  TblTextRef szName;
};
static_assert(sizeof(TB_CASHSHOPMENU) == 9 && offsetof(TB_CASHSHOPMENU, nGroup) == 2 &&
              offsetof(TB_CASHSHOPMENU, szName) == 5);

struct TB_CASHSHOP_ROLLINGMSG {
  int32_t nID;
  TblTextRef szText;
};
static_assert(sizeof(TB_CASHSHOP_ROLLINGMSG) == 8);

struct TB_MANTLE {
  int32_t nID;
  uint32_t value4;
  uint8_t value8;
  uint8_t value9;
  int16_t value10;
  int16_t value12;
};
static_assert(sizeof(TB_MANTLE) == 14);

struct TB_MANTLEFRM {
  uint32_t nID;
  uint16_t value4;
  uint8_t value6;
  uint16_t value7;
  uint8_t value9;
  uint16_t value10;
  uint8_t value12;
};
static_assert(sizeof(TB_MANTLEFRM) == 13 && offsetof(TB_MANTLEFRM, value10) == 10);

struct TB_CHATBUFF {
  uint32_t nID;
  uint8_t enabled;
  TblTextRef szText;
};
static_assert(sizeof(TB_CHATBUFF) == 9);

struct TB_TITLE {
  uint16_t nID;
  TblTextRef szName;
  TblTextRef szText;
};
static_assert(sizeof(TB_TITLE) == 10);

struct TB_YANGYAKTEXT {
  int32_t nID;
  uint8_t cells04[1];
  TblTextRef szName;
  uint8_t group;
  uint8_t cells10[4];
  TblTextRef szText;
};
static_assert(sizeof(TB_YANGYAKTEXT) == 18 && offsetof(TB_YANGYAKTEXT, group) == 9 &&
              offsetof(TB_YANGYAKTEXT, szText) == 14);

struct TB_DAYMISSION {
  int32_t nID;
  uint8_t cells04[9];
};
static_assert(sizeof(TB_DAYMISSION) == 13);

struct TB_INDUNUIINFO {
  int32_t nID;
  uint8_t cells04[2];
  uint16_t buttonId;  // control id of the hell-dungeon window's button
  uint8_t hidden;
  TblTextRef szText9;
  uint8_t cells13[2];
  TblTextRef szTexts15[5];
  uint8_t cells35[2];
  int32_t shownItem37;  // the first item the entry shows; -1 for none
  // The entry's own fields: the ticket (entry kind 1; also the second item shown), the dungeon
  // value of the entry requests, the paid map move of the warp rows, and the entry kind.
  uint16_t ticketPocket;
  int32_t ticketItemId;
  int32_t dungeonValue;  // -1 for none
  uint16_t moveTheme;
  uint16_t moveStage;
  uint16_t moveX;
  uint16_t moveY;
  uint32_t moveFee;
  uint16_t entryKind;   // 1 = use a ticket item, 2 = send the entry request
  TblTextRef szText65;  // the confirmation text's key, or none
  TblTextRef szText69;
};
static_assert(
    sizeof(TB_INDUNUIINFO) == 73 && offsetof(TB_INDUNUIINFO, buttonId) == 6 &&
    offsetof(TB_INDUNUIINFO, szTexts15) == 15 && offsetof(TB_INDUNUIINFO, shownItem37) == 37 &&
    offsetof(TB_INDUNUIINFO, ticketItemId) == 43 && offsetof(TB_INDUNUIINFO, dungeonValue) == 47 &&
    offsetof(TB_INDUNUIINFO, moveTheme) == 51 && offsetof(TB_INDUNUIINFO, moveFee) == 59 &&
    offsetof(TB_INDUNUIINFO, entryKind) == 63 && offsetof(TB_INDUNUIINFO, szText65) == 65);

struct TB_ENCHANTEFFECT {
  int32_t nID;
  uint8_t cells04[110];
};
static_assert(sizeof(TB_ENCHANTEFFECT) == 114);

struct TB_LISTQUEST {
  int32_t nID;
  uint8_t cells04[14];
  TblTextRef szText18;
  uint8_t cells22[1];
  TblTextRef szTexts23[5];
  uint8_t cells43[1];
  TblTextRef szTexts44[5];
  uint8_t cells64[40];
};
static_assert(sizeof(TB_LISTQUEST) == 104 && offsetof(TB_LISTQUEST, szTexts23) == 23 &&
              offsetof(TB_LISTQUEST, szTexts44) == 44);

struct TB_ROULETTE {
  int32_t nID;
  uint8_t cells04[22];
};
static_assert(sizeof(TB_ROULETTE) == 26);

struct TB_PERSONALSHOPPOINT {
  int32_t nID;
  uint8_t cells04[20];
};
static_assert(sizeof(TB_PERSONALSHOPPOINT) == 24);

struct TB_SKILLEFFECT {
  int32_t nID;
  uint8_t cells04[4];
};
static_assert(sizeof(TB_SKILLEFFECT) == 8);

struct TB_WORLDMAP {
  int32_t nID;
  uint8_t cells04[18];
  TblTextRef szName;
  uint8_t cells26[28];
  TblTextRef szTexts[24];  // positions 54 to 146
};
static_assert(sizeof(TB_WORLDMAP) == 150 && offsetof(TB_WORLDMAP, szTexts) == 54);

struct TB_GIFTPOCKET {
  int32_t nID;
  uint8_t cells04[29];
  TblTextRef szText;
};
static_assert(sizeof(TB_GIFTPOCKET) == 37);

struct TB_DISUSE {
  uint32_t nID;
  uint8_t kind;
  int16_t themeLow;
  int16_t themeHigh;
  int16_t stageLow;
  int16_t stageHigh;
  uint32_t idOrUpper;  // the barred id, or the upper bound of a barred range
  uint32_t lower;      // 0: a single id
};
static_assert(sizeof(TB_DISUSE) == 21 && offsetof(TB_DISUSE, idOrUpper) == 13);

struct TB_EQUIPELEMENTRELATION {
  int32_t nID;
  uint8_t cells04[28];
};
static_assert(sizeof(TB_EQUIPELEMENTRELATION) == 32);

struct TB_TITLENICKNAME {
  int32_t nID;
  TblTextRef szName;
  uint8_t cells08[31];
  TblTextRef szText39;
  TblTextRef szText43;
};
static_assert(sizeof(TB_TITLENICKNAME) == 47 && offsetof(TB_TITLENICKNAME, szText39) == 39);

struct TB_COMEBACKITEM {
  int32_t nID;
  uint8_t cells04[20];
};
static_assert(sizeof(TB_COMEBACKITEM) == 24);

struct TB_GUILDBENEFITS {
  int32_t nID;
  uint8_t first;
  uint8_t second;
  uint8_t cells06[1];
  TblTextRef szText7;
  uint8_t cells11[10];
  uint32_t numberLow;
  uint32_t numberHigh;
  uint8_t cells29[5];
  TblTextRef szText34;
  TblTextRef szText38;  // also read as a plain i32 by one lookup
};
static_assert(sizeof(TB_GUILDBENEFITS) == 42 && offsetof(TB_GUILDBENEFITS, numberLow) == 21 &&
              offsetof(TB_GUILDBENEFITS, szText34) == 34);

struct TB_RANKINGEVENT {
  int32_t nID;
  int16_t value;
  uint8_t cells06[8];
  TblTextRef szText;
  uint8_t cells18[16];
};
static_assert(sizeof(TB_RANKINGEVENT) == 34 && offsetof(TB_RANKINGEVENT, szText) == 14);

struct TB_UPGRADEEQUIP {
  int32_t nID;
  uint32_t value4;
  uint8_t cells08[4];
  uint32_t value12;
  uint8_t cells16[8];
};
static_assert(sizeof(TB_UPGRADEEQUIP) == 24);

struct TB_EQUIPREFINE {
  uint16_t nID;
  uint32_t value2;
  uint32_t value6;
  uint8_t cells10[10];
};
static_assert(sizeof(TB_EQUIPREFINE) == 20);

struct TB_CONVENIENTFUNCTION {
  int32_t nID;
  uint32_t value;
  uint8_t cells08[8];
  TblTextRef szText16;
  TblTextRef szText20;
};
static_assert(sizeof(TB_CONVENIENTFUNCTION) == 24);

struct TB_NPCSTOREL {
  int32_t nID;
  uint8_t cells04[4];
  uint32_t value;
  uint8_t cells12[9];
  TblTextRef szText;
};
static_assert(sizeof(TB_NPCSTOREL) == 25 && offsetof(TB_NPCSTOREL, szText) == 21);

struct TB_NPCSTOREITEM {
  int32_t nID;
  uint32_t value;  // the store the row belongs to
  uint8_t enabled;
  uint8_t tab;
  int32_t itemId;
  uint32_t price;  // in the row's currency
  uint8_t kind;    // 0 money, 1 points, 2 the cost item
  int32_t costItemId;
  uint8_t display;
  uint8_t discount;
};
static_assert(sizeof(TB_NPCSTOREITEM) == 25);

struct TB_NESTOFANCIENTDRAGONREWARD {
  int32_t nID;
  uint8_t cells04[11];
  TblTextRef szText;
  uint8_t cells19[12];
};
static_assert(sizeof(TB_NESTOFANCIENTDRAGONREWARD) == 31);

struct TB_TGAAVATARLIST {
  uint16_t nID;
  uint8_t cells02[1];
  uint32_t avatarId;
  uint8_t flag;
};
static_assert(sizeof(TB_TGAAVATARLIST) == 8 && offsetof(TB_TGAAVATARLIST, avatarId) == 3);

struct TB_RARODALINKBUFF {
  int32_t nID;
  uint32_t value;
  uint8_t cells08[16];
};
static_assert(sizeof(TB_RARODALINKBUFF) == 24);

// The letter quest table: whether a row is listed, the quest it belongs to, its level band, its
// area (group and text), its goal (text and count) and its name, as the quest progress list
// and the journal's letters tab show them.
struct TB_LETTERQUEST {
  int32_t nID;
  uint8_t listed;
  uint32_t questId;
  uint8_t minLevel;
  uint8_t maxLevel;
  uint8_t areaGroup;
  TblTextRef areaText;
  uint8_t cells16[4];
  TblTextRef goalText;
  uint8_t cell24;
  uint16_t goalCount;
  uint8_t cells27[5];
  TblTextRef name;
  TblTextRef szText36;
};
static_assert(sizeof(TB_LETTERQUEST) == 40 && offsetof(TB_LETTERQUEST, questId) == 5 &&
              offsetof(TB_LETTERQUEST, goalText) == 20 &&
              offsetof(TB_LETTERQUEST, goalCount) == 25 && offsetof(TB_LETTERQUEST, name) == 32);

struct TB_INTERGRATIONEVENTUIINFO {
  int32_t nID;
  uint8_t cells04[1];
  uint32_t value;
};
static_assert(sizeof(TB_INTERGRATIONEVENTUIINFO) == 9);

struct TB_DONATESTONEEVENTINFO {
  uint32_t nID;
  uint8_t cells04[46];
};
static_assert(sizeof(TB_DONATESTONEEVENTINFO) == 50);

struct TB_DONATESTONEEVENTTIME {
  int32_t nID;
  uint32_t value;
};
static_assert(sizeof(TB_DONATESTONEEVENTTIME) == 8);

// The event window's attendance rewards: the reward of one day count of one reward set.
struct TB_ATTENDANCEREWARD {
  int32_t nID;
  int16_t rewardSet;
  int16_t dayCount;
  uint32_t itemId;
  uint8_t count;
};
static_assert(sizeof(TB_ATTENDANCEREWARD) == 13);

struct TB_LEVELUPEVENT {
  int32_t nID;
  uint8_t cells04[4];
  uint8_t value;
  uint8_t cells09[22];
};
static_assert(sizeof(TB_LEVELUPEVENT) == 31 && offsetof(TB_LEVELUPEVENT, value) == 8);

struct TB_RARODASLOT {
  uint32_t nID;
  uint8_t cells04[12];
};
static_assert(sizeof(TB_RARODASLOT) == 16);

struct TB_ENCHANTACC {
  uint32_t nID;
  uint8_t cells04[120];
};
static_assert(sizeof(TB_ENCHANTACC) == 124);

// An equipment growth: the item it upgrades, its money cost and four (material, count) pairs
// (material 0: none).
struct TB_UPGRADEITEM {
  struct Material {
    int32_t itemId;
    int32_t count;
  };
  uint32_t nID;
  int32_t itemId;
  uint8_t cells08[4];
  int32_t cost;
  uint8_t cells16[8];
  Material materials[4];
};
static_assert(sizeof(TB_UPGRADEITEM) == 56 && offsetof(TB_UPGRADEITEM, cost) == 12 &&
              offsetof(TB_UPGRADEITEM, materials) == 24);

struct TB_BEAUTYSHOP {
  uint32_t nID;
  uint8_t cells04[21];
};
static_assert(sizeof(TB_BEAUTYSHOP) == 25);

struct TB_PREMIUMBEAUTYSHOP {
  uint32_t nID;
  uint8_t cells04[40];
};
static_assert(sizeof(TB_PREMIUMBEAUTYSHOP) == 44);

#pragma pack(pop)

}  // namespace vaelmoor
