/*
 * Builds the try-on body's look from the picks, the last try-on look and the own look that
 * FillOwnLook stored. Single picks fill the places first, then a picked package is applied or a
 * released one taken back, then the mixed sub-categories follow, so a later step overwrites an
 * earlier one at the same offset. Picks displaced by another item are cleared on the way. The
 * result is kept in m_LookTry as a base for the next run and handed to the appearance callback;
 * last, the body's action is set from the weapon.
 */
#include <cstring>
#include "platform/crt_random.h"

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"

namespace vaelmoor {

namespace {

bool In(int32_t id, int32_t first, int32_t last) {
  return id >= first && id <= last;
}

// A pet item's section-14 record in mode 3 names the pet appearance that replaces it; 0 without.
// The mode is the record's type field and the appearance its value-B field.
int32_t MappedPetId(int32_t itemId) {
  const ItemRecord<14>* record = GetItemDatabase().FindSection14(itemId);
  if (record == nullptr) return 0;
  if (ReadItemRole(14, record->bytes, ItemRole::kType) != 3) return 0;
  return static_cast<int32_t>(ReadItemRole(14, record->bytes, ItemRole::kValueB));
}

std::u16string PetName(bool second) {
  if (g_pMyInfoState == nullptr) return {};
  const OwnPets& pets = g_pMyInfoState->Pets();
  return second ? std::u16string(pets.pet2State.name) : std::u16string(pets.pet1State.name);
}

// The look record being composed, with i32 access by offset.
struct Look {
  // A reference, so writes through `r` land in the record itself, and `own` and `tryOn` read the
  // shared state without a copy.
  FieldMsg92& m;
  int32_t Get(size_t at) const { return m.I32(at); }
  void Set(size_t at, int32_t v) { m.SetU32(at, static_cast<uint32_t>(v)); }
  void Name(size_t at, const std::u16string& text) {
    std::memset(m.data() + at, 0, 20);
    PutCodePageField(m.data() + at, 20, ServiceCodePage(), text);
  }
  // Gives a pet that is only tried on its starting figures. The name and the value at offset 108
  // are left to the caller.
  void NewPet() {
    m.SetPetLevel(1);
    Set(96, 1);
    Set(100, 1);
    Set(104, 0);
  }
  void NewSecondPet() {
    m.SetPetBLevel(1);
    Set(140, 1);
    Set(144, 1);
    Set(148, 0);
  }
};

constexpr int32_t kStanceWeapons[] = {8090111, 8090121, 8090131, 8090141, 8090151, 8090161,
                                      8090171, 8090181, 8090182, 8090183, 8090191, 8090192};

}  // namespace

// Run FillOwnLook first, since places without a pick or a try-on value fall back to its record.
// Picks are changed along the way, so the same has() question can get another answer further down.
void CashShop::ComposeTryOnLook() {
  FieldMsg92 record = BuildFieldMsg92(static_cast<uint32_t>(MyCharacterId));
  Look r{record};
  const Look own{GetCashShopState().shop.m_LookOwn};
  const Look tryOn{GetCashShopState().shop.m_LookTry};
  bool weaponFromPick = false;
  bool randomPet = false;
  // A pick counts only when it also leads to an item id above 0.
  auto has = [&](int32_t sub) { return Pick(sub) != -1 && PickedItem(sub) > 0; };
  auto item = [&](int32_t sub) { return PickedItem(sub); };
  // A place's picked item, else the try-on value above 0, else the own value (when it has one).
  auto place = [&](size_t at, std::initializer_list<int32_t> subs, bool ownFallback) {
    // The order of the list is the priority: for {1111, 1112} the second is used only when the
    // first has no item.
    for (int32_t sub : subs)
      if (has(sub)) {
        r.Set(at, item(sub));
        return true;
      }
    if (tryOn.Get(at) > 0)
      r.Set(at, tryOn.Get(at));
    else if (ownFallback)
      r.Set(at, own.Get(at));
    return false;
  };

  place(32, {1111, 1112}, true);
  if (has(1113) || has(1114)) {
    r.Set(16, item(has(1113) ? 1113 : 1114));
    // Marks the headgear place while hair is picked; the headgear step below can still overwrite
    // the -1.
    r.Set(28, -1);
  } else {
    r.Set(16, tryOn.Get(16) > 0 ? tryOn.Get(16) : own.Get(16));
  }
  place(56, {1118}, true);
  place(20, {1115}, false);
  place(24, {1116}, false);
  // Sub-category 1171 serves three places and the id range tells which: 8610000 to 8689999 goes to
  // offset 28, 9510000 to 9609999 to offset 40, and 8410000 to 8509999 to offset 48.
  if (has(1117)) {
    r.Set(28, item(1117));
    // Dropping the 1171 pick here also keeps it from filling offsets 40 and 48 in the steps below.
    Pick(1171) = -1;
  } else if (has(1171) && In(item(1171), 8610000, 8689999)) {
    r.Set(28, item(1171));
  } else if (tryOn.Get(28) > 0) {
    r.Set(28, tryOn.Get(28));
  }
  r.Set(36, tryOn.Get(36));
  if (has(1121) || has(1122))
    r.Set(40, item(has(1121) ? 1121 : 1122));
  else if (has(1171) && In(item(1171), 9510000, 9609999))
    r.Set(40, item(1171));
  else if (tryOn.Get(40) > 0)
    r.Set(40, tryOn.Get(40));
  // For this place a fitting 1171 item beats pick 1123 and clears it along with 1181; otherwise
  // 1123 wins and clears 1171.
  if (has(1171) && In(item(1171), 8410000, 8509999)) {
    r.Set(48, item(1171));
    Pick(1123) = -1;
    Pick(1181) = -1;
  } else if (has(1123)) {
    r.Set(48, item(1123));
    Pick(1171) = -1;
  } else if (tryOn.Get(48) > 0) {
    r.Set(48, tryOn.Get(48));
  }
  if (has(1124)) {
    r.Set(44, item(1124));
    weaponFromPick = true;
  } else {
    // The weapon, like offset 64 below, skips the last try-on look, so giving up the pick brings
    // the worn one straight back.
    r.Set(44, own.Get(44));
  }
  r.Set(64, has(1126) ? item(1126) : own.Get(64));

  if (has(1141) || has(1145)) {
    // The mapping may give 0, which petBox below takes as no pet.
    r.Set(52, has(1141) ? item(1141) : MappedPetId(item(1145)));
    r.Name(72, PetName(false));
    r.NewPet();
    r.Set(108, tryOn.Get(108));
  } else if (tryOn.Get(52) > 0) {
    r.Set(52, tryOn.Get(52));
    // Copies 19 bytes of the name and writes the terminator at offset 91 itself, so the name ends
    // even if the source fills its field.
    std::memcpy(record.data() + 72, GetCashShopState().shop.m_LookTry.data() + 72, 19);
    record.SetU8(91, 0);
    record.SetPetLevel(GetCashShopState().shop.m_LookTry.PetLevel());
    for (size_t at : {96, 100, 104, 108}) r.Set(at, tryOn.Get(at));
  }
  if (has(1144)) {
    r.Set(60, item(1144));
    r.Name(117, PetName(true));
    r.NewSecondPet();
  } else if (tryOn.Get(60) > 0) {
    r.Set(60, tryOn.Get(60));
    std::memcpy(record.data() + 117, GetCashShopState().shop.m_LookTry.data() + 117, 19);
    record.SetU8(136, 0);
    record.SetPetBLevel(GetCashShopState().shop.m_LookTry.PetBLevel());
    for (size_t at : {140, 144, 148}) r.Set(at, tryOn.Get(at));
  }
  auto petBox = [&](int32_t box) {
    // A pet box needs a pet to show it. Without one a random pet is put in and flagged, so that
    // its id is not kept for the next run.
    if (r.Get(52) <= 0) {
      int32_t look = 0;
      RandomPetLook(look, box);
      r.Set(52, look);
      r.NewPet();
      randomPet = true;
    }
    r.Set(108, box);
  };
  if (has(1142)) petBox(item(1142));

  // Packages: a given-up package's places come back from the single picks or the own look.
  int32_t pickedPackage = 0;
  // The lowest sub-category with a pick wins; picks in the other package lists are not applied in
  // this run.
  for (int32_t sub = 1152; sub <= 1156; ++sub)
    if (Pick(sub) != -1) {
      pickedPackage = sub;
      break;
    }
  CashShopPackage package;
  if (pickedPackage == 0) {
    // Flag k belongs to sub-category 1152 + k. Only the first flagged list is worked through,
    // since one released index is kept, and afterwards all flags are cleared.
    for (size_t k = 0; k < GetCashShopState().shop.m_abPackageReleased.size(); ++k) {
      if (GetCashShopState().shop.m_abPackageReleased[k] == 0) continue;
      const int32_t sub = 1152 + static_cast<int32_t>(k);
      if (Browse().ReadPackage(sub, GetCashShopState().shop.m_nReleasedPackage, package))
        for (const CashShopEntry& entry : package.aEntries) {
          // Does not look at the last try-on look as `place` does, because that may still hold the
          // given-up package's item.
          auto back = [&](size_t at, std::initializer_list<int32_t> subs) {
            for (int32_t s : subs)
              if (has(s)) return r.Set(at, item(s));
            r.Set(at, own.Get(at));
          };
          switch (ItemTypeOfId(entry.nItemId)) {
            case 0:
              back(44, {1124});
              break;
            case 2:
              back(48, {1123});
              break;
            case 3:
              if (has(1117))
                r.Set(28, item(1117));
              else if (has(1171))
                r.Set(28, In(item(1171), 8610000, 8689999) ? item(1171) : r.Get(28));
              else
                r.Set(28, own.Get(28));
              break;
            case 4:
              back(20, {1115});
              break;
            case 5:
              back(16, {1113, 1114});
              break;
            case 6:
              back(32, {1111, 1112});
              break;
            case 7:
              back(52, {1141});
              break;
            case 8:
              back(24, {1116});
              break;
            case 9:
              if (has(1121) || has(1122))
                r.Set(40, item(has(1121) ? 1121 : 1122));
              else if (has(1171))
                r.Set(40, In(item(1171), 9510000, 9609999) ? item(1171) : r.Get(40));
              else
                r.Set(40, own.Get(40));
              break;
            case 15:
              UndoSpecialPreview(entry.nItemId, false);
              break;
            case 16:
              back(108, {1142});
              break;
            case 17:
              back(60, {1144});
              break;
            case 20:
              back(64, {1126});
              break;
            default:
              break;
          }
        }
      break;
    }
    GetCashShopState().shop.m_abPackageReleased.fill(0);
  } else if (PickedPackage(pickedPackage, package)) {
    const int32_t own_entry = PickedItem(pickedPackage);
    for (const CashShopEntry& entry : package.aEntries) {
      int32_t id = entry.nItemId;
      // The first package list names some entries by placeholder ids: the package's own item.
      if (pickedPackage == 1152 &&
          (id >= 8010255 || id == 7930255 || id == 7940255 || id == 7910255))
        id = own_entry;
      // Except for types 15 and 16, each place the package fills also clears its single pick, so
      // the single item does not return once the package is given up.
      switch (ItemTypeOfId(id)) {
        case 0:
          r.Set(44, id);
          Pick(1124) = -1;
          weaponFromPick = true;
          break;
        case 2:
          r.Set(48, id), Pick(1123) = -1;
          break;
        case 3:
          r.Set(28, id), Pick(1117) = -1;
          break;
        case 4:
          r.Set(20, id), Pick(1115) = -1;
          break;
        case 5:
          r.Set(16, id);
          r.Set(28, -1);
          Pick(1113) = Pick(1114) = -1;
          break;
        case 6:
          r.Set(32, id), Pick(1111) = Pick(1112) = -1;
          break;
        case 7:
          r.Set(52, id);
          r.NewPet();
          Pick(1141) = -1;
          break;
        case 8:
          r.Set(24, id), Pick(1116) = -1;
          break;
        case 9:
          r.Set(40, id), Pick(1121) = Pick(1122) = -1;
          break;
        case 15:
          ShowSpecialPreview(id, PreviewSource::Package);
          break;
        case 16:
          if (r.Get(52) <= 0) {
            // Two draws choose one of nine ids: 2 and then 1 give 9210011 + 20 + 1 = 9210032.
            const int32_t tens = CrtRand() % 3;
            r.Set(52, 9210011 + 10 * tens + CrtRand() % 3);
            r.NewPet();
            randomPet = true;
          }
          r.Set(108, id);
          break;
        case 17:
          r.Set(60, id);
          r.NewSecondPet();
          Pick(1144) = -1;
          break;
        case 20:
          r.Set(64, id), Pick(1126) = -1;
          break;
        default:
          break;
      }
    }
  }

  // The mixed sub-categories of group 1108.
  for (int32_t sub : {1181, 1182, 1183, 1185}) {
    // Tested afresh for each sub-category, as the steps above may have cleared 1181. When two of
    // them fill the same place, the later one stays.
    if (!has(sub)) continue;
    const int32_t id = item(sub);
    switch (ItemTypeOfId(id)) {
      case 20:
        // The motion item is also written to the shared state, where FillOwnLook had put the worn
        // one.
        GetCashShopState().ShopMotionItemOverride = id;
        r.Set(64, id);
        break;
      case 0:
        r.Set(44, id);
        weaponFromPick = true;
        break;
      case 2:
        r.Set(48, id), Pick(1171) = -1;
        break;
      case 3:
        r.Set(28, id);
        break;
      case 4:
        r.Set(20, id);
        break;
      case 5:
        r.Set(16, id), r.Set(28, -1);
        break;
      case 6:
        r.Set(32, id);
        break;
      case 7: {
        // An item without a mapping is used as the pet id itself, unlike pick 1145 above, which
        // then gives 0.
        const int32_t mapped = MappedPetId(id);
        r.Set(52, mapped != 0 ? mapped : id);
        r.NewPet();
        break;
      }
      case 8:
        r.Set(24, id);
        break;
      case 9:
        r.Set(40, id);
        break;
      case 16:
        petBox(id);
        break;
      case 17:
        r.Set(60, id), r.NewSecondPet();
        break;
      case 19:
        r.Set(56, id);
        break;
      default:
        break;
    }
  }

  // The enchant values and offset 68 come from the own look whatever gear is tried on.
  record.SetPartValueA(GetCashShopState().shop.m_LookOwn.PartValueA());
  record.SetPartValueB(GetCashShopState().shop.m_LookOwn.PartValueB());
  record.SetPartByte(GetCashShopState().shop.m_LookOwn.PartByte());
  r.Set(68, own.Get(68));

  // Stored before the flag and the grade are zeroed, so those two changes reach only the record
  // given to the callback.
  std::memcpy(GetCashShopState().shop.m_LookTry.data(), record.data(), FieldMsg92::kBytes);
  // With the id at 0 the next run does not take the random pet for one tried on, and a box still
  // picked draws a new pet.
  if (randomPet) GetCashShopState().shop.m_LookTry.SetPetId(0);
  record.SetPartValueFlagA(0);
  record.SetPcBangGrade(0);
  if (m_fnAppearance) m_fnAppearance(record);

  // The look is already stored and handed on by now, so without a body only the action is left
  // out.
  jObject_MyPlayer* body = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (body == nullptr) return;
  const int32_t weapon = r.Get(44);
  bool stance = false;
  for (int32_t w : kStanceWeapons) stance = stance || w == weapon;
  // A listed weapon brings the stance only when it came from a pick or a package; the same weapon
  // merely worn leaves action 0. The action is set on every run, so giving up the weapon ends the
  // stance.
  GetCashShopState().shop.m_bWeaponStance = stance && weaponFromPick ? 1 : 0;
  body->SetAction(GetCashShopState().shop.m_bWeaponStance != 0 ? 12 : 0);
}

}  // namespace vaelmoor
