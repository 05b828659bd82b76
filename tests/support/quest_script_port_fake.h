#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include <map>
#include <string>
#include <vector>

#include "gui/quest_script_port.h"

namespace vaelmoor::test {

class QuestScriptPortFake final : public QuestScriptPort {
 public:
  QuestScriptPortFake() { SetQuestScriptPort(this); }
  ~QuestScriptPortFake() override { SetQuestScriptPort(nullptr); }
  QuestScriptPortFake(const QuestScriptPortFake&) = delete;
  QuestScriptPortFake& operator=(const QuestScriptPortFake&) = delete;

  int32_t QuestInteger(const char* function, int32_t questId, int32_t index) override {
    calls.push_back(function);
    auto it = integers.find(function);
    return it != integers.end() ? it->second : 0;
  }
  std::u16string QuestName(int32_t questId) override {
    calls.push_back("getName");
    auto it = names.find(questId);
    return it != names.end() ? it->second : std::u16string();
  }
  std::vector<std::u16string> QuestTexts(const char* function, int32_t questId) override {
    calls.push_back(function);
    return texts[function];
  }
  int32_t QuestRecordLevel(uint32_t questId) override { return recordLevel; }
  int32_t QuestTableLevel(uint32_t questId) override { return tableLevel; }
  void AddQuestToQuestTree(uint32_t category, int32_t questId) override {
    calls.push_back("add-to-tree");
  }

  std::map<std::string, int32_t> integers;
  std::map<int32_t, std::u16string> names;
  std::map<std::string, std::vector<std::u16string>> texts;
  int32_t recordLevel = 0;
  int32_t tableLevel = 0;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
