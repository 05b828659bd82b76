#pragma once

#include <cstdint>

#include "core/id_registry.h"

namespace vaelmoor {

class CGUIStatic;

// The drawing of one or more static control ids: it replaces the default drawing; the common
// end (the text flush) follows it.
class StaticDrawCase {
 public:
  virtual ~StaticDrawCase() = default;
  virtual void Draw(CGUIStatic& control) = 0;
};

// One mouse message as a static's case sees it.
struct StaticMouse {
  uint32_t message = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

// The mouse handling of one or more ids for one message; the result tells the dialog whether
// the message was consumed.
class StaticMouseCase {
 public:
  virtual ~StaticMouseCase() = default;
  virtual bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) = 0;
};

// The static control's cases by control id: the drawing cases and, per mouse message, the mouse
// cases. The file of each dialog's cases registers its ids in the ui installer; an id listed
// twice is refused and remembered (a test fails on it). Main thread.
struct StaticCaseTable {
  IdRegistry<StaticDrawCase> draws;
  IdRegistry<StaticMouseCase> mouseMoves;   // 0x200
  IdRegistry<StaticMouseCase> leftDowns;    // 0x201
  IdRegistry<StaticMouseCase> leftUps;      // 0x202
  IdRegistry<StaticMouseCase> leftDoubles;  // 0x203
  IdRegistry<StaticMouseCase> rightDowns;   // 0x204
  IdRegistry<StaticMouseCase> rightUps;     // 0x205

  // Every id of [first, last] to one case.
  void RegisterDraws(uint32_t first, uint32_t last, StaticDrawCase& handler);
  // The registry of a mouse message; null for a message without cases by id.
  IdRegistry<StaticMouseCase>* MouseCases(uint32_t message);
  // Every refused id of every registry.
  bool HasRefusals() const;
  void Clear();
};

StaticCaseTable& GetStaticCaseTable();

}  // namespace vaelmoor
