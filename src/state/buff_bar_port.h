#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's buff bar (dialog 18621, its icon slots 18622 upward in bar order) as the own
// state's buff handlers change it. Implemented by the stage; main thread.
// Implemented by: stage/
class BuffBarPort {
 public:
  virtual ~BuffBarPort() = default;
  // AddBuffIcon: the icon goes to the end of the bar; an icon of that id already there moves.
  virtual void AddBuffIcon(uint32_t buffId, int32_t duration) = 0;
  // RemoveBuffIcon: every icon of that id goes and the gap closes.
  virtual void RemoveBuffIcon(uint32_t buffId) = 0;
  // How many icons the bar holds, and the buff id icon `index` (0 first) shows.
  virtual int32_t IconCount() = 0;
  virtual uint32_t IconAt(int32_t index) = 0;
  // Deletes icon control `index` directly (CGUIDialog::RemoveControl of 18622 + index) without
  // closing the gap in the bar's duration arrays.
  virtual void DeleteIconControl(int32_t index) = 0;
};

// No stage: an empty bar that keeps nothing.
class NullBuffBarPort final : public BuffBarPort {
 public:
  void AddBuffIcon(uint32_t, int32_t) override {}
  void RemoveBuffIcon(uint32_t) override {}
  int32_t IconCount() override { return 0; }
  uint32_t IconAt(int32_t) override { return 0; }
  void DeleteIconControl(int32_t) override {}
};

// Null restores the null implementation; the port is not owned.
void SetBuffBarPort(BuffBarPort* port);
BuffBarPort& GetBuffBarPort();

// Whether an icon on the bar shows `buffId`.
bool BuffBarShows(uint32_t buffId);
// Deletes every icon control that shows `buffId` (last first, so the indexes stay valid).
void DeleteBuffIconControls(uint32_t buffId);

}  // namespace vaelmoor
