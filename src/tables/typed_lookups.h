#pragma once

#include <cstdint>
#include <map>

#include "tables/table_records.h"
#include "tables/tbl_chart.h"

// The lookups that the catalogue's tables offer on top of CTblChart's own (find by key, n-th
// record, walks, keys). Each table class of the catalogue derives from one of the layers below,
// or straight from its chart when it has no lookups of its own. Every lookup loads its table
// when it is not loaded; a table that fails to load answers like an empty one.

namespace vaelmoor {

template <typename Record>
using UniqueKeyChart = CTblChart<Record, std::map<int32_t, Record*>>;
template <typename Record>
using MultiKeyChart = CTblChart<Record, std::multimap<int32_t, Record*>>;

// The text of a missing record.
inline constexpr const char16_t* kTblNonData = u"NonData";

class GameTipLookups : public UniqueKeyChart<TB_GAMETIP> {
 public:
  // The tip keyed (random mod record count) + 1; "NonData" for an empty table.
  const char16_t* GetRandomTip();

 protected:
  using CTblChart::CTblChart;
};

class CashShopRollingMsgLookups : public UniqueKeyChart<TB_CASHSHOP_ROLLINGMSG> {
 public:
  // The message keyed random mod record count; "NonData" for an empty table.
  const char16_t* GetText();

 protected:
  using CTblChart::CTblChart;
};

class SkillAttrLookups : public UniqueKeyChart<TB_SKILLATTRIBUTE> {
 public:
  const char16_t* GetName(int32_t attribute_id);
  // A missing attribute shows "SkillAttrTbl::IsShow BLANK [nID : id]" and answers false.
  bool IsShow(int32_t attribute_id);
  // Bit (job mod 32) of the attribute's job mask; a missing attribute shows a box, false.
  bool IsInvalidJob(int32_t attribute_id, int32_t job);

 protected:
  using CTblChart::CTblChart;
};

class JobBaseLookups : public UniqueKeyChart<TB_JOBBASE> {
 public:
  const char16_t* GetName(int32_t job_id);

 protected:
  using CTblChart::CTblChart;
};

class JobGrowthLookups : public UniqueKeyChart<TB_JOBGROWTH> {
 public:
  // The names of the first record in key order whose three stage bytes match.
  const char16_t* GetName(int8_t c, int8_t f, int8_t j);
  const char16_t* GetSecondName(int8_t c, int8_t f, int8_t j);

 protected:
  using CTblChart::CTblChart;
};

class ConditionLookups : public UniqueKeyChart<TB_CONDITION> {
 public:
  const char16_t* GetName(int32_t condition_id);

 protected:
  using CTblChart::CTblChart;
};

class SetequipitemLookups : public MultiKeyChart<TB_SETEQUIPITEM> {
 public:
  // The set id of the first record naming the item, -1 when no set holds it.
  int32_t FindSetOfItem(uint32_t item_id);
  int32_t CountSetItems(int32_t set_id);

 protected:
  using CTblChart::CTblChart;
};

class SetequipitemValueLookups : public MultiKeyChart<TB_SETEQUIPITEMVALUE> {
 public:
  const char16_t* GetText(int32_t set_id);

 protected:
  using CTblChart::CTblChart;
};

class ChatBuffLookups : public UniqueKeyChart<TB_CHATBUFF> {
 public:
  // The key of the first record whose text, in the client's code page, equals `text` byte for
  // byte; 0 when that record is disabled or none matches.
  int32_t FindByText(const char* text);

 protected:
  using CTblChart::CTblChart;
};

class TitleLookups : public UniqueKeyChart<TB_TITLE> {
 public:
  // The second text of the first record whose name equals `name`; "" when none does.
  const char16_t* FindByName(const char16_t* name);

 protected:
  using CTblChart::CTblChart;
};

class YangYakTextLookups : public UniqueKeyChart<TB_YANGYAKTEXT> {
 public:
  // The text of the n-th record (from 0, key order) of the group.
  const char16_t* GetText(int32_t n, uint8_t group);

 protected:
  using CTblChart::CTblChart;
};

class IndunUiInfoLookups : public UniqueKeyChart<TB_INDUNUIINFO> {
 public:
  // The first record for the button control id; this hides the find by key.
  const TB_INDUNUIINFO* Find(uint16_t button_id);
  // Hides every flagged record's button in the hell-dungeon window.
  void HideFlaggedButtons();

 protected:
  using CTblChart::CTblChart;
};

class DisuseLookups : public UniqueKeyChart<TB_DISUSE> {
 public:
  // Whether the item or skill id is barred on the current map; a barred single id also shows
  // the string-table notice 1090073.
  bool IsDisusedHere(int32_t id);

 protected:
  using CTblChart::CTblChart;
};

class GuildbenefitsLookups : public UniqueKeyChart<TB_GUILDBENEFITS> {
 public:
  // The first record (key order) whose first and second values are a and b, and two of its
  // fields; 0 or null when none matches.
  uint64_t FindByPair(int32_t a, int32_t b);
  int32_t GetValueByPair(int32_t a, int32_t b);
  const TB_GUILDBENEFITS* FindByPairLoaded(int32_t a, int32_t b);

 protected:
  using CTblChart::CTblChart;
};

class PocketInfoLookups : public MultiKeyChart<TB_POCKETINFOTABLE> {
 public:
  // The first record under `id` with the link slot; null, after a box for game masters, when
  // there is none.
  const TB_POCKETINFOTABLE* GetLinkSlot(int32_t id, int8_t link_slot);

 protected:
  using CTblChart::CTblChart;
};

class SelectboxLookups : public MultiKeyChart<TB_SELECTBOX> {
 public:
  const TB_SELECTBOX* GetLinkSlot(int32_t id, int8_t link_slot);

 protected:
  using CTblChart::CTblChart;
};

class MapLookups : public MultiKeyChart<TB_MAP> {
 public:
  const char16_t* GetMapName(int32_t map_id, uint32_t sub_map_id);

 protected:
  using CTblChart::CTblChart;
};

class ThemeStageLookups : public MultiKeyChart<TB_THEMESTAGE> {
 public:
  const char16_t* GetText(int32_t key, uint32_t second_id);

 protected:
  using CTblChart::CTblChart;
};

class HelpSayLookups : public UniqueKeyChart<TB_HELPSAY> {
 public:
  // "NonIndex" below 0 or above the record count, "NonData" at the count.
  const char16_t* GetTextByIndex(int32_t index);

 protected:
  using CTblChart::CTblChart;
};

// Fields of the n-th record (key order); 0 past the end.
class MantleLookups : public UniqueKeyChart<TB_MANTLE> {
 public:
  int32_t GetValue4(int32_t index);
  int32_t GetValue8(int32_t index);
  int32_t GetValue9(int32_t index);
  int32_t GetValue10(int32_t index);
  int32_t GetValue12(int32_t index);

 protected:
  using CTblChart::CTblChart;
};

class MantleFrmLookups : public UniqueKeyChart<TB_MANTLEFRM> {
 public:
  int32_t GetKey(int32_t index);
  int32_t GetValue4(int32_t index);
  int32_t GetValue7(int32_t index);
  int32_t GetValue10(int32_t index);
  int32_t GetValue6(int32_t index);
  int32_t GetValue9(int32_t index);
  int32_t GetValue12(int32_t index);

 protected:
  using CTblChart::CTblChart;
};

// A table whose one lookup is a scan for the first record (key order) matching a value.
template <typename Record, typename Value, bool (*Matches)(const Record&, Value)>
class ScanLookups : public UniqueKeyChart<Record> {
 public:
  const Record* FindByValue(Value value) {
    for (const auto& entry : this->Records()) {
      if (Matches(*entry.second, value)) return entry.second;
    }
    return nullptr;
  }

 protected:
  using Base = UniqueKeyChart<Record>;
  using Base::Base;
};

template <typename Record>
bool MatchesKey(const Record& record, uint32_t value) {
  return static_cast<uint32_t>(record.nID) == value;
}
inline bool MatchesRankingEvent(const TB_RANKINGEVENT& r, int16_t v) {
  return r.value == v;
}
inline bool MatchesUpgradeEquip(const TB_UPGRADEEQUIP& r, uint32_t v) {
  return r.value4 == v || r.value12 == v;
}
inline bool MatchesEquipRefine(const TB_EQUIPREFINE& r, uint32_t v) {
  return r.value2 == v || r.value6 == v;
}
inline bool MatchesConvenientFunction(const TB_CONVENIENTFUNCTION& r, uint32_t v) {
  return r.value == v;
}
inline bool MatchesNpcStorel(const TB_NPCSTOREL& r, uint32_t v) {
  return r.value == v;
}
inline bool MatchesNpcStoreItem(const TB_NPCSTOREITEM& r, uint32_t v) {
  return r.value == v;
}
inline bool MatchesTgaAvatar(const TB_TGAAVATARLIST& r, uint32_t v) {
  return r.avatarId == v;
}
inline bool MatchesRarodachainBuff(const TB_RARODALINKBUFF& r, uint32_t v) {
  return r.value == v;
}
inline bool MatchesLetterQuest(const TB_LETTERQUEST& r, uint8_t v) {
  return r.areaGroup == v;
}
inline bool MatchesInterGrationEvent(const TB_INTERGRATIONEVENTUIINFO& r, uint32_t v) {
  return r.value == v;
}
inline bool MatchesDonateStoneTime(const TB_DONATESTONEEVENTTIME& r, uint32_t v) {
  return r.value == v;
}
// The field is taken as 0..255 and the argument as -128..127, so a field of 128 or more never
// matches.
inline bool MatchesLevelUpEvent(const TB_LEVELUPEVENT& r, int8_t v) {
  return static_cast<int32_t>(r.value) == static_cast<int32_t>(v);
}

using RankingEventScan = ScanLookups<TB_RANKINGEVENT, int16_t, &MatchesRankingEvent>;
using UpgradeEquipScan = ScanLookups<TB_UPGRADEEQUIP, uint32_t, &MatchesUpgradeEquip>;
using EquipRefineScan = ScanLookups<TB_EQUIPREFINE, uint32_t, &MatchesEquipRefine>;
using ConvenientFunctionScan =
    ScanLookups<TB_CONVENIENTFUNCTION, uint32_t, &MatchesConvenientFunction>;
using NpcStorelScan = ScanLookups<TB_NPCSTOREL, uint32_t, &MatchesNpcStorel>;
using NpcStoreItemScan = ScanLookups<TB_NPCSTOREITEM, uint32_t, &MatchesNpcStoreItem>;
using NestOfAncientDragonScan =
    ScanLookups<TB_NESTOFANCIENTDRAGONREWARD, uint32_t, &MatchesKey<TB_NESTOFANCIENTDRAGONREWARD>>;
using TgaAvatarScan = ScanLookups<TB_TGAAVATARLIST, uint32_t, &MatchesTgaAvatar>;
using RarodachainBuffScan = ScanLookups<TB_RARODALINKBUFF, uint32_t, &MatchesRarodachainBuff>;
using LetterQuestScan = ScanLookups<TB_LETTERQUEST, uint8_t, &MatchesLetterQuest>;
using InterGrationEventScan =
    ScanLookups<TB_INTERGRATIONEVENTUIINFO, uint32_t, &MatchesInterGrationEvent>;
using DonateStoneInfoScan =
    ScanLookups<TB_DONATESTONEEVENTINFO, uint32_t, &MatchesKey<TB_DONATESTONEEVENTINFO>>;
using DonateStoneTimeScan = ScanLookups<TB_DONATESTONEEVENTTIME, uint32_t, &MatchesDonateStoneTime>;
using LevelUpEventScan = ScanLookups<TB_LEVELUPEVENT, int8_t, &MatchesLevelUpEvent>;
using RarodaSlotScan = ScanLookups<TB_RARODASLOT, uint32_t, &MatchesKey<TB_RARODASLOT>>;
using EnchantAccScan = ScanLookups<TB_ENCHANTACC, uint32_t, &MatchesKey<TB_ENCHANTACC>>;
using EquipGrowupScan = ScanLookups<TB_UPGRADEITEM, uint32_t, &MatchesKey<TB_UPGRADEITEM>>;
using BeautyshopScan = ScanLookups<TB_BEAUTYSHOP, uint32_t, &MatchesKey<TB_BEAUTYSHOP>>;
using PremiumbeautyshopScan =
    ScanLookups<TB_PREMIUMBEAUTYSHOP, uint32_t, &MatchesKey<TB_PREMIUMBEAUTYSHOP>>;

}  // namespace vaelmoor
