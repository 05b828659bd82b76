/*
 * Answers the field's questions about the own character and routes incoming state messages by id
 * to the handlers that store their values. Most queries go through LoadedState and give a neutral
 * answer while the state is absent or not yet loaded; a few ask only that it exists, or forward to
 * the quest scripts and the GUI block without looking at it. What the messages write into
 * g_pMyInfoState is what later queries read. The item request stands apart: its flag, timer and
 * start tick are kept in this object.
 */
#include "state/state_field_own_state.h"

#include "gamedata/item_database.h"
#include "gui/card_album_port.h"
#include "gui/gui_block_port.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "objects/musa_window.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_quest_script_port.h"
#include "state/own_quests.h"
#include "state/own_stats.h"
#include "state/skill_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Folds "no state" and "not loaded yet" into one null, so callers need a single check. The global
// is looked up again on every call.
MyInfoState* LoadedState() {
  MyInfoState* state = g_pMyInfoState;
  return state != nullptr && state->loaded != 0 ? state : nullptr;
}

}  // namespace

// Asks the GUI block and not the own state, so no loaded check is made here.
int32_t StateFieldOwnState::MatchState() {
  return GetGuiBlockPort().DivinationState();
}

// Needs only an existing state, not a loaded one.
bool StateFieldOwnState::IsBusy() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->IsBusy();
}

bool StateFieldOwnState::ItemRequestPending() {
  // Expiry is worked out when asked: with timer 5 the flag drops at the first call at least 5000
  // ticks after the start, and timer 0 drops it at the next call. A negative timer does not
  // expire; the flag then stays until FinishItemRequest clears it or a new start replaces the
  // timer. The sign test must come before the cast, which would turn -1 into a huge unsigned
  // number.
  if (request_pending_ && request_timer_ >= 0 &&
      TickCount() - request_start_ >= static_cast<uint32_t>(request_timer_) * 1000u)
    request_pending_ = false;
  return request_pending_;
}

// A start while another request is pending replaces timer and start tick, so the wait begins anew.
// Requests are not counted: one finish clears the flag.
void StateFieldOwnState::StartItemRequest(int32_t timer) {
  request_pending_ = true;
  request_timer_ = timer;
  request_start_ = TickCount();
}

bool StateFieldOwnState::HoldsStatusItem() {
  const MyInfoState* state = LoadedState();
  if (state == nullptr) return false;
  // Looks through the pockets only; the separate equipment array is not searched.
  for (const auto& pocket : state->Pockets().pockets)
    for (const ItemData& item : pocket)
      if (item.itemId == 9411001) return true;
  return false;
}

bool StateFieldOwnState::IsInIdList(int32_t id) {
  const MyInfoState* state = LoadedState();
  return state != nullptr && state->IsInIdList(id);
}

bool StateFieldOwnState::AnnounceItem(int32_t id) {
  MyInfoState* state = LoadedState();
  // Only whether a text was built is reported. The second argument is 1 here and 0 in
  // ItemInfoText, which wants the text itself.
  return state != nullptr && state->BuildItemInfoText(id, 1) != nullptr;
}

std::u16string StateFieldOwnState::ItemInfoText(int32_t id, const std::u16string&) {
  // The own state's describer takes no note yet: the text describes the item alone.
  MyInfoState* state = LoadedState();
  const char16_t* text = state != nullptr ? state->BuildItemInfoText(id, 0) : nullptr;
  // Copied into a string the caller owns, so the result does not depend on how long the describer
  // keeps its text; null becomes an empty string.
  return text != nullptr ? std::u16string(text) : std::u16string();
}

ItemData StateFieldOwnState::ItemRecord(int32_t pocket, int32_t index) {
  // Zeroed first, so that without a loaded state the caller gets an empty record.
  ItemData record{};
  if (const MyInfoState* state = LoadedState()) state->GetItemRecord(record, pocket, index);
  return record;
}

// This and the three quest calls below go straight to the script port, with no loaded check here.
void StateFieldOwnState::UpdateUseItemQuestData() {
  GetOwnQuestScriptPort().UpdateUseItemQuestData();
}

void StateFieldOwnState::UpdateUseItemQuestButtons() {
  GetOwnQuestScriptPort().UpdateUseItemQuestButtons();
}

void StateFieldOwnState::RefreshQuestProgress() {
  GetOwnQuestScriptPort().RefreshQuestProgress();
}

void StateFieldOwnState::RefreshAvailableQuests() {
  GetOwnQuestScriptPort().FillQuestProgressList();
}

bool StateFieldOwnState::CheckPickedItem(int32_t id) {
  // Only a summoning item (a usable item of its band) announces itself, by name.
  const ItemDatabase& items = GetItemDatabase();
  // Both bounds belong to the band: 8899999 can pass, 8900000 cannot. The range is tested first,
  // so other ids cost no section lookup.
  if (id < 8899100 || id > 8899999 || items.FindSectionBytes(6, id) == nullptr) return false;
  const char16_t* name = items.GetItemName(id);
  // An item without a name is still announced and still gives true; the empty text keeps a null
  // pointer out of the format call.
  MainNoticeLines.AddLine(FormatW(StringText(1074022), name != nullptr ? name : u""), 255, 255, 50,
                          1600);
  return true;
}

// The summoned pet's item id as message 100 read it from pocket 5.
int32_t StateFieldOwnState::PetId() {
  const MyInfoState* state = LoadedState();
  return state != nullptr ? state->Pets().pet1State.summonedItemId : 0;
}

bool StateFieldOwnState::HasPet(int32_t which) {
  const MyInfoState* state = LoadedState();
  // Other pet numbers must be refused here, because the choice below takes everything but 0 as pet
  // 1: a 2 would read slot 15.
  if (state == nullptr || (which != 0 && which != 1)) return false;
  return state->Pockets().equipment[which == 0 ? 10 : 15].itemId > 0;
}

uint32_t StateFieldOwnState::PreviousPetValue(int32_t which) {
  // HasPet also proves that the state is loaded and that `which` is 0 or 1, so the lines below use
  // g_pMyInfoState without a check of their own.
  if (!HasPet(which)) return 0;
  const OwnPets& pets = g_pMyInfoState->Pets();
  return static_cast<uint32_t>(which == 0 ? pets.pet1State.value : pets.pet2State.value);
}

void StateFieldOwnState::SetPreviousPetValue(int32_t which, uint32_t value) {
  // A value for an empty slot is dropped. The stored field is signed, and the casts keep the bits:
  // 4294967295 is stored as -1 and reads back as 4294967295.
  if (!HasPet(which)) return;
  OwnPets& pets = g_pMyInfoState->Pets();
  (which == 0 ? pets.pet1State.value : pets.pet2State.value) = static_cast<int32_t>(value);
}

int32_t StateFieldOwnState::QuestState(int32_t quest) {
  if (g_pMyInfoState == nullptr) return 0;
  const auto& progress = g_pMyInfoState->Quests().m_QuestData;
  // A lookup with find adds no record for an unknown quest, as indexing a map would.
  const auto record = progress.find(quest);
  return record != progress.end() ? record->second.state : 0;
}

void StateFieldOwnState::ShowTitle(const std::u16string& text, uint32_t a, uint32_t b) {
  // Without a loaded state the title is dropped, not kept for later.
  if (MyInfoState* state = LoadedState()) state->ShowItemBanner(text, a, b);
}

void StateFieldOwnState::OnStateMessage(uint32_t id, const uint8_t* record, size_t size) {
  // The only own-state message that does not wait for the stage entry.
  if (id == 1841 && g_pMyInfoState != nullptr) {
    // Taken here because the LoadedState check below would drop it before loading; the buff ids in
    // the switch therefore leave 1841 out.
    g_pMyInfoState->OnBuffMessage(id, record, size);
    return;
  }
  MyInfoState* state = LoadedState();
  // From here on the state is loaded and the record is not null, but its size is still unchecked.
  // Cases 728 and 421 read the record here and test the size themselves; the others pass it on.
  if (state == nullptr || record == nullptr) return;
  switch (id) {
    case 80:
      state->OnCharacterInfo(record, size);
      // The level, jobs and faction just read decide which quests are on offer.
      GetOwnQuestScriptPort().CountNewQuests();
      break;
    case 81:
      state->OnGauges(record, size);
      break;
    case 90:
      state->OnAttackUpdate(record, size);
      break;
    case 91:
      state->SetLevelAndExp(record, size);
      break;
    case 94:
      state->OnFameGain(record, size);
      break;
    case 96:
      state->OnStats(record, size);
      break;
    case 100:
      state->SetCharacterItems(record, size);
      break;
    case 101:
      state->OnEquipmentList(record, size);
      break;
    case 102:
      state->SetPocket1(record, size);
      // Told after the pocket is stored, so that an album reading it finds the new contents; the
      // same order holds for messages 103 to 106.
      GetCardAlbumPort().OnInventoryChanged();
      break;
    case 103:
      state->SetPocket2(record, size);
      GetCardAlbumPort().OnInventoryChanged();
      break;
    case 104:
      state->SetPocket3(record, size);
      GetCardAlbumPort().OnInventoryChanged();
      break;
    case 105:
      state->SetPocket4(record, size);
      GetCardAlbumPort().OnInventoryChanged();
      break;
    case 106:
      state->SetPocket5(record, size);
      GetCardAlbumPort().OnInventoryChanged();
      break;
    case 107:
      state->SetMoney(record, size);
      break;
    case 110:
      state->SetTwoFlags(record, size);
      break;
    case 115:
      state->OnSkillList(record, size);
      break;
    case 117:
      state->OnSkillLevel(record, size);
      break;
    case 136:
      state->OnMapStateClear(record, size);
      break;
    case 578:
      state->OnTab0Skill(record, size);
      break;
    case 723:
      state->OnPvpPoint(record, size);
      break;
    case 794:
      state->OnConsumableSlot(record, size);
      break;
    case 904:
      state->OnValue904(record, size);
      break;
    case 610:
      state->OnSkillTabs56(record, size);
      break;
    case 611:
      state->OnSoulWarriorValues(record, size);
      // Must follow the line above, so that the slots can be worked out from the new values.
      g_MusaWindow.ComputeUsableSlots();
      break;
    case 695:
      state->OnActiveSkillValue(record, size);
      break;
    case 696:
      state->OnStanceSkill(record, size);
      break;
    case 728:
      // The skill id takes 4 bytes at offset 12, so 16 bytes are the least that hold it; a shorter
      // message is ignored.
      if (size >= 16) state->OnSkillOff(static_cast<int32_t>(GetLe32(record + 12)));
      break;
    case 910:
      state->OnSkillCharges(record, size);
      break;
    case 975:
      state->OnItemBuffValue(record, size);
      break;
    case 976:
      // Called without the state object, like the handlers of 685, 700, 971 and 979, but still
      // only once the state is loaded.
      OnLevelUpEventStates(record, size);
      break;
    case 733:
      state->OnCaptionResult(record, size);
      break;
    case 636:
      state->OnAreaEffect(record, size);
      break;
    case 283:
      state->CopyMsg283(record, size);
      break;
    case 624:
      state->CopyMsg624(record, size);
      break;
    case 641:
      state->OnPocketExtension(record, size);
      break;
    case 685:
      OnMsg685(record, size);
      break;
    case 694:
      state->OnSkillMarker(record, size);
      break;
    case 700:
      OnLocationReply(record, size);
      break;
    case 730:
      state->OnPocket5SlotPick(record, size);
      break;
    case 741:
      state->OnPocket1SlotPick(record, size);
      break;
    case 968:
      state->StoreMsg968(record, size);
      break;
    case 421:
      // Up to 15 rows of 128 bytes follow a 12-byte head, and a row is read only if it is there in
      // full. A size of 300 gives two rows: they end at 268, and the third would need 396.
      for (int32_t i = 0; i < 15 && size >= 12 + 128 * static_cast<size_t>(i + 1); ++i)
        state->StoreMessageValues(i, record + 12 + 128 * i);
      break;
    case 971:
      OnMsg971(record, size);
      break;
    case 979:
      OnMsg979(record, size);
      break;
    case 982:
      state->StoreMsg982(record, size);
      break;
    case 121:
      GetOwnQuestScriptPort().ApplyQuestList(record, size);
      // Comes after ApplyQuestList, so that it works with the new list.
      state->GetQuestRewards();
      break;
    case 128:
      GetOwnQuestScriptPort().ApplyQuestProgress(record, size);
      break;
    case 113:
      state->OnTorchStart(record, size);
      break;
    case 114:
      state->OnTorchEnd(record, size);
      break;
    case 82:
    case 83:
    case 84:
    case 85:
    case 86:
    case 87:
    case 88:
    case 89:
    case 507:
    case 508:
    case 619:
    case 620:
    case 645:
    case 647:
    case 665:
    case 711:
    case 712:
    case 713:
    case 750:
    case 777:
    case 843:
    case 920:
    case 1007:
    case 1828:
    case 1829:
    case 1842:
      // The id goes along so that the shared handler can tell these messages apart.
      state->OnBuffMessage(id, record, size);
      break;
    default:
      break;
  }
}

int64_t StateFieldOwnState::Money() {
  const MyInfoState* state = LoadedState();
  return state != nullptr ? state->Pockets().money : 0;
}

void StateFieldOwnState::SetHpSp(int32_t hp, int32_t sp) {
  if (MyInfoState* state = LoadedState()) {
    // Stored as given, with no limit against the maxima here; the `sp` argument goes into the
    // field `mp`.
    state->Stats().hp = hp;
    state->Stats().mp = sp;
  }
}

void StateFieldOwnState::FillHpSp() {
  if (MyInfoState* state = LoadedState()) {
    // Takes the shown maxima as they are at this moment; a maximum that rises later does not
    // refill the values.
    state->Stats().hp = state->GetShownMaxHp();
    state->Stats().mp = state->GetShownMaxMp();
  }
}

int32_t StateFieldOwnState::SkillIdAt(int32_t tab, int32_t index) {
  MyInfoState* state = LoadedState();
  if (state == nullptr) return 0;
  const SkillData* skill = state->GetSlot(tab, index);
  // 0 stands for an empty slot as well as for a state that is not loaded.
  return skill != nullptr ? skill->id : 0;
}

void StateFieldOwnState::SetSkillCooldown(int32_t tab, int32_t index, int32_t remaining,
                                          int32_t length) {
  MyInfoState* state = LoadedState();
  if (state == nullptr) return;
  SkillData* skill = state->GetSlot(tab, index);
  if (skill == nullptr) return;
  skill->timerA = remaining;
  // A negative length keeps the stored one: remaining 300 with length -1 changes timerA alone. A
  // length of 0 is written.
  if (length >= 0) skill->timerA2 = length;
}

void StateFieldOwnState::SetValuePair(int32_t value, int32_t second, int32_t index) {
  // The index comes last in this call but first in StorePair.
  if (MyInfoState* state = LoadedState())
    state->StorePair(index, static_cast<uint32_t>(value), static_cast<uint32_t>(second));
}

int64_t StateFieldOwnState::Experience() {
  const MyInfoState* state = LoadedState();
  return state != nullptr ? state->Character().expB : 0;
}

int32_t StateFieldOwnState::Value723() {
  const MyInfoState* state = LoadedState();
  return state != nullptr ? state->Character().pvpPoint : 0;
}

uint8_t StateFieldOwnState::JobGrowthByte() {
  const MyInfoState* state = LoadedState();
  // Without a loaded state this gives 0, while StateOwnGrowth gives 255 when there is no state.
  return state != nullptr ? state->Character().growthByte : 0;
}

int32_t StateFieldOwnState::Level() {
  const MyInfoState* state = LoadedState();
  return state != nullptr ? state->Character().level : 0;
}

}  // namespace vaelmoor
