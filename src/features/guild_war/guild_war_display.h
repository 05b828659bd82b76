#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The messenger link's close resets the guild war board (GuildWarUI::Reset).
class GuildWarDisplay final {
 public:
  void ResetGuildWarDisplay();
};

}  // namespace vaelmoor
