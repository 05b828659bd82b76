#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The guild windows' statics: the own guild's panel, name, mark and notices in the guild
// messenger window (14714), the other guild's panel and mark (14464), the rank window's texts
// (14476), the soul box ranking board (15300) and the plain captions several windows share.
// Server texts are read within their fields. Main thread.
class GuildWindowTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
