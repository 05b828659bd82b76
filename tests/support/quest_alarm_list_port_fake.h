#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/quest_alarm_list_port.h"

namespace vaelmoor::test {

// A quest alarm list that records the items added; each AddItem returns 40 + the item count.
// Installs itself while it lives.
class QuestAlarmListPortFake : public QuestAlarmListPort {
 public:
  QuestAlarmListPortFake() { SetQuestAlarmListPort(this); }
  ~QuestAlarmListPortFake() override { SetQuestAlarmListPort(nullptr); }
  QuestAlarmListPortFake(const QuestAlarmListPortFake&) = delete;
  QuestAlarmListPortFake& operator=(const QuestAlarmListPortFake&) = delete;

  bool ListExists() override { return exists; }
  int32_t DialogWidth() override { return dialog_width; }
  int AddItem(std::u16string_view text, uint32_t colour) override {
    items.emplace_back(text);
    colours.push_back(colour);
    return static_cast<int>(items.size()) + 40;
  }

  bool exists = true;
  int32_t dialog_width = 0;
  std::vector<std::u16string> items;
  std::vector<uint32_t> colours;
};

}  // namespace vaelmoor::test
