#include "core/firewall_exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log_sink.h"
#include "platform/registry.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

constexpr char16_t kList[] =
    u"SYSTEM\\ControlSet001\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile"
    u"\\AuthorizedApplications\\List";
constexpr char16_t kPath[] = u"/opt/vaelmoor/vaelmoor";
constexpr char16_t kEntry[] = u"/opt/vaelmoor/vaelmoor:*:Enabled:Vaelmoor";

class FirewallExceptionTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    saved_ = RegistryFile();
    SetRegistryFile("UserData/registry.ini");
  }
  void TearDown() override { SetRegistryFile(saved_); }
  static std::optional<std::u16string> Entry() {
    const auto value = RegistryQueryValue(RegistryRoot::LocalMachine, kList, kPath);
    if (!value) return std::nullopt;
    std::u16string text(value->data.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
      text[i] = static_cast<char16_t>(value->data[2 * i] | (value->data[2 * i + 1] << 8));
    while (!text.empty() && text.back() == u'\0') text.pop_back();  // the stored terminator
    return text;
  }
  static void Put(std::u16string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    ASSERT_TRUE(RegistrySetValue(RegistryRoot::LocalMachine, kList, kPath,
                                 RegistryValueType::String,
                                 std::span<const uint8_t>(bytes, text.size() * 2)));
  }
  std::filesystem::path saved_;
};

// Without the firewall's list in the registry nothing is written; the command is only logged.
TEST_F(FirewallExceptionTest, WithoutTheListKeyOnlyTheCommandIsLogged) {
  std::vector<std::string> lines;
  SetPlatformLogSink([&](std::string_view l) { lines.emplace_back(l); });
  AddFirewallException(kPath, u"Vaelmoor");
  SetPlatformLogSink(nullptr);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists("UserData/registry.ini"));
}

// With the list there: a missing or disabled entry is written, an enabled one is left.
TEST_F(FirewallExceptionTest, TheEntryIsWrittenUnlessAnEnabledOneIsThere) {
  ASSERT_TRUE(RegistryCreateKey(RegistryRoot::LocalMachine, kList));
  AddFirewallException(kPath, u"Vaelmoor");
  EXPECT_EQ(Entry(), std::u16string(kEntry));
  struct Case {
    const char16_t* before;
    const char16_t* after;
  };
  for (const Case& c : {Case{u"/opt/vaelmoor/vaelmoor:*:Disabled:Vaelmoor", kEntry},
                        Case{u"kept:*:Enabled:Other", u"kept:*:Enabled:Other"}}) {
    Put(c.before);
    AddFirewallException(kPath, u"Vaelmoor");
    EXPECT_EQ(Entry(), std::u16string(c.after));
  }
}

}  // namespace
}  // namespace vaelmoor
