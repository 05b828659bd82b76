#pragma once

#include <algorithm>
#include <string>

#include "core/resource_config.h"

namespace vaelmoor::test {

// Points ResourceConfig at a configuration of the area folder `root` ("./zChina") for the
// scope's lifetime and puts the previous one back afterwards.
class ScopedResourceConfig {
 public:
  explicit ScopedResourceConfig(const std::u16string& root) : previous_(ResourceConfig) {
    Fill(config_.ui_image_folder, root + u"/Image/Ui/Main");
    Fill(config_.table_folder, root + u"/table");
    Fill(config_.chart_folder, root + u"/Chart");
    Fill(config_.script_folder, root + u"/Script");
    Fill(config_.ui_folder, root + u"/Ui/Main");
    ResourceConfig = &config_;
  }
  ~ScopedResourceConfig() { ResourceConfig = previous_; }
  ScopedResourceConfig(const ScopedResourceConfig&) = delete;
  ScopedResourceConfig& operator=(const ScopedResourceConfig&) = delete;

  ResourceConfiguration& config() { return config_; }

 private:
  static void Fill(ResourceFolderPath& folder, const std::u16string& text) {
    folder.fill(u'\0');
    std::copy_n(text.begin(), std::min(text.size(), folder.size() - 1), folder.begin());
  }

  ResourceConfiguration config_;
  ResourceConfiguration* previous_;
};

}  // namespace vaelmoor::test
