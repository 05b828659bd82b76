#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/result_messages_port.h"

namespace vaelmoor::test {

// Records what the result messages set and asked; the learnable count and the item text are
// set by the test. Installs itself while it lives.
class ResultMessagesPortFake final : public ResultMessagesPort {
 public:
  ResultMessagesPortFake() { SetResultMessagesPort(this); }
  ~ResultMessagesPortFake() override { SetResultMessagesPort(nullptr); }
  ResultMessagesPortFake(const ResultMessagesPortFake&) = delete;
  ResultMessagesPortFake& operator=(const ResultMessagesPortFake&) = delete;

  void MarkPropertyInventoryPending() override { ++property_pending; }
  void SetFlag638() override { ++flag638; }
  std::u16string BuildItemInfoText(int32_t item, int32_t count) override {
    item_texts.emplace_back(item, count);
    return u"Item" + std::u16string(1, static_cast<char16_t>(u'0' + count % 10));
  }
  int32_t RefreshLearnableSkills() override {
    ++refreshes;
    return learnable;
  }
  void RefreshSelectedList763() override { ++list763_refreshes; }

  int32_t property_pending = 0;
  int32_t flag638 = 0;
  std::vector<std::pair<int32_t, int32_t>> item_texts;
  std::vector<std::u16string> stage_notices;
  int32_t learnable = 0;
  int32_t refreshes = 0;
  int32_t list763_refreshes = 0;
};

}  // namespace vaelmoor::test
