#pragma once

#include "core/quest_alarm_list_port.h"

namespace vaelmoor {

// The quest alarm list is list box 16056 of the available-quest panel 16053.
class QuestAlarmListAdapter final : public QuestAlarmListPort {
 public:
  bool ListExists() override;
  int32_t DialogWidth() override;
  int AddItem(std::u16string_view text, uint32_t colour) override;
};

}  // namespace vaelmoor
