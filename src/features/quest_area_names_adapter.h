#pragma once

#include "ui/quest_area_names_port.h"

namespace vaelmoor {

// The quest journal's area names: the world map's region names.
class QuestAreaNamesAdapter final : public QuestAreaNamesPort {
 public:
  const std::vector<std::u16string>& AreaNames() override;
};

}  // namespace vaelmoor
