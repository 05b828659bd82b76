#pragma once

namespace vaelmoor {

// The requests of the twin item slot windows 70200 and 70210: the second window's own check
// button and both windows' confirmed requests. Main thread.
// Implemented by: none yet (subsystem 22, ui/)
class ItemSlotRequestPort {
 public:
  virtual ~ItemSlotRequestPort() = default;
  // OnOptionCheckButton70213: asks question 70218 about slot 70216's item, or a notice.
  virtual void OnOptionCheckButton70213() = 0;
  // OnOptionRequest70205 and OnOptionRequest70215: message 329 or 734, or box 1010188.
  virtual void OnOptionRequest70205() = 0;
  virtual void OnOptionRequest70215() = 0;
};

// Nothing is asked or sent.
class NullItemSlotRequestPort final : public ItemSlotRequestPort {
 public:
  void OnOptionCheckButton70213() override {}
  void OnOptionRequest70205() override {}
  void OnOptionRequest70215() override {}
};

// Not owned; null restores the null port.
void SetItemSlotRequestPort(ItemSlotRequestPort* port);
ItemSlotRequestPort& GetItemSlotRequestPort();

}  // namespace vaelmoor
