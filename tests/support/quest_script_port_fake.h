/*
 * Feeds quest code with script, record and table data from maps that a test fills beforehand. Most
 * lookups go through Find, which turns a missing key into a per-method default, so a test fills in
 * only the quests it needs. QuestInteger, QuestName and QuestTexts also log the script function
 * asked for in `calls`; the record and table lookups leave no trace there.
 */
#pragma once

// Installed while it lives; records the calls and answers what the test sets, per quest.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/quest_script_port.h"

namespace vaelmoor::test {

class QuestScriptPortFake final : public QuestScriptPort {
 public:
  QuestScriptPortFake() { SetQuestScriptPort(this); }
  ~QuestScriptPortFake() override { SetQuestScriptPort(nullptr); }
  QuestScriptPortFake(const QuestScriptPortFake&) = delete;
  QuestScriptPortFake& operator=(const QuestScriptPortFake&) = delete;

  // The key is function name plus quest id, so one quest can answer differently per function. The
  // third argument is ignored and cannot vary the answer. `function` must be a valid C string,
  // since it is copied into a std::string.
  int32_t QuestInteger(const char* function, int32_t questId, int32_t) override {
    calls.push_back(function);
    return Find(integers, std::make_pair(std::string(function), questId), 0);
  }
  // Has no function argument, so it logs the fixed name "getName".
  std::u16string QuestName(int32_t questId) override {
    calls.push_back("getName");
    return Find(names, questId, std::u16string());
  }
  std::vector<std::u16string> QuestTexts(const char* function, int32_t questId) override {
    calls.push_back(function);
    return Find(texts, std::make_pair(std::string(function), questId),
                std::vector<std::u16string>());
  }
  // The record and table maps are keyed by signed ids like the others, hence the cast.
  int32_t QuestRecordLevel(uint32_t questId) override {
    return Find(recordLevels, static_cast<int32_t>(questId), 0);
  }
  std::u16string QuestRecordText(uint32_t questId) override {
    return Find(recordTexts, static_cast<int32_t>(questId), std::u16string());
  }
  int32_t QuestTableLevel(uint32_t questId) override {
    return Find(tableLevels, static_cast<int32_t>(questId), 0);
  }
  // A missing quest gives -1, because 0 can be a real index; QuestTableState uses -1 in the same
  // way.
  int32_t QuestTableIndex(uint32_t questId) override {
    return Find(tableIndices, static_cast<int32_t>(questId), -1);
  }
  std::u16string QuestTableName(uint32_t questId) override {
    return Find(tableNames, static_cast<int32_t>(questId), std::u16string());
  }
  std::u16string QuestTableText(uint32_t questId) override {
    return Find(tableTexts, static_cast<int32_t>(questId), std::u16string());
  }
  int32_t QuestTableState(uint32_t questId) override {
    return Find(tableStates, static_cast<int32_t>(questId), -1);
  }
  std::u16string QuestTableStepText(uint32_t questId, int32_t step) override {
    return Find(stepTexts, std::make_pair(static_cast<int32_t>(questId), step), std::u16string());
  }
  // On false `step` is left unwritten, so the caller's old value survives; a stored step of 0
  // still answers true.
  bool QuestProgressStep(int32_t questId, int32_t* step) override {
    auto it = progress.find(questId);
    if (it == progress.end()) return false;
    *step = it->second;
    return true;
  }
  void MarkQuestRead(int32_t questId) override { read.push_back(questId); }
  bool FindEventQuest(int32_t questId, EventQuestEntry* entry) override {
    auto it = eventQuests.find(questId);
    if (it == eventQuests.end()) return false;
    *entry = it->second;
    return true;
  }
  EventQuestStatus CurrentEventQuest() override { return eventStatus; }

  std::map<std::pair<std::string, int32_t>, int32_t> integers;
  std::map<int32_t, std::u16string> names;
  std::map<std::pair<std::string, int32_t>, std::vector<std::u16string>> texts;
  std::map<int32_t, int32_t> recordLevels;
  std::map<int32_t, std::u16string> recordTexts;
  std::map<int32_t, int32_t> tableLevels;
  std::map<int32_t, int32_t> tableIndices;
  std::map<int32_t, std::u16string> tableNames;
  std::map<int32_t, std::u16string> tableTexts;
  std::map<int32_t, int32_t> tableStates;
  std::map<std::pair<int32_t, int32_t>, std::u16string> stepTexts;
  std::map<int32_t, int32_t> progress;
  std::vector<int32_t> read;
  std::map<int32_t, EventQuestEntry> eventQuests;
  EventQuestStatus eventStatus;
  std::vector<std::string> calls;

 private:
  // V is deduced from the fallback alone and is also the return type, so callers pass
  // std::u16string() and not a bare literal.
  template <typename M, typename K, typename V>
  static V Find(const M& map, const K& key, V fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
  }
};

}  // namespace vaelmoor::test
