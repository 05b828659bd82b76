/*
 * Replaces script runs in tests with a canned reply: chat calls get the same text whatever the
 * path or type id, and quest-state calls are only logged. The two kinds go to separate vectors, so
 * their order relative to each other isn't kept.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "objects/object_script_port.h"

namespace vaelmoor::test {

// Answers every chat call with `chat_line` and records the calls. Installs itself for its
// lifetime.
class ObjectScriptPortFake final : public ObjectScriptPort {
 public:
  ObjectScriptPortFake() { SetObjectScriptPort(this); }
  ~ObjectScriptPortFake() override { SetObjectScriptPort(nullptr); }
  ObjectScriptPortFake(const ObjectScriptPortFake&) = delete;
  ObjectScriptPortFake& operator=(const ObjectScriptPortFake&) = delete;

  std::u16string RunNpcChatScript(const std::string& chatScriptPath, int32_t typeId) override {
    chat_calls.emplace_back(chatScriptPath, typeId);
    // Returned as a copy, so changing `chat_line` later affects only later calls.
    return chat_line;
  }
  void RunSeanceQuestState(const std::string& scriptPath, int32_t typeId) override {
    quest_state_calls.emplace_back(scriptPath, typeId);
  }

  std::u16string chat_line;
  std::vector<std::pair<std::string, int32_t>> chat_calls;
  std::vector<std::pair<std::string, int32_t>> quest_state_calls;
};

}  // namespace vaelmoor::test
