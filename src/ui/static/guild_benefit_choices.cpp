/*
 * Handles clicks on the icons of the guild benefits window and asks for confirmation before a
 * purchase. A click goes from OnMouse to ChooseBenefit, which checks the character's right to
 * choose, the guild's level and what is already owned, then calls ShowGuildBenefitConfirm to build
 * the question. The chosen index of a member, greater or buff benefit is left in the shared
 * GuildBenefitState. Icons count from 0 within their range, while table indexes count from 1.
 */
#include "ui/static/guild_benefit_choices.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/code_page_fonts.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {
namespace {

constexpr size_t kChooserTextBytes = 20;
// The two fields lie back to back, as 48 plus 20 is 68, so a read past 20 bytes would run from the
// first name into the second.
constexpr size_t kChooserTextOffsets[] = {48, 68};  // texts 2 and 3 of the guild information
constexpr size_t kBenefitCurrencyOffset = 20;
constexpr size_t kBenefitLevelOffset = 30;
constexpr size_t kBenefitBoxUnits = 256;

// Whether the own character's name, in the client's code page, is one of the two names of the
// guild information that may choose benefits.
bool MayChooseBenefits() {
  if (g_pMyInfoState == nullptr) return false;
  bool lossy = false;
  const std::string own =
      WideToMultiByte(ClientCodePage, g_pMyInfoState->Character().Name(), &lossy);
  // An empty name would match a guild information without names, and a character the code page
  // lacks turns into '?', which would match another name.
  if (own.empty() || lossy) return false;
  const auto& record = GetMessengerServer().guildInfo;
  for (size_t offset : kChooserTextOffsets) {
    const char* text = reinterpret_cast<const char*>(record.data() + offset);
    // strnlen stops at 20 bytes, so a name that fills its field without a terminator is still read
    // correctly.
    const std::string_view chooser(text, strnlen(text, kChooserTextBytes));
    if (own == chooser) return true;
  }
  return false;
}

const uint8_t* BenefitBytes(const TB_GUILDBENEFITS* record) {
  return reinterpret_cast<const uint8_t*>(record);
}

// The level starts at byte 30, which is no multiple of four, so it is put together by GetLe32 and
// not read through an integer pointer.
int32_t RequiredLevelOf(const TB_GUILDBENEFITS* record) {
  return static_cast<int32_t>(GetLe32(BenefitBytes(record) + kBenefitLevelOffset));
}

// A greater benefit or buff the guild may take: in the table, within its level, not owned.
const TB_GUILDBENEFITS* Takeable(int32_t kind, int32_t index, int32_t owned_a, int32_t owned_b) {
  const TB_GUILDBENEFITS* record = CreateAndLoad(g_pGuildbenefitsTbl).FindByPairLoaded(kind, index);
  if (record == nullptr || RequiredLevelOf(record) > GuildInfoLevel()) return nullptr;
  // Two owned values are compared because a guild can hold two buffs; for the greater benefits the
  // caller passes the same value twice.
  if (record->second == owned_a || record->second == owned_b) return nullptr;
  return record;
}

void ChooseBenefit(uint32_t id) {
  if (!MayChooseBenefits()) return ShowTextBox(1051154);
  GuildBenefitState& state = g_GuildBenefitState;
  const int32_t level = GuildInfoLevel();
  // Only upper bounds are tested, so the tests depend on the icon ranges rising in the order rank,
  // member, greater, buff, and on Register letting in no other ids.
  if (id <= kGuildBenefitsRankLastIcon) {
    // Only the icon right after the present level can be bought: at level 3 that is the first icon
    // plus 3, whose question is about index 4.
    if (static_cast<int32_t>(id - kGuildBenefitsRankFirstIcon) == level)
      ShowGuildBenefitConfirm(2, id, kGuildBenefitsRankFirstIcon, kGuildBenefitsRankBuyQuestion);
    return;
  }
  if (id <= kGuildBenefitsMemberLastIcon) {
    const auto index = static_cast<int32_t>(id - kGuildBenefitsMemberFirstIcon) + 1;
    const TB_GUILDBENEFITS* record = CreateAndLoad(g_pGuildbenefitsTbl).FindByPairLoaded(3, index);
    if (record == nullptr || level < 1) return;
    // Member benefits are taken in order of their ids: with 41 owned only the record with id 42
    // passes. With none owned only the first icon does.
    const bool next = record->nID == state.kind3BenefitId + 1 ||
                      (state.kind3BenefitId <= 0 && id == kGuildBenefitsMemberFirstIcon);
    if (!next) return;
    ShowGuildBenefitConfirm(3, id, kGuildBenefitsMemberFirstIcon, kGuildBenefitsMemberBuyQuestion);
    state.pendingKind3Index = index;
    return;
  }
  if (id <= kGuildBenefitsGreaterLastIcon) {
    // A guild holds one greater benefit at a time, so any owned one refuses the click with a
    // message.
    if (state.kind4Index != 0) return ShowTextBox(1051160);
    const auto index = static_cast<int32_t>(id - kGuildBenefitsGreaterFirstIcon) + 1;
    if (Takeable(4, index, state.kind4Index, state.kind4Index) == nullptr) return;
    ShowGuildBenefitConfirm(4, id, kGuildBenefitsGreaterFirstIcon,
                            kGuildBenefitsGreaterBuyQuestion);
    state.pendingKind4Index = index;
    return;
  }
  // There are two places for buffs; the refusal comes only when both are filled, 0 meaning a free
  // one.
  if (state.kind5FirstIndex != 0 && state.kind5SecondIndex != 0) return ShowTextBox(1051160);
  const auto index = static_cast<int32_t>(id - kGuildBenefitsBuffFirstIcon) + 1;
  if (Takeable(5, index, state.kind5FirstIndex, state.kind5SecondIndex) == nullptr) return;
  ShowGuildBenefitConfirm(5, id, kGuildBenefitsBuffFirstIcon, kGuildBenefitsBuffBuyQuestion);
  state.pendingKind5Index = index;
}

// The question's text: the benefit's name, its price and its currency; empty for a currency the
// window does not know or no record.
std::u16string BenefitQuestion(int32_t kind, int32_t index) {
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  for (int32_t i = 0;; ++i) {
    const TB_GUILDBENEFITS* record = table.GetByIndex(i);
    // The walk by position ends at the first null record, which here means that no record has this
    // kind and index.
    if (record == nullptr) return {};
    if (record->first != kind || record->second != index) continue;
    const uint8_t currency = BenefitBytes(record)[kBenefitCurrencyOffset];
    if (currency > 1) return {};
    // FindByPair yields the price, not a record; the record itself was found by the loop.
    const uint64_t price = table.FindByPair(kind, index);
    const char16_t* name = table.TextOf(record->szText7);
    std::u16string text =
        FormatW(StringText(1051151), std::u16string_view(name != nullptr ? name : u""),
                std::u16string_view(FormatNumberWithCommas(static_cast<int64_t>(price))),
                std::u16string_view(StringText(currency == 0 ? 1051152 : 1051153)));
    // Leaves at most 255 units, one less than the box's 256.
    if (text.size() > kBenefitBoxUnits - 1) text.resize(kBenefitBoxUnits - 1);
    return text;
  }
}

}  // namespace

void ShowGuildBenefitConfirm(int32_t kind, uint32_t id, uint32_t first, int32_t boxKind) {
  const int32_t owned = g_GuildBenefitState.kind5FirstIndex;
  if (id >= kGuildBenefitsBuffFirstIcon && id <= kGuildBenefitsBuffLastIcon && owned != 0) {
    // Buff icons form pairs, and a second buff may not come from the pair of the first. If the
    // owned one is at position 2 of the range, position 3 is refused, as both halve to 1, while
    // position 4 passes.
    const auto owned_control = static_cast<uint32_t>(kGuildBenefitsGreaterFootnote + owned);
    // Without this bound the unsigned subtraction below could wrap for a control that lies before
    // the buff icons.
    if (owned_control >= kGuildBenefitsBuffFirstIcon &&
        (owned_control - kGuildBenefitsBuffFirstIcon) / 2 == (id - kGuildBenefitsBuffFirstIcon) / 2)
      return ShowTextBox(1051161);
  }
  // No question is shown for an id that has no static in the dialog.
  if (GetGuildDialogs().GuildBenefitsDialog.GetStatic(id) == nullptr) return;
  ShowReadyTextBox(BenefitQuestion(kind, static_cast<int32_t>(id - first + 1)), boxKind);
}

// The result is false whether or not a box was opened.
bool GuildBenefitChoices::OnMouse(CGUIStatic& control, const StaticMouse&) {
  ChooseBenefit(control.id);
  return false;
}

// Enters each icon of the four ranges, both ends included, for left button presses only.
void GuildBenefitChoices::Register(StaticCaseTable& table) {
  for (auto [first, last] :
       {std::pair{kGuildBenefitsRankFirstIcon, kGuildBenefitsRankLastIcon},
        std::pair{kGuildBenefitsMemberFirstIcon, kGuildBenefitsMemberLastIcon},
        std::pair{kGuildBenefitsGreaterFirstIcon, kGuildBenefitsGreaterLastIcon},
        std::pair{kGuildBenefitsBuffFirstIcon, kGuildBenefitsBuffLastIcon}})
    for (uint32_t id = first; id <= last; ++id) table.leftDowns.Register(id, *this);
}

}  // namespace vaelmoor
