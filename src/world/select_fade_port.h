#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The select screen's values behind the brightness fade of its character slots. Implemented by
// the character selection; main thread.
// Implemented by: charselect/
class SelectFadePort {
 public:
  virtual ~SelectFadePort() = default;
  // The screen's state (its current panel; 4 the character list, 1 the channels), 0 when none.
  virtual int32_t SelectScreenState() = 0;
  // The previews are built, and the panel's fade value.
  virtual bool OverlayFlag() = 0;
  virtual float FadeValue() = 0;
  virtual int32_t Page() = 0;
  virtual int32_t SelectedSlot() = 0;
  // Slot `slot` holds a character that may be shown; its name.
  virtual bool SlotShown(int32_t slot) = 0;
  virtual std::u16string SlotName(int32_t slot) = 0;
};

// No select screen: state 0, nothing shown.
class NullSelectFadePort final : public SelectFadePort {
 public:
  int32_t SelectScreenState() override { return 0; }
  bool OverlayFlag() override { return false; }
  float FadeValue() override { return 0.0f; }
  int32_t Page() override { return 0; }
  int32_t SelectedSlot() override { return -1; }
  bool SlotShown(int32_t) override { return false; }
  std::u16string SlotName(int32_t) override { return {}; }
};

// The installed port (not owned); null restores the null one. Main thread.
void SetSelectFadePort(SelectFadePort* port);
SelectFadePort& GetSelectFadePort();

}  // namespace vaelmoor
