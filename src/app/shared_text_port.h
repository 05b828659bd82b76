#pragma once

#include <string>

namespace vaelmoor {

// The configuration step hands over the text 193003 that several interface parts share, as a copy.
// The texts are the string table's and stay valid while it lives. Installed by the interface part
// that shows them; main thread.
class SharedTextPort {
 public:
  virtual ~SharedTextPort() = default;
  virtual void TakeSharedText(std::u16string text) = 0;
};

// The part does not exist yet: the texts are not kept.
class NullSharedTextPort : public SharedTextPort {
 public:
  void TakeSharedText(std::u16string) override {}
};

// Not owned; null puts the null port back.
void SetSharedTextPort(SharedTextPort* port);
SharedTextPort& GetSharedTextPort();

}  // namespace vaelmoor
