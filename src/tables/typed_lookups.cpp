/*
 * Answers typed questions over the tables: by key, by position in key order, by the run of equal
 * keys, or by walking the records when another column is searched. The inherited Records, Find and
 * GetByIndex load the table on first use; after a failed load they act like an empty table, so the
 * lookups then give their not-found value. Text results are borrowed from the table or are fixed
 * fallbacks, and callers must not free them. A few lookups also report a miss in a message box or
 * act on the game through ports.
 */
#include "tables/typed_lookups.h"

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "tables/dungeon_window_port.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "tables/table_notice_port.h"

namespace vaelmoor {

namespace {

constexpr int32_t kDisusedNoticeTextId = 1090073;

// A text cell's text, or "NonData" for a record without one.
template <typename Table>
const char16_t* TextOr(const Table& table, TblTextRef ref, const char16_t* fallback) {
  // Only a null text falls back; an empty stored text is returned as it is.
  const char16_t* text = table.TextOf(ref);
  return text != nullptr ? text : fallback;
}

void TableErrorBox(const std::u16string& text, const char16_t* caption) {
  ShowMessageBox(text, caption, MB_OK);
}

bool InRange(int32_t value, int16_t low, int16_t high) {
  return value >= low && value <= high;
}

}  // namespace

// The random number is drawn only from a table that has records, so an empty table neither
// divides by zero nor moves the shared sequence.
const char16_t* GameTipLookups::GetRandomTip() {
  const int32_t count = static_cast<int32_t>(Records().size());
  if (count == 0) return kTblNonData;
  // Expects the keys to run from 1 to count: with 3 records a draw of 7 gives 7 % 3 + 1 = 2. A gap
  // in the keys ends in kTblNonData.
  const TB_GAMETIP* tip = Find(CrtRand() % count + 1);
  return tip == nullptr ? kTblNonData : TextOr(*this, tip->szTip, kTblNonData);
}

const char16_t* CashShopRollingMsgLookups::GetText() {
  const int32_t count = static_cast<int32_t>(Records().size());
  if (count == 0) return kTblNonData;
  // Keys are taken to run from 0 here, unlike those of the tips: with 3 records a draw of 7 gives
  // key 1.
  const TB_CASHSHOP_ROLLINGMSG* message = Find(CrtRand() % count);
  return message == nullptr ? kTblNonData : TextOr(*this, message->szText, kTblNonData);
}

const char16_t* SkillAttrLookups::GetName(int32_t attribute_id) {
  const TB_SKILLATTRIBUTE* record = Find(attribute_id);
  return record == nullptr ? kTblNonData : TextOr(*this, record->szName, kTblNonData);
}

bool SkillAttrLookups::IsShow(int32_t attribute_id) {
  const TB_SKILLATTRIBUTE* record = Find(attribute_id);
  if (record == nullptr) {
    TableErrorBox(FormatW(u"SkillAttrTbl::IsShow BLANK [nID : %d]", attribute_id), u"Table Error");
    return false;
  }
  return record->show != 0;
}

bool SkillAttrLookups::IsInvalidJob(int32_t attribute_id, int32_t job) {
  const TB_SKILLATTRIBUTE* record = Find(attribute_id);
  if (record == nullptr) {
    TableErrorBox(FormatW(u"SkillAttrTbl::InvalidJob BLANK [nID : %d]", attribute_id),
                  u"Table Error");
    return false;
  }
  // The mask has 32 bits and the job wraps round them: job 35 tests bit 3. The unsigned cast keeps
  // the remainder from being negative.
  const uint32_t bit = static_cast<uint32_t>(job) % 32;
  return ((static_cast<uint32_t>(record->invalidJobMask) >> bit) & 1u) != 0;
}

const char16_t* JobBaseLookups::GetName(int32_t job_id) {
  const TB_JOBBASE* record = Find(job_id);
  return record == nullptr ? kTblNonData : TextOr(*this, record->szName, kTblNonData);
}

// The three values are not the table's key, so the records are walked in key order and the first
// one matching all three gives the name.
const char16_t* JobGrowthLookups::GetName(int8_t c, int8_t f, int8_t j) {
  for (const auto& [key, record] : Records()) {
    if (record->c == c && record->f == f && record->j == j)
      return TextOr(*this, record->szName, kTblNonData);
  }
  return kTblNonData;
}

const char16_t* JobGrowthLookups::GetSecondName(int8_t c, int8_t f, int8_t j) {
  for (const auto& [key, record] : Records()) {
    if (record->c == c && record->f == f && record->j == j)
      return TextOr(*this, record->szSecondName, kTblNonData);
  }
  return kTblNonData;
}

const char16_t* ConditionLookups::GetName(int32_t condition_id) {
  const TB_CONDITION* record = Find(condition_id);
  return record == nullptr ? kTblNonData : TextOr(*this, record->szName, kTblNonData);
}

// Goes from item to set, against the direction of the key, so it walks the table. An item listed
// in several sets gives the first in key order; -1 means that no set has it.
int32_t SetequipitemLookups::FindSetOfItem(uint32_t item_id) {
  for (const auto& [key, record] : Records()) {
    if (record->itemId == item_id) return static_cast<int32_t>(record->nID);
  }
  return -1;
}

int32_t SetequipitemLookups::CountSetItems(int32_t set_id) {
  return static_cast<int32_t>(Records().count(set_id));
}

const char16_t* SetequipitemValueLookups::GetText(int32_t set_id) {
  const TB_SETEQUIPITEMVALUE* record = Find(set_id);
  return record == nullptr ? kTblNonData : TextOr(*this, record->szText, kTblNonData);
}

// Compares bytes in the service code page, so each record's text is converted first and the
// caller's text must be in that code page. The first match decides: if it is not enabled the
// result is 0, even if a later record has the same text.
int32_t ChatBuffLookups::FindByText(const char* text) {
  if (text == nullptr) return 0;
  const std::string_view wanted(text);
  for (const auto& [key, record] : Records()) {
    const char16_t* own = TextOf(record->szText);
    if (own == nullptr) continue;
    if (WideToMultiByte(ServiceCodePage(), own) == wanted)
      return record->enabled != 0 ? static_cast<int32_t>(record->nID) : 0;
  }
  return 0;
}

// A name without a match gives an empty string, not kTblNonData. The comparison is exact,
// including case.
const char16_t* TitleLookups::FindByName(const char16_t* name) {
  if (name == nullptr || *name == 0) return u"";
  const std::u16string_view wanted(name);
  for (const auto& [key, record] : Records()) {
    const char16_t* own = TextOf(record->szName);
    if (own != nullptr && wanted == own) return TextOr(*this, record->szText, u"");
  }
  return u"";
}

// n counts from 0 among the records of the group only: with groups 1, 2, 1 in key order, n = 1 in
// group 1 is the third record. An n below 0 or past the group's end gives kTblNonData.
const char16_t* YangYakTextLookups::GetText(int32_t n, uint8_t group) {
  int32_t seen = 0;
  for (const auto& [key, record] : Records()) {
    if (record->group != group) continue;
    if (seen == n) return TextOr(*this, record->szText, kTblNonData);
    ++seen;
  }
  return kTblNonData;
}

const TB_INDUNUIINFO* IndunUiInfoLookups::Find(uint16_t button_id) {
  for (const auto& [key, record] : Records()) {
    if (record->buttonId == button_id) return record;
  }
  return nullptr;
}

void IndunUiInfoLookups::HideFlaggedButtons() {
  DungeonWindowPort& window = GetDungeonWindowPort();
  for (const auto& [key, record] : Records()) {
    // Buttons are only hidden here; a record without the flag does not bring its button back.
    if (record->hidden != 0) window.HideButton(record->buttonId);
  }
}

// The first barring record ends the walk, so at most one notice appears per call. A record counts
// only if the current theme and the current stage both lie in its ranges, ends included.
bool DisuseLookups::IsDisusedHere(int32_t id) {
  MapLocationPort& location = GetMapLocationPort();
  const int32_t theme = location.CurrentTheme();
  const int32_t stage = location.CurrentStage();
  auto notice = [&] {
    const char16_t* text = StringText(kDisusedNoticeTextId);
    GetTableNoticePort().ShowNotice(text);
  };

  for (const auto& [key, record] : Records()) {
    const bool here = InRange(theme, record->themeLow, record->themeHigh) &&
                      InRange(stage, record->stageLow, record->stageHigh);
    if (record->kind == 4) {
      // Only the range keys 4001..4999 bar by kind 4; other kind-4 records bar nothing.
      if (key < 4001 || key > 4999 || !here) continue;
      // The field lower chooses the form: 0 means that idOrUpper is one exact id, otherwise the
      // two are the inclusive ends of a range, so 100 and 200 bar 150. A match by range shows no
      // notice.
      if (record->lower == 0) {
        if (static_cast<uint32_t>(id) == record->idOrUpper) {
          notice();
          return true;
        }
      } else if (id >= static_cast<int32_t>(record->lower) &&
                 id <= static_cast<int32_t>(record->idOrUpper)) {
        return true;
      }
    } else if (record->kind == 5) {
      if (here && static_cast<uint32_t>(id) == record->idOrUpper) {
        notice();
        return true;
      }
    }
  }
  return false;
}

const TB_GUILDBENEFITS* GuildbenefitsLookups::FindByPairLoaded(int32_t a, int32_t b) {
  for (const auto& [key, record] : Records()) {
    if (record->first == a && record->second == b) return record;
  }
  return nullptr;
}

uint64_t GuildbenefitsLookups::FindByPair(int32_t a, int32_t b) {
  const TB_GUILDBENEFITS* record = FindByPairLoaded(a, b);
  if (record == nullptr) return 0;
  // Widening before the shift keeps the high half: numberHigh 1 and numberLow 2 give 0x100000002.
  // A result of 0 can mean a stored 0 or no record.
  return (static_cast<uint64_t>(record->numberHigh) << 32) | record->numberLow;
}

// The four bytes at 38 are a text cell; callers get them as stored, as the table's users
// always did.
int32_t GuildbenefitsLookups::GetValueByPair(int32_t a, int32_t b) {
  const TB_GUILDBENEFITS* record = FindByPairLoaded(a, b);
  return record == nullptr ? 0 : static_cast<int32_t>(record->szText38);
}

const TB_POCKETINFOTABLE* PocketInfoLookups::GetLinkSlot(int32_t id, int8_t link_slot) {
  const auto& records = Records();
  const auto [first, last] = records.equal_range(id);
  for (auto it = first; it != last; ++it) {
    if (it->second->linkSlot == link_slot) return it->second;
  }
  const int32_t level = AccountLevel.load();
  // Only account levels 1 and 2 see the box; for others the miss is just the null result.
  if (level == 1 || level == 2) {
    TableErrorBox(FormatW(u"nId = %d / linkSlot = %d", id, static_cast<int32_t>(link_slot)),
                  u"TB_POCKETINFOTABLE Error");
  }
  return nullptr;
}

const TB_SELECTBOX* SelectboxLookups::GetLinkSlot(int32_t id, int8_t link_slot) {
  const auto& records = Records();
  const auto [first, last] = records.equal_range(id);
  for (auto it = first; it != last; ++it) {
    if (it->second->linkSlot == link_slot) return it->second;
  }
  return nullptr;
}

const char16_t* MapLookups::GetMapName(int32_t map_id, uint32_t sub_map_id) {
  const auto& records = Records();
  // The key alone is not enough: several records can share a map id, and subMapId picks one among
  // them.
  const auto [first, last] = records.equal_range(map_id);
  for (auto it = first; it != last; ++it) {
    if (it->second->subMapId == sub_map_id) return TextOr(*this, it->second->szName, kTblNonData);
  }
  return kTblNonData;
}

const char16_t* ThemeStageLookups::GetText(int32_t key, uint32_t second_id) {
  const auto& records = Records();
  const auto [first, last] = records.equal_range(key);
  for (auto it = first; it != last; ++it) {
    if (it->second->secondId == second_id) return TextOr(*this, it->second->szText, kTblNonData);
  }
  return kTblNonData;
}

const char16_t* HelpSayLookups::GetTextByIndex(int32_t index) {
  const int32_t count = static_cast<int32_t>(Records().size());
  if (index < 0 || index > count) return u"NonIndex";
  const TB_HELPSAY* record = GetByIndex(index);
  return record == nullptr ? kTblNonData : TextOr(*this, record->szText, kTblNonData);
}

// Defines a getter by position in key order, not by key. A position out of range gives 0, the same
// as a stored 0. GetByIndex steps there from the first record, so the cost of a call grows with
// the index.
#define VM_FIELD_BY_INDEX(Layer, Getter, Record, field)                 \
  int32_t Layer::Getter(int32_t index) {                                \
    const Record* record = GetByIndex(index);                           \
    return record == nullptr ? 0 : static_cast<int32_t>(record->field); \
  }
VM_FIELD_BY_INDEX(MantleLookups, GetValue4, TB_MANTLE, value4)
VM_FIELD_BY_INDEX(MantleLookups, GetValue8, TB_MANTLE, value8)
VM_FIELD_BY_INDEX(MantleLookups, GetValue9, TB_MANTLE, value9)
VM_FIELD_BY_INDEX(MantleLookups, GetValue10, TB_MANTLE, value10)
VM_FIELD_BY_INDEX(MantleLookups, GetValue12, TB_MANTLE, value12)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetKey, TB_MANTLEFRM, nID)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue4, TB_MANTLEFRM, value4)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue7, TB_MANTLEFRM, value7)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue10, TB_MANTLEFRM, value10)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue6, TB_MANTLEFRM, value6)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue9, TB_MANTLEFRM, value9)
VM_FIELD_BY_INDEX(MantleFrmLookups, GetValue12, TB_MANTLEFRM, value12)
#undef VM_FIELD_BY_INDEX

}  // namespace vaelmoor
