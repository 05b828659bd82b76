#pragma once

#include <string>
#include <vector>

#include "core/channel_table_port.h"

namespace vaelmoor::test {

// Records the paths the channel table is loaded from; installs itself while it lives.
class FakeChannelTablePort : public ChannelTablePort {
 public:
  FakeChannelTablePort() { SetChannelTablePort(this); }
  ~FakeChannelTablePort() override { SetChannelTablePort(nullptr); }
  FakeChannelTablePort(const FakeChannelTablePort&) = delete;
  FakeChannelTablePort& operator=(const FakeChannelTablePort&) = delete;

  void LoadChannelTable(const std::string& path) override { paths.push_back(path); }

  std::vector<std::string> paths;
};

}  // namespace vaelmoor::test
