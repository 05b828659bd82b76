#pragma once

// Installed while it lives; records the calls and answers what the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include <string>

#include "gui/item_rules_port.h"

namespace vaelmoor::test {

class ItemRulesPortFake final : public ItemRulesPort {
 public:
  ItemRulesPortFake() { SetItemRulesPort(this); }
  ~ItemRulesPortFake() override { SetItemRulesPort(nullptr); }
  ItemRulesPortFake(const ItemRulesPortFake&) = delete;
  ItemRulesPortFake& operator=(const ItemRulesPortFake&) = delete;

  bool IsItemFlag2(int32_t itemId) override {
    calls.push_back("flag2");
    return flag2;
  }
  bool CheckItemUse2(int32_t itemId) override {
    calls.push_back("use2");
    return use2;
  }
  bool IsItemKind7(int32_t itemId) override {
    calls.push_back("kind7");
    return kind7;
  }
  int32_t GetItemPocket(int32_t itemId) override {
    calls.push_back("pocket");
    return pocket;
  }
  std::u16string GetItemName(uint32_t itemId) override {
    calls.push_back("name");
    return name;
  }

  bool flag2 = true;
  bool use2 = false;
  bool kind7 = false;
  int32_t pocket = 1;
  std::u16string name = u"Item";
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
