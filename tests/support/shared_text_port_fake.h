/*
 * Holds the last text handed over, replacing the one before it, and can note the event in a log
 * that the test shares with other recorders to check their order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/shared_text_port.h"

namespace vaelmoor::test {

// Keeps the shared text and logs "shared"; installs itself while it lives.
class SharedTextPortFake : public SharedTextPort {
 public:
  // The log is borrowed, so it must outlive this object; null turns logging off.
  explicit SharedTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetSharedTextPort(this);
  }
  ~SharedTextPortFake() override { SetSharedTextPort(nullptr); }
  SharedTextPortFake(const SharedTextPortFake&) = delete;
  SharedTextPortFake& operator=(const SharedTextPortFake&) = delete;

  void TakeSharedText(std::u16string taken) override {
    if (log_ != nullptr) log_->push_back("shared");
    text = std::move(taken);
  }

  std::u16string text;

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
