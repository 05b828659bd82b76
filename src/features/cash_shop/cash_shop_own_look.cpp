// The own appearance the shop takes when it opens, and the category a quest opens it on.

#include <cstring>

#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_state.h"
#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "gamedata/quest_tables.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "scripting/quest_progress.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"

namespace vaelmoor {

namespace {

// Compared with the first word of a quest dialog record after one is added, so the matching record
// holds 1195.
constexpr int32_t kShopQuest = 1196;

// A pet name in the narrow code page, cut on a whole character to 19 bytes and its terminator.
void PutPetName(FieldMsg92& record, size_t at, const std::u16string& name) {
  // All 20 bytes are cleared first, so what stands behind a short name is zero whatever the record
  // held before.
  std::memset(record.data() + at, 0, 20);
  PutCodePageField(record.data() + at, 20, ServiceCodePage(), name);
}

}  // namespace

// Builds the look from the player's live layers, the stored character and the pets, then keeps it
// in m_LookOwn. ComposeTryOnLook reads that copy by the same byte offsets, so an offset changed
// here must change there too.
void CashShop::FillOwnLook(jObject_MyPlayer& player) {
  FieldMsg92 record = BuildFieldMsg92(static_cast<uint32_t>(MyCharacterId));
  auto set = [&](size_t at, int32_t v) { record.SetU32(at, static_cast<uint32_t>(v)); };
  auto layer = [&](MyPlayerLayer which) { return static_cast<int32_t>(player.Layer(which).value); };
  const int32_t hair = layer(kLayerHair);
  // The hair layer may hold a type 3 item instead of hair. Offsets 16 and 28 then come from the
  // character's two stored look values, or are 0 without an info state.
  const bool headgear = ItemTypeOfId(hair) == 3;
  const OwnCharacter* character =
      g_pMyInfoState != nullptr ? &g_pMyInfoState->Character() : nullptr;
  if (headgear) {
    set(16, character != nullptr ? character->specialLookValues[0] : 0);
    set(28, character != nullptr ? character->specialLookValues[1] : 0);
  } else {
    set(16, hair);
    set(28, 0);
  }
  set(20, layer(kLayerFace));
  set(24, layer(kLayerFace2));
  set(32, layer(kLayerEye));
  set(36, layer(kLayerDress));
  set(40, layer(kLayerDress2));
  set(44, layer(kLayerWeapon));
  set(48, layer(kLayerMantle));
  set(56, layer(kLayerHairAccessory));
  const int32_t motionItem = layer(kLayerWeaponAccessory);
  set(64, motionItem);
  // Replaces the motion item an earlier try-on may have left in the shared state with the worn
  // one.
  GetCashShopState().ShopMotionItemOverride = motionItem;
  set(68, player.m_bodyAvatarId);
  set(52, 0);
  set(60, 0);
  if (g_pMyInfoState != nullptr) {
    const OwnPets& pets = g_pMyInfoState->Pets();
    const StagePetRecord& pet = pets.ownPetA;
    if (pet.id > 0) {
      set(52, pet.id);
      PutPetName(record, 72, pet.name);
      record.SetPetLevel(pet.level);
      set(96, pet.value1);
      set(100, pet.value2);
      set(104, static_cast<int32_t>(pet.amount));
      set(108, static_cast<int32_t>(pet.decorationId));
    }
    // The second pet has its own offsets, and its name takes bytes 117 to 136. With no pet, offset
    // 60 keeps the 0 set above.
    const StagePetRecord& second = pets.ownPetB;
    if (second.id > 0) {
      set(60, second.id);
      PutPetName(record, 117, second.name);
      record.SetPetBLevel(second.level);
      record.SetPetBRenew(1);
      set(140, second.value1);
      set(144, second.value2);
      set(148, static_cast<int32_t>(second.amount));
    }
  }
  // The enchant word of the dress and weapon layers and the weapon's enchant byte.
  record.SetPartValueA(static_cast<uint16_t>(player.Layer(kLayerWeapon).enchantLevel()));
  record.SetPartValueB(static_cast<uint16_t>(player.Layer(kLayerDress).enchantLevel()));
  record.SetPartByte(player.Layer(kLayerWeapon).enchant(0));
  std::memcpy(GetCashShopState().shop.m_LookOwn.data(), record.data(), FieldMsg92::kBytes);
}

void CashShop::SelectQuestCategory() {
  if (g_pMyInfoState == nullptr) return;
  const QuestArrays& quests = GetQuestArrays();
  const auto stored = static_cast<int32_t>(quests.dialogList.size());
  // Takes the smaller of the stated count and the list's real size, so the index never runs past
  // the list.
  const int32_t count = quests.dialogCount < stored ? quests.dialogCount : stored;
  for (int32_t i = 0; i < count; ++i) {
    const QuestDialogRecord& r = quests.dialogList[static_cast<size_t>(i)];
    // The word is read as signed and widened before the addition, so 32767 gives 32768 and does
    // not wrap.
    if (static_cast<int16_t>(r.words[0]) + 1 != kShopQuest) continue;
    if (GetQuestProgress(*g_pMyInfoState, kShopQuest).state == 1) {
      SelectCategory(kCashShopMileageCategory);
      SelectSubCategory(1172);
      return;
    }
    // Reached when the quest is not in state 1. Level 59 still opens the ticket category; level 60
    // changes nothing and the search goes on.
    const uint8_t level = g_pMyInfoState->Character().level;
    if (level >= 1 && level <= 59) {
      SelectCategory(kCashShopTicketCategory);
      SelectSubCategory(1152);
      return;
    }
  }
}

}  // namespace vaelmoor
