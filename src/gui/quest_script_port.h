#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// The quest scripts and quest records that the quest tree reads. Main thread.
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
  // The needed-level byte of the quest table's record.
  virtual int32_t QuestTableLevel(uint32_t questId) = 0;
  // Inserts a quest into the quest dialog's tree under its category.
  virtual void AddQuestToQuestTree(uint32_t category, int32_t questId) = 0;
};

// Installed until the scripting installs its own: level 0, no quest, no texts.
class NullQuestScriptPort final : public QuestScriptPort {
 public:
  int32_t QuestInteger(const char*, int32_t, int32_t) override { return 0; }
  std::u16string QuestName(int32_t) override { return {}; }
  std::vector<std::u16string> QuestTexts(const char*, int32_t) override { return {}; }
  int32_t QuestRecordLevel(uint32_t) override { return 0; }
  int32_t QuestTableLevel(uint32_t) override { return 0; }
  void AddQuestToQuestTree(uint32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetQuestScriptPort(QuestScriptPort* port);
QuestScriptPort& GetQuestScriptPort();

}  // namespace vaelmoor
