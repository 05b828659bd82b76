#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// An event quest of the quest list's event page, as the quest code keeps it.
struct EventQuestEntry {
  int32_t questId = 0;
  int32_t lowestLevel = 0;
  int32_t highestLevel = 0;
  std::u16string title;        // the first text: the row's name and the detail heading
  std::u16string description;  // the second text
  int32_t value32 = 0;
  int16_t value16 = 0;
};

// The event quest running now: its id (-1 none), its state (1 and 2 are shown) and its value.
struct EventQuestStatus {
  int32_t questId = -1;
  int32_t state = 0;
  int32_t value = 0;
};

// The quest scripts, the quest records and the quest table that the quest trees read, and the
// quest code's own bookkeeping they touch. Implemented by the scripting; main thread.
// Implemented by: scripting/
class QuestScriptPort {
 public:
  virtual ~QuestScriptPort() = default;
  // An integer quest function of the scripts ("getNeedLevel", "getRewardMoney", ...); index is
  // the second argument of the two-argument ones, 0 otherwise.
  virtual int32_t QuestInteger(const char* function, int32_t questId, int32_t index) = 0;
  // The script's "getName" for the quest.
  virtual std::u16string QuestName(int32_t questId) = 0;
  // A text-list function of the scripts ("getInfo", "getContents").
  virtual std::vector<std::u16string> QuestTexts(const char* function, int32_t questId) = 0;
  // The needed-level byte of the quest's record of the quest records file.
  virtual int32_t QuestRecordLevel(uint32_t questId) = 0;
  // The quest's joined text in the quest records file; empty when it has none.
  virtual std::u16string QuestRecordText(uint32_t questId) = 0;
  // The needed-level byte of the quest table's record.
  virtual int32_t QuestTableLevel(uint32_t questId) = 0;
  // The quest's index in the quest table; -1 when the table has no record of it.
  virtual int32_t QuestTableIndex(uint32_t questId) = 0;
  // The quest table record's name, text and state word; empty texts and -1 without a record.
  virtual std::u16string QuestTableName(uint32_t questId) = 0;
  virtual std::u16string QuestTableText(uint32_t questId) = 0;
  virtual int32_t QuestTableState(uint32_t questId) = 0;
  // The quest table record's text of one progress step; empty for a step it does not have.
  virtual std::u16string QuestTableStepText(uint32_t questId, int32_t step) = 0;
  // The quest's step in the progress map; false when the quest is not in progress.
  virtual bool QuestProgressStep(int32_t questId, int32_t* step) = 0;
  // Marks the quest read in the read map (the unread count drops the first time).
  virtual void MarkQuestRead(int32_t questId) = 0;
  // The event page's entry of a quest; false when the list has none.
  virtual bool FindEventQuest(int32_t questId, EventQuestEntry* entry) = 0;
  virtual EventQuestStatus CurrentEventQuest() = 0;
};

// Installed until the scripting installs its own: level 0, no quest, no texts, no progress, no
// event quest.
class NullQuestScriptPort final : public QuestScriptPort {
 public:
  int32_t QuestInteger(const char*, int32_t, int32_t) override { return 0; }
  std::u16string QuestName(int32_t) override { return {}; }
  std::vector<std::u16string> QuestTexts(const char*, int32_t) override { return {}; }
  int32_t QuestRecordLevel(uint32_t) override { return 0; }
  std::u16string QuestRecordText(uint32_t) override { return {}; }
  int32_t QuestTableLevel(uint32_t) override { return 0; }
  int32_t QuestTableIndex(uint32_t) override { return -1; }
  std::u16string QuestTableName(uint32_t) override { return {}; }
  std::u16string QuestTableText(uint32_t) override { return {}; }
  int32_t QuestTableState(uint32_t) override { return -1; }
  std::u16string QuestTableStepText(uint32_t, int32_t) override { return {}; }
  bool QuestProgressStep(int32_t, int32_t*) override { return false; }
  void MarkQuestRead(int32_t) override {}
  bool FindEventQuest(int32_t, EventQuestEntry*) override { return false; }
  EventQuestStatus CurrentEventQuest() override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetQuestScriptPort(QuestScriptPort* port);
QuestScriptPort& GetQuestScriptPort();

}  // namespace vaelmoor
