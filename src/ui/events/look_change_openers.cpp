/*
 * Decides whether a look change may start, then fills the shared look lists from the beauty shop
 * rows and shows the dialog that steps through them. Each opener first asks its refusal function,
 * which returns the text of the first rule that matches, or 0 when none does. A refusal shows that
 * text and leaves the look state and the lists untouched. The coupon opener refills one pair of
 * lists, eyes or hair, while the sex change resets the whole table first.
 */
#include "ui/events/look_change_openers.h"

#include <vector>

#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/own_player_port.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "net/messenger_stage_port.h"
#include "objects/my_player_object.h"
#include "stage/look_change_state.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/beauty_shop_rows.h"
#include "ui/events/case_helpers.h"
#include "ui/events/look_change_case.h"

namespace vaelmoor {
namespace {

// Tab 1 holds the eye rows and tab 2 the hair rows. The limit counts per list, so the two lists of
// a tab fill up independently.
constexpr size_t kTabOneCapacity = 150;
constexpr size_t kTabTwoCapacity = 200;

// Rows beyond a list's capacity are left out.
void AppendLook(std::vector<int32_t>& list, uint32_t item, size_t capacity) {
  if (list.size() < capacity) list.push_back(static_cast<int32_t>(item));
}

jObject_MyPlayer* LookLocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

// 0 without a local player; the coupon's row filter then lets through only the rows of kind 0.
int32_t LookPlayerKind() {
  const jObject_MyPlayer* player = LookLocalPlayer();
  return player != nullptr ? player->m_characterKind : 0;
}

int32_t LookKindValue() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
}

int32_t LookPlayerMode() {
  return GetOwnPlayerPort().OwnPlayerMode().value_or(0);
}

uint8_t TradeDialogState() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Trade().tradeMode : 0;
}

// The cash shop holds the player, or the field's event state is 2.
bool ShopOrEventHolds() {
  return GetCashShopPort().ShopStateByte() == 2 || GuildWarState == 2;
}

// The fishing refusal of the two fishing states, 0 while neither runs.
int32_t FishingRefusal(int32_t stateA, int32_t stateB) {
  // State A is tested first, so its text wins when both states run.
  const StageState& s = GetStageState();
  if (s.FishingStateA > 0) return stateA;
  if (s.FishingStateB > 0) return stateB;
  return 0;
}

bool ChaosServerWarHere(int32_t theme, int32_t stage) {
  return IsChaosServerWarStage(theme, stage) || IsChaosServerWarLobby(theme, stage);
}

// The coupon's refusal text, 0 when the change may go on.
int32_t CouponRefusal() {
  // The order of the tests decides which text shows when several rules apply.
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (!IsListedMap()) return 1042016;
  if (LookPlayerMode() == 1 || LookPlayerMode() == 2) return 1061021;
  // On both themes stage 25 gives 1063018 and stage 43 gives 1065197, while stage 30 goes on to
  // the rules below.
  if (theme == 10 || theme == 15) {
    if (stage >= 21 && stage <= 28) return 1063018;
    if (stage >= 41 && stage <= 46) return 1065197;
  }
  if (ChaosServerWarHere(theme, stage)) return 1065207;
  if (GuildWarState >= 2) return 1060025;
  if (GetMessengerStagePort().BattleMatchActive()) return 1065054;
  if (ShopOrEventHolds()) return 1040003;
  if (TradeDialogState() > 0) return 1042024;
  return FishingRefusal(1120015, 1120045);
}

// A look lock, or the worn items that forbid a sex change: a value D on places 1, 12, 11 or 9, or
// anything on 6.
bool WornItemsForbidSexChange() {
  // Tested ahead of the info state, so a lock forbids the change even when no worn items can be
  // read.
  for (uint32_t lock : GetLookChangeState().AppearanceLocks)
    if (lock != 0) return true;
  if (g_pMyInfoState == nullptr) return false;
  const auto& worn = g_pMyInfoState->Pockets().equipment;
  // An empty place is skipped before the database is asked for its value.
  for (size_t place : {1u, 12u, 11u, 9u})
    if (worn[place].itemId != 0 && GetItemDatabase().GetItemValueD(worn[place].itemId) != 0)
      return true;
  return worn[6].itemId != 0;
}

int32_t SexChangeRefusal() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  // Comes before the map rules, so a forbidding item is named even on a map that would refuse as
  // well.
  if (WornItemsForbidSexChange()) return 1073095;
  if (!IsListedMap()) return 210006;
  if (LookPlayerMode() == 1 || LookPlayerMode() == 2) return 1061025;
  if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 28) return 1063021;
  if (IsChaosWarMap(theme, stage)) return 1065197;
  if (ChaosServerWarHere(theme, stage)) return 1065207;
  if (IsInfinityDungeonMap()) return 1074285;
  if (GuildWarState >= 2) return 1060030;
  if (GetMessengerStagePort().BattleMatchActive()) return 1065055;
  if (ShopOrEventHolds()) return 1040007;
  if (TradeDialogState() > 0) return 210013;
  return FishingRefusal(1120017, 1120048);
}

void ShowLookDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(1);
}

}  // namespace

void OnAppearanceCouponConfirm(uint32_t controlId) {
  CloseTopDialogs();
  if (const int32_t refusal = CouponRefusal(); refusal != 0) {
    ShowTextBox(refusal);
    return;
  }
  LookChangeState& s = GetLookChangeState();
  LookTables& lists = GetLookTables();
  s.LookPreviewItem = 0;
  const int32_t kind_value = LookKindValue();
  const int32_t player_kind = LookPlayerKind();
  // Any other control id is handled as the hair coupon.
  const bool eyes = controlId == 37809;
  s.LookCouponPlace = eyes ? 8 : 7;
  // Kind value 2 with the eye coupon gives 9110012, kind value 1 with the hair coupon 9010011. Any
  // other kind value leaves the base item as it was.
  if (kind_value == 1 || kind_value == 2)
    s.LookCouponBaseItem =
        eyes ? (kind_value == 1 ? 9110011 : 9110012) : (kind_value == 1 ? 9010011 : 9010012);
  // References into the shared tables: clearing and filling them touches this coupon's pair only.
  auto& first = eyes ? lists.eyes[0] : lists.hair[0];
  auto& second = eyes ? lists.eyes[1] : lists.hair[1];
  first.clear();
  second.clear();
  const uint32_t tab = eyes ? 1 : 2;
  for (const BeautyRow& row : BeautyShopRows()) {
    if (!row.enabled || row.tab != tab) continue;
    // For player kind 1 the rows of kind 1 and 0 pass and those of kind 2 are skipped.
    if (row.kind != static_cast<uint32_t>(player_kind) && row.kind != 0) continue;
    if (eyes) {
      AppendLook(row.kind == 1 ? first : second, row.item, kTabOneCapacity);
    } else {
      // A hair row of kind 0 goes into both lists, each under its own limit.
      if (row.kind == 1 || row.kind == 0) AppendLook(first, row.item, kTabTwoCapacity);
      if (row.kind == 2 || row.kind == 0) AppendLook(second, row.item, kTabTwoCapacity);
    }
  }
  ShowLookDialog(eyes ? kEyeChangeDialogId : kHairChangeDialogId);
}

void OnSexChangeConfirm() {
  // The dialogs close whether or not the change is then refused.
  CloseTopDialogs();
  if (const int32_t refusal = SexChangeRefusal(); refusal != 0) {
    ShowTextBox(refusal);
    return;
  }
  SetDefaultLook();
  LookTables& lists = GetLookTables();
  lists = {};
  // Unlike the coupon's loop, rows are not filtered by the player's kind, because the dialog steps
  // through the other gender's lists.
  for (const BeautyRow& row : BeautyShopRows()) {
    if (!row.enabled) continue;
    if (row.tab == 1) {
      AppendLook(row.kind == 1 ? lists.eyes[0] : lists.eyes[1], row.item, kTabOneCapacity);
    } else if (row.tab == 2) {
      if (row.kind == 1 || row.kind == 0) AppendLook(lists.hair[0], row.item, kTabTwoCapacity);
      if (row.kind == 2 || row.kind == 0) AppendLook(lists.hair[1], row.item, kTabTwoCapacity);
    }
  }
  ShowLookDialog(kSexChangeDialogId);
}

}  // namespace vaelmoor
