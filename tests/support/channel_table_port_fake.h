#pragma once

#include <string>
#include <vector>

#include "core/channel_table_port.h"

namespace vaelmoor::test {

// Records the paths the channel table is loaded from; installs itself while it lives.
class ChannelTablePortFake : public ChannelTablePort {
 public:
  ChannelTablePortFake() { SetChannelTablePort(this); }
  ~ChannelTablePortFake() override { SetChannelTablePort(nullptr); }
  ChannelTablePortFake(const ChannelTablePortFake&) = delete;
  ChannelTablePortFake& operator=(const ChannelTablePortFake&) = delete;

  void LoadChannelTable(const std::string& path) override { paths.push_back(path); }

  std::vector<std::string> paths;
};

}  // namespace vaelmoor::test
