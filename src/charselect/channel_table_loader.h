#pragma once

#include <string>

#include "core/channel_table_port.h"

namespace vaelmoor {

// The chapter machine's channel-table load, answered by the one character-select chapter.
class ChannelTableLoader : public ChannelTablePort {
 public:
  void LoadChannelTable(const std::string& path) override;
};

}  // namespace vaelmoor
