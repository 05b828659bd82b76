#pragma once

#include <sys/types.h>

#include <string>

namespace vaelmoor::bench {

// A virtual display of the case's own: Xvfb picks a free number and tells it (-displayfd), and
// does not reset when a client leaves, so the next start finds it as the first did. name() is
// empty when Xvfb could not be started; the display ends with the object.
class OwnDisplay {
 public:
  OwnDisplay();
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace vaelmoor::bench
