#include "state/state_own_state.h"

#include <cstring>
#include <vector>

#include "field/party_port.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "state/own_pets.h"
#include "state/own_quests.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "state/rar_oda_table.h"

namespace vaelmoor {
namespace {

const ItemData* Record(int32_t pocket, int32_t index) {
  if (g_pMyInfoState == nullptr || index >= kOwnPocketSlots) return nullptr;
  return g_pMyInfoState->ItemAt(pocket, index);
}

}  // namespace

OwnItemRecord StateOwnState::GetItemRecord(int32_t pocket, int32_t index) {
  const ItemData* record = Record(pocket, index);
  if (record == nullptr) return {};
  OwnItemRecord out;
  out.itemId = record->itemId;
  out.count = record->HeadValues[0];
  return out;
}

uint8_t StateOwnState::GetJobCode() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().job1 : 0;
}

uint16_t StateOwnState::StatPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().statPoints : 0;
}

uint16_t StateOwnState::SkillPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().skillPoints : 0;
}

// Waits for: a writer of the excluded skill id (the skill window only reads it; no message sets
// it).
int32_t StateOwnState::ExcludedSkillId() {
  return 0;
}

// Waits for: which of the special slots (codes 14, 19-22) the inventory's static 11089 shows;
// nothing names the slot.
int32_t StateOwnState::SpecialSlotItemId() {
  return 0;
}

// Constant: ui/ installs UiOwnState over this port; it reads the stage's pet cool-down, which
// comes after this folder.
int32_t StateOwnState::PetActionCooldown() {
  return 0;
}

// The pet in use is the summoned one.
int32_t StateOwnState::PetItemIdInUse() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().pet1State.summonedItemId : 0;
}

// Quests that may be taken now and were not viewed yet.
int32_t StateOwnState::UnseenQuestEntries() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Quests().newQuestCount : 0;
}

// The count of a row of the messenger's list 71455; a row past the counts has none.
int32_t StateOwnState::MessengerRowCount(int32_t row) {
  if (g_pMyInfoState == nullptr || row < 0) return 0;
  const std::vector<int32_t>& counts = g_pMyInfoState->Messenger().relationRowCounts;
  return static_cast<size_t>(row) < counts.size() ? counts[static_cast<size_t>(row)] : 0;
}

// The party flag the party table (message 418) sets and the leave clears.
bool StateOwnState::InGroup() {
  return g_pMyInfoState != nullptr && GetPartyState().inParty != 0;
}

// The party table's first member is its leader; 0 without a party table.
int32_t StateOwnState::GroupLeaderId() {
  const std::vector<PartyMemberEntry> members = GetPartyPort().PartyMembers();
  return members.empty() || members.front().index < 0 ? 0 : members.front().index;
}

OwnSkillRow StateOwnState::SkillRow(int32_t tab, int32_t row) {
  // The skill window's tabs 1..7 show the lists 0, 1, 2, 3, 4, 11 and 12.
  static constexpr int32_t kListOfTab[] = {0, 1, 2, 3, 4, 11, 12};
  if (g_pMyInfoState == nullptr || tab < 1 || tab > 7) return {};
  const SkillData* record = g_pMyInfoState->GetSlot(kListOfTab[tab - 1], row);
  if (record == nullptr) return {};
  OwnSkillRow out;
  out.skillId = record->id;
  // The level every reader uses is the current one; the second level byte is the learned one.
  out.level = static_cast<uint8_t>(record->level);
  out.baseLevel = record->level2;
  // Only the tab-1 list carries a value of its own, the toggle skills' gauge.
  out.gauge = record->tabOneValue;
  return out;
}

// The toggle-skill list is the RarOda skill table.
bool StateOwnState::ToggleListContains(int32_t skillId) {
  return IdRecordListContains(skillId);
}

bool StateOwnState::ToggleListLookup(int32_t skillId) {
  return IsRarOdaBandSkill(1, skillId);
}

uint8_t StateOwnState::ToggleRequirement(int32_t skillId) {
  return static_cast<uint8_t>(RecordListFindByte(skillId));
}

// Waits for: the toggle-skill capacity byte (read only; no message writes it).
uint8_t StateOwnState::ToggleCapacity() {
  return 0;
}

// Waits for: the selected toggle-skill row (read only; no message writes it).
int8_t StateOwnState::SelectedToggleRow() {
  return -1;
}

int32_t StateOwnState::ToggleGaugeMaximum(int32_t skillId) {
  return RecordListFindLast(skillId);
}

// Waits for: the field message that sets the received skill view and its per-tab levels (nothing
// names its id or layout).
bool StateOwnState::SkillViewReceived() {
  return false;
}

// Waits for: the received skill view's per-tab levels (see SkillViewReceived).
bool StateOwnState::ReceivedSkillLevel(int32_t, int32_t, uint8_t*) {
  return false;
}

bool StateOwnState::GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) {
  const ItemData* record = Record(pocket, index);
  if (record == nullptr || record184 == nullptr || record->itemId <= 0) return false;
  std::memcpy(record184, record, sizeof(ItemData));
  return true;
}

bool StateOwnState::FindItemInRange8996() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->FindItemInRange8996() > 0;
}

bool StateOwnState::HasItemRange8950201() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->HasItemRange8950201();
}

bool StateOwnState::HasItemRange8950231() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->HasItemRange8950231();
}

int32_t StateOwnState::PlayerLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

int32_t StateOwnState::CountHeldItems(int32_t itemId) {
  if (g_pMyInfoState == nullptr || itemId <= 0) return 0;
  int32_t total = 0;
  for (int32_t pocket = 1; pocket <= kInventoryPockets; ++pocket) {
    for (int32_t index = 0; index < kPocketSlots; ++index) {
      const ItemData* record = g_pMyInfoState->ItemAt(pocket, index);
      if (record != nullptr && record->itemId == itemId) total += record->HeadValues[0];
    }
  }
  return total;
}

// EmoticonCheat::FindText: a text one of the stored shortcuts has (case ignored); the empty text
// counts as found.
bool StateOwnState::IsEmoticonText(const std::u16string& text) {
  return text.empty() || GetEmoticonCheatTable().IsTextFree(text) == 0;
}

std::u16string StateOwnState::OwnCharacterName() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

}  // namespace vaelmoor
