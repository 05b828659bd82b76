#pragma once

// Records what the messenger's notices hand to the stage; answers the names the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messenger_stage_port.h"

namespace vaelmoor::test {

class MessengerStagePortFake final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string& text) override { captions.push_back(text); }
  bool PendingWindowOpen() override { return pendingWindow; }
  void SetMessageBoxAutoAnswer(int32_t frames) override { autoAnswer = frames; }
  void ShowFieldTextMessage(const std::u16string& text) override { fieldTexts.push_back(text); }
  std::u16string MonsterDictionaryName(uint32_t) override { return monsterName; }
  std::u16string NamedEntryText(int32_t index) override {
    namedIndexes.push_back(index);
    return namedText;
  }

  std::vector<std::u16string> captions;
  bool pendingWindow = false;
  int32_t autoAnswer = 0;
  std::vector<std::u16string> fieldTexts;
  std::u16string monsterName;
  std::u16string namedText;
  std::vector<int32_t> namedIndexes;
};

}  // namespace vaelmoor::test
