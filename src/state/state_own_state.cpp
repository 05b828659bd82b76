#include "state/state_own_state.h"

#include <cstring>

#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_party.h"
#include "state/own_stats.h"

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

// Waits for: the excluded skill.
int32_t StateOwnState::ExcludedSkillId() {
  return 0;
}

// Waits for: the special slot.
int32_t StateOwnState::SpecialSlotItemId() {
  return 0;
}

// Waits for: the pet actions' cooldown.
int32_t StateOwnState::PetActionCooldown() {
  return 0;
}

// Waits for: the pet item in use.
int32_t StateOwnState::PetItemIdInUse() {
  return 0;
}

// Waits for: the quest window's unseen entries.
int32_t StateOwnState::UnseenQuestEntries() {
  return 0;
}

// Waits for: the messenger's rows.
int32_t StateOwnState::MessengerRowCount(int32_t) {
  return 0;
}

// The party flag the party table (message 418) sets and the leave clears.
bool StateOwnState::InGroup() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Party().inParty != 0;
}

// Waits for: the party list's leader row in the state (only ui/static keeps the member list).
int32_t StateOwnState::GroupLeaderId() {
  return 0;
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

// Waits for: the toggled skill list.
bool StateOwnState::ToggleListContains(int32_t) {
  return false;
}

// Waits for: the toggled skill list.
bool StateOwnState::ToggleListLookup(int32_t) {
  return false;
}

// Waits for: the toggled skill list.
uint8_t StateOwnState::ToggleRequirement(int32_t) {
  return 0;
}

// Waits for: the toggled skill list.
uint8_t StateOwnState::ToggleCapacity() {
  return 0;
}

// Waits for: the toggled skill list.
int8_t StateOwnState::SelectedToggleRow() {
  return -1;
}

// Waits for: the toggled skill gauge.
int32_t StateOwnState::ToggleGaugeMaximum(int32_t) {
  return 0;
}

// Waits for: the skill view.
bool StateOwnState::SkillViewReceived() {
  return false;
}

// Waits for: the skill view.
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

bool StateOwnState::IsEmoticonText(const std::u16string&) {
  return true;
}

std::u16string StateOwnState::OwnCharacterName() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

}  // namespace vaelmoor
