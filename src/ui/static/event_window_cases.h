#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The statics of the timed events' windows: lottery, PvP league entry and gauges, energy blast,
// WhisperOfMonster results, FB join and result, panic, chaos war results (and the cross-server
// twin), yangyak resurrection, and the two loose statics 70800 and 70830. Main thread.
class EventWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
