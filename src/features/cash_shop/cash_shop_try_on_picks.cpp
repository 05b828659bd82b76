/*
 * Turns a chosen shop grid cell into a pick, keeps the picks consistent with each other and
 * updates the look being tried on. PickGridCell drives it: it checks the cell, releases or
 * replaces the pick, undoes or shows previews, applies the exclusion rules and, for the ordinary
 * categories, ends in ComposeTryOnLook. The picks live in m_anTryOnItem as list indices, one slot
 * per sub-category with -1 for none, and the other methods translate them to items or packages.
 * Old picks have to be read before a slot changes, because undoing a preview depends on the item
 * it showed.
 */
#include <algorithm>

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gamedata/item_database.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/player_own_state_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// Sub-categories that mix item kinds, so their picks can clash with the single-category ones.
// PickGridCell fills oldMixed in this order.
constexpr int32_t kMixed[] = {1181, 1182, 1183, 1185};

// The look field of GetCashShopState().shop.m_LookTry a given-up 1108 pick of a kind showed; 0 for
// none.
size_t MixedLookField(int32_t kind) {
  switch (kind) {
    case 2:
      return 48;
    case 3:
      return 28;
    case 4:
      return 20;
    case 5:
      return 16;
    case 6:
      return 32;
    case 7:
      return 52;
    case 8:
      return 24;
    case 9:
      return 40;
    case 16:
      return 108;
    case 17:
      return 60;
    case 19:
      return 56;
    default:
      return 0;
  }
}

}  // namespace

// Packs the sub-category numbers into consecutive slots by adding up the lengths of the runs
// already passed. 1123 skips the 8 numbers of the first run and gives 8 + 2 = 10; 1185 follows the
// 46 numbers of all runs and gives 46. The gaps, 1184 among them, give -1.
int32_t CashShop::TryOnSlot(int32_t sub) {
  static constexpr std::pair<int32_t, int32_t> kRuns[] = {{1111, 1118}, {1121, 1126}, {1131, 1136},
                                                          {1141, 1148}, {1151, 1156}, {1161, 1163},
                                                          {1171, 1176}, {1181, 1183}};
  int32_t base = 0;
  for (const auto& [first, last] : kRuns) {
    if (sub >= first && sub <= last) return base + sub - first;
    base += last - first + 1;
  }
  return sub == 1185 ? base : -1;
}

// Gives a writable slot, so callers can both test and clear a pick through it. An unmapped sub
// gets a shared dummy that is set back to -1 on each call, so it reads as no pick and a write to
// it is lost.
int32_t& CashShop::Pick(int32_t sub) {
  static int32_t none = -1;
  const int32_t slot = TryOnSlot(sub);
  if (slot < 0) return none = -1;
  return GetCashShopState().shop.m_anTryOnItem[static_cast<size_t>(slot)];
}

// Gives 0 for an unmapped sub, an empty slot or an entry that can't be read. For 1185 the index
// counts search hits rather than catalogue entries, so it is checked against the present size of
// the hit list.
int32_t CashShop::PickedItem(int32_t sub) const {
  const int32_t slot = TryOnSlot(sub);
  if (slot < 0) return 0;
  const int32_t e = GetCashShopState().shop.m_anTryOnItem[static_cast<size_t>(slot)];
  if (e < 0) return 0;
  if (sub == 1185)
    return static_cast<size_t>(e) < GetCashShopState().shop.m_vecSearchHits.size()
               ? GetCashShopState().shop.m_vecSearchHits[static_cast<size_t>(e)].entry.nItemId
               : 0;
  CashShopEntry entry;
  if (!Browse().ReadEntry(sub, e, entry)) return 0;
  return std::max(entry.nItemId, 0);
}

bool CashShop::PickedPackage(int32_t sub, CashShopPackage& out) const {
  const int32_t slot = TryOnSlot(sub);
  if (sub < 1152 || sub > 1156 || slot < 0) return false;
  return Browse().ReadPackage(sub, GetCashShopState().shop.m_anTryOnItem[static_cast<size_t>(slot)],
                              out);
}

// Removing first keeps one row per main and sub, and puts the newest pick at the end.
void CashShop::AddTryOnPick(int32_t main, int32_t sub, int32_t index) {
  RemoveTryOnPick(main, sub);
  GetCashShopState().shop.m_vecTryOnPicks.push_back({main, sub, index});
}

void CashShop::RemoveTryOnPick(int32_t main, int32_t sub) {
  const auto it =
      std::find_if(GetCashShopState().shop.m_vecTryOnPicks.begin(),
                   GetCashShopState().shop.m_vecTryOnPicks.end(),
                   [&](const CashShopPick& p) { return p.main == main && p.sub == sub; });
  if (it != GetCashShopState().shop.m_vecTryOnPicks.end())
    GetCashShopState().shop.m_vecTryOnPicks.erase(it);
}

// Drops the chosen package when it contains an item of the given kind. Only the first sub from
// 1152 to 1156 that holds a pick is examined; after it the method returns whether or not an item
// matched.
void CashShop::ReleasePackageOfKind(int32_t kind) {
  if (kind < 0) return;
  for (int32_t sub = 1152; sub <= 1156; ++sub) {
    if (Pick(sub) == -1) continue;
    CashShopPackage package;
    if (!PickedPackage(sub, package)) return;
    for (const CashShopEntry& entry : package.aEntries)
      if (ItemTypeOfId(entry.nItemId) == kind) {
        // The index is saved before the slot is cleared, since Pick(sub) reads -1 afterwards.
        GetCashShopState().shop.m_nReleasedPackage = Pick(sub);
        Pick(sub) = -1;
        GetCashShopState().shop.m_abPackageReleased[static_cast<size_t>(sub - 1152)] = 1;
        return;
      }
    return;
  }
}

// Returns true only when the choice ran through to ComposeTryOnLook. False covers refusals, but
// also accepted picks in the ability category, 1106 and 1176, which finish earlier, so it doesn't
// mean that nothing changed.
bool CashShop::PickGridCell(int32_t cell, bool repick) {
  const int32_t main = GetCashShopState().shop.m_nMainCategory;
  const int32_t sub = CurrentSubCategory();
  if (TryOnSlot(sub) < 0) return false;
  if (main == 1106 && GetPlayerOwnStatePort().PcBangType() != 1 &&
      GetPlayerOwnStatePort().PcBangType() != 2) {
    ShowSystemMessage(StringText(1132012), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return false;
  }
  // Ten cells a page: cell 3 on page 2 is entry 23.
  const int32_t e = cell + 10 * GetCashShopState().shop.m_nPage;
  const int32_t bound = sub == 1185
                            ? static_cast<int32_t>(GetCashShopState().shop.m_vecSearchHits.size())
                            : static_cast<int32_t>(CashShopCatalogueCopy::kListEntries);
  if (GetCashShopState().shop.m_nPage < 0 || e < 0 || e >= bound) return false;

  // Captured here because the slots are overwritten below, and the undo steps need the kind and id
  // of what was shown before.
  std::array<int32_t, 4> oldMixed{};
  for (size_t i = 0; i < 4; ++i) oldMixed[i] = PickedItem(kMixed[i]);
  const int32_t oldItem = PickedItem(sub);

  // Choosing the picked cell again releases it, unless repick is set. On release id stays 0, so
  // the undo steps work from oldItem and oldMixed.
  const bool release = Pick(sub) == e && !repick;
  CashShopEntry entry{};
  int32_t id = 0;
  if (!release) {
    if (sub == 1185) {
      id = GetCashShopState().shop.m_vecSearchHits[static_cast<size_t>(e)].entry.nItemId;
    } else if (Browse().ReadEntry(sub, e, entry)) {
      id = entry.nItemId;
    }
    if (id <= 0) return false;
  }
  const int32_t kind = ItemTypeOfId(id);
  auto suits = [&] {
    const int32_t madeFor = GetItemDatabase().GetItemValueD(id);
    return madeFor == 0 || madeFor == ShopPlayerSex();
  };
  auto field = [&](size_t at, int32_t v) {
    GetCashShopState().shop.m_LookTry.SetU32(at, static_cast<uint32_t>(v));
  };

  if (sub >= 1152 && sub <= 1156) {
    if (release) {
      Pick(sub) = -1;
      GetCashShopState().shop.m_abPackageReleased[static_cast<size_t>(sub - 1152)] = 1;
      RemoveTryOnPick(main, sub);
    } else {
      CashShopPackage package;
      if (!Browse().ReadPackage(sub, e, package) || PackageFitsPlayer(package) != 1) return false;
      // ResetTryOn empties the slots other than 1151, so the new pick has to be stored after it.
      // The package is read and checked first, so a refusal leaves the current look alone.
      ResetTryOn();
      Pick(sub) = e;
      GetCashShopState().shop.m_nReleasedPackage = e;
      AddTryOnPick(main, sub, e);
    }
  } else if (release) {
    Pick(sub) = -1;
    switch (sub) {
      case 1111:
      case 1112:
        field(32, 0);
        break;
      case 1113:
      case 1114:
        field(16, 0);
        break;
      case 1115:
        field(20, 0);
        break;
      case 1116:
        field(24, 0);
        break;
      case 1117:
        field(28, 0);
        break;
      case 1118:
        field(56, 0);
        break;
      case 1121:
      case 1122:
        field(40, 0);
        break;
      case 1123:
        field(48, 0);
        break;
      case 1124:
      case 1125:
        field(44, -1);
        break;
      case 1126:
        field(44, static_cast<int32_t>(GetCashShopState().shop.m_LookOwn.E0()));
        GetCashShopState().ShopMotionItemOverride =
            static_cast<int32_t>(GetCashShopState().shop.m_LookOwn.E10());
        break;
      case 1141:
      case 1145:
        field(52, 0);
        break;
      case 1142:
        field(108, 0);
        break;
      case 1171: {
        // The released item's kind selects the field here. It comes from oldItem, as
        // PickedItem(1171) is already 0 by now.
        const int32_t was = ItemTypeOfId(oldItem);
        if (was == 9) field(40, 0);
        if (was == 3) field(28, 0);
        if (was == 2) field(48, 0);
        break;
      }
      default:
        break;
    }
    RemoveTryOnPick(main, sub);
  } else {
    const bool genderChecked =
        (sub >= 1111 && sub <= 1126) || sub == 1171 || sub == 1181 || sub == 1182;
    // These checks come before Pick(sub) = e, so a refused item leaves the old pick in place. 1113
    // and 1114 are bound to sex 1 and 2 by the list itself, without asking the item.
    if (sub == 1113 && ShopPlayerSex() != 1) return false;
    if (sub == 1114 && ShopPlayerSex() != 2) return false;
    if (genderChecked && sub != 1113 && sub != 1114 && !suits()) return false;
    if (sub >= 1181 && kind == -1) return false;
    Pick(sub) = e;
    switch (sub) {
      case 1113:
      case 1114:
        Pick(1117) = -1, field(28, 0);
        break;
      case 1117:
        Pick(1113) = Pick(1114) = -1;
        break;
      case 1121:
      case 1122:
        Pick(1171) = -1;
        break;
      case 1124:
        Pick(1126) = -1;
        break;
      case 1126:
        Pick(1124) = -1;
        GetCashShopState().ShopMotionItemOverride = id;
        break;
      case 1141:
        Pick(1145) = -1;
        break;
      case 1145:
        Pick(1141) = -1;
        break;
      case 1171:
        if (kind == 3) Pick(1117) = -1;
        if (kind == 9) Pick(1121) = Pick(1122) = -1;
        break;
      default:
        break;
    }
    const bool noPackageRelease = sub == 1151 || sub == 1182 || sub == 1183 || sub == 1185;
    if (!noPackageRelease) ReleasePackageOfKind(kind);
    AddTryOnPick(main, sub, e);
  }

  // Group ends.
  if (main == kCashShopAbilityCategory) {
    // RestoreOwnBody also hides the part previews, which is why the loop that shows the 1134 to
    // 1136 parts has to come after it.
    if (Pick(1133) == -1)
      RestoreOwnBody();
    else
      ShowSpecialPreview(PickedItem(1133), PreviewSource::Group1103);
    for (int32_t s : {1134, 1135, 1136}) {
      const int32_t part = PickedItem(s);
      if (Pick(s) != -1 && part >= 8892000 && part <= 8895999) ShowPartPreview(part);
    }
    return false;
  }
  if (main == 1106) {
    if (Pick(1163) == -1)
      RestoreOwnLook();
    else
      ShowSpecialPreview(PickedItem(1163), PreviewSource::Group1106);
    return false;
  }
  if (sub == 1176) return false;
  if (main == kCashShopBestCategory) {
    // A sub outside kMixed gives i = 4 and so old = 0, which skips the undo. For the others, the
    // former item's preview goes before the new one is shown.
    const size_t i = static_cast<size_t>(std::find(std::begin(kMixed), std::end(kMixed), sub) -
                                         std::begin(kMixed));
    const int32_t old = i < 4 ? oldMixed[i] : 0;
    if (old > 0) {
      const int32_t was = ItemTypeOfId(old);
      if (const size_t at = MixedLookField(was); at != 0) field(at, 0);
      if (was == 20) {
        field(64, 0);
        GetCashShopState().ShopMotionItemOverride =
            static_cast<int32_t>(GetCashShopState().shop.m_LookOwn.E10());
      } else if (was == 14 && Pick(1181) == -1) {
        HidePartPreview(old);
      } else if (was == 15) {
        UndoSpecialPreview(old, true);
      } else if (was == 18) {
        UndoWholeBodyLook();
      }
    }
    // Clears single-category picks that cover the new item's kind. Left set, they would trip the
    // exclusion rules further down: with 1124 still picked, a new kind 0 pick in 1182 would be
    // dropped at once.
    if (!release) {
      switch (kind) {
        case 0:
          Pick(1124) = -1;
          break;
        case 2:
          Pick(1123) = -1;
          break;
        case 3:
        case 5:
          Pick(1113) = Pick(1114) = Pick(1117) = -1;
          break;
        case 4:
          Pick(1115) = -1;
          break;
        case 6:
          Pick(1111) = Pick(1112) = -1;
          break;
        case 7:
          Pick(1141) = Pick(1145) = -1;
          break;
        case 8:
          Pick(1116) = -1;
          break;
        case 9:
          Pick(1121) = Pick(1122) = Pick(1171) = -1;
          break;
        case 16:
          Pick(1142) = -1;
          break;
        case 17:
          Pick(1144) = -1;
          break;
        case 19:
          Pick(1118) = -1;
          break;
        case 20:
          Pick(1126) = -1;
          break;
        case 14:
          if (id >= 8892000 && id <= 8895999) ShowPartPreview(id);
          break;
        case 15:
          ShowSpecialPreview(id, PreviewSource::Group1108);
          break;
        case 18:
          ShowWholeBodyLook(id);
          break;
        default:
          break;
      }
      // A kind 4 pick in 1181 clears a kind 4 pick in 1182, 1183 or 1185, but a pick made in 1185
      // clears none of the others.
      if (sub != 1185)
        for (int32_t other : kMixed)
          if (other != sub && Pick(other) != -1 && ItemTypeOfId(PickedItem(other)) == kind)
            Pick(other) = -1;
    }
  }

  // Exclusion rules: a single-category pick drops the 1108 picks of its kinds.
  struct Exclusion {
    std::initializer_list<int32_t> picked;
    // With {{1117}, {5, 3}}, a kind 3 pick in 1182 loses its slot while 1117 is set.
    std::initializer_list<int32_t> kinds;
  };
  const Exclusion rules[] = {
      {{1171}, {9}}, {{1173}, {9}},       {{1174}, {9}},          {{1175}, {9}},
      {{1176}, {9}}, {{1111, 1112}, {6}}, {{1113, 1114}, {5, 3}}, {{1115}, {4}},
      {{1116}, {8}}, {{1117}, {5, 3}},    {{1118}, {19}},         {{1121, 1122, 1172}, {9}},
      {{1123}, {2}}, {{1124}, {0}},       {{1125}, {0}},          {{1126}, {20}},
      {{1141}, {7}}, {{1142}, {16}},      {{1144}, {17}},
  };
  for (const Exclusion& rule : rules) {
    const bool on = std::any_of(rule.picked.begin(), rule.picked.end(),
                                [&](int32_t s) { return Pick(s) != -1; });
    if (!on) continue;
    for (int32_t k : rule.kinds)
      for (int32_t mixed : kMixed)
        if (Pick(mixed) != -1 && ItemTypeOfId(PickedItem(mixed)) == k) Pick(mixed) = -1;
  }
  // Comes last, once the rules have settled which slots still hold a pick.
  ComposeTryOnLook();
  return true;
}

}  // namespace vaelmoor
