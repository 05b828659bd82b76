#pragma once

#include <cstdint>

namespace vaelmoor {

// The owning features' values that some list controls draw by: an option or flag that turns a
// list's drawing on (70002, 70817, 50007), the colour mode of list 70817, the per-row flags that
// show the companion buttons of lists 71349, 71355 and 71483, and the scroll position the letter
// lists hand back. Main thread.
// Implemented by: features/
class ListFeaturePort {
 public:
  virtual ~ListFeaturePort() = default;
  virtual bool ListOptionOn(uint32_t listId) = 0;
  // 0, 1 or another value.
  virtual int32_t ListColourMode(uint32_t listId) = 0;
  virtual bool ListRowFlag(uint32_t listId, int32_t row) = 0;
  virtual void ListScrolled(uint32_t listId, int32_t position) = 0;
};

// Installed until the owner installs its own: every option off, no row flags, nothing kept.
class NullListFeaturePort final : public ListFeaturePort {
 public:
  bool ListOptionOn(uint32_t) override { return false; }
  int32_t ListColourMode(uint32_t) override { return 0; }
  bool ListRowFlag(uint32_t, int32_t) override { return false; }
  void ListScrolled(uint32_t, int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetListFeaturePort(ListFeaturePort* port);
ListFeaturePort& GetListFeaturePort();

}  // namespace vaelmoor
