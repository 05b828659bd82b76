#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The quest alarm list (list box 16056 and its dialog) that AddQuestAlarmText fills.
// Implemented by the interface's owner; main thread.
// Implemented by: ui/
class QuestAlarmListPort {
 public:
  virtual ~QuestAlarmListPort() = default;
  // Nothing else is asked while the list does not exist.
  virtual bool ListExists() = 0;
  virtual int32_t DialogWidth() = 0;
  // CGUIListBox::AddItem; returns the list box's result.
  virtual int AddItem(std::u16string_view text, uint32_t colour) = 0;
};

// No quest alarm list.
class NullQuestAlarmListPort : public QuestAlarmListPort {
 public:
  bool ListExists() override { return false; }
  int32_t DialogWidth() override { return 0; }
  int AddItem(std::u16string_view, uint32_t) override { return 0; }
};

// Not owned; null puts the null port back.
void SetQuestAlarmListPort(QuestAlarmListPort* port);
QuestAlarmListPort& GetQuestAlarmListPort();

}  // namespace vaelmoor
