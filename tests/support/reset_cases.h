#pragma once

// Table-driven checks of a folder's value resets: each case changes one value away from its
// initial value and tells whether it reads that initial value again.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace vaelmoor::test {

struct ResetCase {
  ResetCase(const char* name, std::function<void()> change, std::function<bool()> initial)
      : name(name), change(std::move(change)), initial(std::move(initial)) {}
  // `group`: the partial reset (a folder's own enum) that also puts the value back.
  template <typename Group>
  ResetCase(const char* name, Group group, std::function<void()> change,
            std::function<bool()> initial)
      : name(name),
        group(static_cast<int>(group)),
        change(std::move(change)),
        initial(std::move(initial)) {}

  const char* name;
  int group = 0;
  std::function<void()> change;
  std::function<bool()> initial;
};

// Every value starts at its initial value and is changed away from it; after `reset` it reads its
// initial value again exactly when `put_back` says so (always, without one).
inline void ExpectResetPutsBack(const std::vector<ResetCase>& cases, const char* reset_name,
                                void (*reset)(),
                                const std::function<bool(const ResetCase&)>& put_back = {}) {
  for (const ResetCase& c : cases) {
    EXPECT_TRUE(c.initial()) << c.name << " before the change";
    c.change();
    EXPECT_FALSE(c.initial()) << c.name << " after the change";
  }
  reset();
  for (const ResetCase& c : cases)
    EXPECT_EQ(c.initial(), !put_back || put_back(c)) << reset_name << " and " << c.name;
}

}  // namespace vaelmoor::test
