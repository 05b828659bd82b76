/*
 * Exercises CRegistry on a key store kept in an ini file, first the life of a key and then its
 * values. One CRegistry holds at most one open key: storing a value needs it, and a second open or
 * create is refused until Close. The calls answer 1 for success and 0 for refusal.
 */
#include "core/registry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/registry.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

constexpr char16_t kKey[] = u"Software\\Vaelmoor\\Test";

class RegistryTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    // The registry path is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    saved_ = RegistryFile();
    SetRegistryFile("UserData/registry.ini");
  }
  void TearDown() override { SetRegistryFile(saved_); }
  std::filesystem::path saved_;
};

TEST_F(RegistryTest, AKeyOpensOnceAndOnlyWhenItExists) {
  CRegistry reg;
  EXPECT_EQ(reg.Open(RegistryRoot::LocalMachine, kKey), 0) << "no such key yet";
  EXPECT_EQ(reg.Open(RegistryRoot::LocalMachine, nullptr), 0);
  ASSERT_EQ(reg.CreateKey(RegistryRoot::LocalMachine, kKey), 1);
  EXPECT_EQ(reg.CreateKey(RegistryRoot::LocalMachine, kKey), 0) << "already open";
  EXPECT_EQ(reg.Open(RegistryRoot::LocalMachine, kKey), 0) << "already open";
  EXPECT_EQ(reg.Close(), 1);
  EXPECT_EQ(reg.Close(), 0);
  EXPECT_EQ(reg.SetNumber(u"n", 1), 0) << "a closed key takes no value";
  ASSERT_EQ(reg.Open(RegistryRoot::LocalMachine, kKey), 1);
  EXPECT_TRUE(reg.IsOpen());
  EXPECT_EQ(reg.Close(), 1);
  // Deleting goes by root and path and works here with no key open.
  EXPECT_EQ(reg.DeleteKey(RegistryRoot::LocalMachine, kKey), 1);
  EXPECT_EQ(reg.Open(RegistryRoot::LocalMachine, kKey), 0);
  EXPECT_EQ(reg.DeleteKey(RegistryRoot::LocalMachine, nullptr), 0);
}

TEST_F(RegistryTest, ValuesGoInAndComeBackOut) {
  CRegistry reg;
  ASSERT_EQ(reg.CreateKey(RegistryRoot::CurrentUser, kKey), 1);
  ASSERT_EQ(reg.SetString(u"name", u"abc"), 1);
  std::array<uint8_t, 16> buffer{};
  // The count goes in as the buffer's capacity and comes back as the value's size: three
  // characters and a terminator at two bytes each make 8.
  uint32_t bytes = static_cast<uint32_t>(buffer.size());
  ASSERT_EQ(reg.QueryValue(u"name", buffer.data(), &bytes), 1);
  // The stand-in keeps a text value terminated, as a text read back from the registry is.
  EXPECT_EQ(bytes, 8u);
  EXPECT_EQ(std::memcmp(buffer.data(), u"abc", 8), 0);
  uint32_t small = 4;
  EXPECT_EQ(reg.QueryValue(u"name", buffer.data(), &small), 0);
  EXPECT_EQ(small, 8u) << "a short buffer learns the size it needs";

  ASSERT_EQ(reg.SetNumber(u"count", 0x2A0102u), 1);
  uint32_t n = 0;
  ASSERT_EQ(reg.QueryNumber(u"count", &n), 1);
  EXPECT_EQ(n, 0x2A0102u);
  // Two strings of two-byte characters, each with its terminator, and one more terminator to end
  // the list: 4 + 4 + 2 = 10 bytes.
  const uint8_t multi[] = {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0};
  ASSERT_EQ(reg.SetMultiString(u"list", multi, sizeof(multi)), 1);
  bytes = static_cast<uint32_t>(buffer.size());
  ASSERT_EQ(reg.QueryValue(u"list", buffer.data(), &bytes), 1);
  EXPECT_EQ(bytes, sizeof(multi));

  EXPECT_EQ(reg.DeleteValue(u"count"), 1);
  EXPECT_EQ(reg.QueryNumber(u"count", &n), 0);
  EXPECT_EQ(reg.SetString(nullptr, u"x"), 0);
  EXPECT_EQ(reg.SetString(u"x", nullptr), 0);
  EXPECT_EQ(reg.QueryNumber(u"name", nullptr), 0);
}

}  // namespace
}  // namespace vaelmoor
