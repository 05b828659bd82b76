#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vaelmoor {

class MyInfoState;

inline constexpr size_t kQuestListMessageBytes = 2252;    // field message 121
inline constexpr size_t kQuestProgressMessageBytes = 28;  // field message 128
inline constexpr size_t kQuestListEntriesInMessage = 14;

#pragma pack(push, 1)
struct QuestProgressEntry {
  uint32_t killCount;
  uint32_t unused4;
  uint32_t step;
  int16_t questId;
  uint8_t state;
  int8_t metCount;
};
#pragma pack(pop)
static_assert(sizeof(QuestProgressEntry) == 16);

// The quest list (message 121): replaces every quest record with the list's entries and state
// characters, asks the scripts for the goals, re-evaluates the NPCs and recounts the new quests.
// A message shorter than 2252 bytes is refused (logged). Nothing while the state is not loaded.
void SetQuest(MyInfoState& state, std::span<const uint8_t> message);

// The progress of one quest (message 128), applied only to a quest the last list reported.
void UpdateQuest(MyInfoState& state, std::span<const uint8_t> message);

// Rebuilds the quest progress list after a progress message.
void RefreshQuestProgress(MyInfoState& state);

// The quests that could be taken now and were not viewed; ends with FillQuestProgressList.
void CountNewQuests(MyInfoState& state);

// The viewed-quest file holds one 4-byte quest id per viewed quest; a longer file is damaged.
inline constexpr uintmax_t kViewedQuestFileMaxBytes = 4u * 65536u;
// The viewed-quest file "Data/<server index>_<character name>.oqd"; characters of the name that
// could leave the folder or mislead the file system become "_".
std::string ViewedQuestFileName(int32_t serverIndex, const char16_t* characterName);
void LoadViewedQuests(MyInfoState& state);
bool SaveViewedQuests(MyInfoState& state);

}  // namespace vaelmoor
