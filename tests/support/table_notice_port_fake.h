#pragma once

#include <string>
#include <vector>

#include "tables/table_notice_port.h"

namespace vaelmoor::test {

// Records every notice text (null as "<null>"); installed for the fake's lifetime.
class TableNoticePortFake final : public TableNoticePort {
 public:
  TableNoticePortFake() { SetTableNoticePort(this); }
  ~TableNoticePortFake() override { SetTableNoticePort(nullptr); }
  TableNoticePortFake(const TableNoticePortFake&) = delete;
  TableNoticePortFake& operator=(const TableNoticePortFake&) = delete;

  void ShowNotice(const char16_t* text) override {
    notices.push_back(text != nullptr ? std::u16string(text) : std::u16string(u"<null>"));
  }

  std::vector<std::u16string> notices;
};

}  // namespace vaelmoor::test
