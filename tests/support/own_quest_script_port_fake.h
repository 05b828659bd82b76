/*
 * Replaces quest scripting in tests: all calls share one text log, so order across different calls
 * can be checked, and QuestGoal alone returns data. Entries carry the method's name, some with an
 * argument in brackets, except that QuestGoal logs the function name it was given, without the
 * quest id or index.
 */
#pragma once

// Installed while it lives; records the calls and answers the goals the test sets.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "state/own_quest_script_port.h"

namespace vaelmoor::test {

class OwnQuestScriptPortFake final : public OwnQuestScriptPort {
 public:
  OwnQuestScriptPortFake() { SetOwnQuestScriptPort(this); }
  ~OwnQuestScriptPortFake() override { SetOwnQuestScriptPort(nullptr); }
  OwnQuestScriptPortFake(const OwnQuestScriptPortFake&) = delete;
  OwnQuestScriptPortFake& operator=(const OwnQuestScriptPortFake&) = delete;

  int32_t QuestGoal(const char* function, int32_t questId, int32_t index) override {
    calls.push_back(function);
    // The key holds a std::string, so `function` matches by text and not by pointer, and it must
    // not be null. Using find leaves the map unchanged on a miss, where operator[] would insert a
    // goal of 0.
    auto it = goals.find({function, questId, index});
    return it == goals.end() ? 0 : it->second;
  }
  void FillQuestProgressList() override { calls.push_back("FillQuestProgressList"); }
  void RefreshQuestProgress() override { calls.push_back("RefreshQuestProgress"); }
  void CountNewQuests() override { calls.push_back("CountNewQuests"); }
  void RefreshNpcQuestStates(bool withExtraObject) override {
    calls.push_back(withExtraObject ? "RefreshNpcQuestStates(extra)" : "RefreshNpcQuestStates");
  }
  // Only the size is logged and the bytes aren't read: a 12-byte list gives "ApplyQuestList(12)".
  void ApplyQuestList(const uint8_t*, size_t size) override {
    calls.push_back("ApplyQuestList(" + std::to_string(size) + ")");
  }
  void ApplyQuestProgress(const uint8_t*, size_t size) override {
    calls.push_back("ApplyQuestProgress(" + std::to_string(size) + ")");
  }
  void UpdateUseItemQuestData() override { calls.push_back("UpdateUseItemQuestData"); }
  void UpdateUseItemQuestButtons() override { calls.push_back("UpdateUseItemQuestButtons"); }
  void FillQuestRewards(int32_t questId) override {
    calls.push_back("FillQuestRewards(" + std::to_string(questId) + ")");
  }

  // (function, quest id, index) to the goal answered; 0 for any other.
  std::map<std::tuple<std::string, int32_t, int32_t>, int32_t> goals;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
