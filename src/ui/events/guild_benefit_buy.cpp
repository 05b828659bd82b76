#include "ui/events/guild_benefit_buy.h"

#include "field/field_server.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// A button's benefit kind, the number asked for, what pays it and the refusal's text.
struct BenefitBuy {
  int32_t kind;
  int32_t number;
  bool paidFromMoney;
  int32_t refusal;
};

bool BenefitOf(uint32_t controlId, BenefitBuy& out) {
  // The benefit of the open question: the next level, or the one the window chose.
  const GuildBenefitState& owned = g_GuildBenefitState;
  switch (controlId) {
    case kGuildBenefitsRankBuyYesButton:
      out = {2, GuildInfoLevel() + 1, false, 1051156};
      return true;
    case kGuildBenefitsMemberBuyYesButton:
      out = {3, owned.pendingKind3Index, true, 1071016};
      return true;
    case kGuildBenefitsGreaterBuyYesButton:
      out = {4, owned.pendingKind4Index, true, 1071016};
      return true;
    case kGuildBenefitsBuffBuyYesButton:
      out = {5, owned.pendingKind5Index, false, 1051156};
      return true;
    default:
      return false;
  }
}

}  // namespace

void OnGuildBenefitBuy(uint32_t controlId) {
  BenefitBuy buy{};
  if (!BenefitOf(controlId, buy)) return;
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  const uint64_t cost = table.FindByPair(buy.kind, buy.number);
  // The fund is compared as a signed 32-bit value, the money as a signed 64-bit one.
  const bool tooDear = buy.paidFromMoney
                           ? static_cast<int64_t>(cost) > GuildBenefitsMoney()
                           : static_cast<int32_t>(static_cast<uint32_t>(cost)) > GuildInfoFund();
  if (tooDear) return AddTextNotice(buy.refusal, 255, 0, 0, 1600);
  const TB_GUILDBENEFITS* record = table.FindByPairLoaded(buy.kind, buy.number);
  if (record == nullptr) return;
  auto m = NewUnnumberedFieldMessage<16>(943);
  PutLe32(m.data() + 12, static_cast<uint32_t>(record->nID));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
