#include "core/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vaelmoor {
namespace {

std::string Base36(uint32_t word) {
  char out[8];
  ToBase36(word, out);
  return out;
}

TEST(ToBase36Test, WritesSevenDigitsLeastSignificantFirst) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "0000000"},          {35, "Z000000"},          {36, "0100000"},
      {1234567890, "IO21FK0"}, {0xFFFFFFFFu, "3Z141Z1"},
  };
  for (const auto& [word, digits] : cases) EXPECT_EQ(Base36(word), digits) << word;
}

TEST(PermuteBitsTest, IsABitPermutationWithItsInverse) {
  const std::array<uint8_t, 32>& table = LaunchBitPermutation();
  std::set<uint8_t> targets(table.begin(), table.end());
  ASSERT_EQ(targets.size(), 32u);
  EXPECT_EQ(*targets.rbegin(), 31);

  EXPECT_EQ(PermuteBits(0, true), 0u);
  EXPECT_EQ(PermuteBits(0, false), 0u);
  for (int k = 0; k < 32; ++k) {
    EXPECT_EQ(PermuteBits(1u << k, true), 1u << table[k]) << k;
    EXPECT_EQ(PermuteBits(1u << table[k], false), 1u << k) << k;
  }
  for (uint32_t word : {0x12345678u, 0xFFFFFFFFu, 0x80000001u, 0xDEADBEEFu}) {
    EXPECT_EQ(PermuteBits(PermuteBits(word, true), false), word);
    EXPECT_EQ(__builtin_popcount(PermuteBits(word, true)), __builtin_popcount(word));
  }
}

TEST(EncodeLaunchTextTest, GivesSevenDigitsPerLittleEndianGroup) {
  const uint32_t key = 0x01020304;
  EXPECT_STREQ(EncodeLaunchText("", key), "");

  const std::string four = EncodeLaunchText("abcd", key);
  ASSERT_EQ(four.size(), 7u);
  EXPECT_EQ(four, Base36(PermuteBits(0x64636261u + key, true)));

  // The fifth byte forms a second group padded with zero bytes.
  const std::string five = EncodeLaunchText("abcde", key);
  ASSERT_EQ(five.size(), 14u);
  EXPECT_EQ(five.substr(0, 7), four);
  EXPECT_EQ(five.substr(7), Base36(PermuteBits(0x65u + key, true)));
}

TEST(EncodeLaunchTextTest, AddsTheKeyModuloTwoToThe32) {
  // 1 + 0xFFFFFFFF wraps to 0, which every permutation keeps at 0.
  EXPECT_STREQ(EncodeLaunchText("\x01", 0xFFFFFFFFu), "0000000");
}

TEST(EncodeLaunchTextTest, LongTextsAreCutToTheResultBuffer) {
  const std::string text(300, 'x');
  const std::string encoded = EncodeLaunchText(text.c_str(), 7);
  EXPECT_EQ(encoded.size(), 36u * 7u);
  EXPECT_EQ(encoded, std::string(EncodeLaunchText(text.substr(0, 144).c_str(), 7)));
}

TEST(ReverseDottedAddressTest, ReadsAsInetAddrAndSwapsTheBytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.2.3.4", "4.3.2.1"},           {"10.0.0.255", "255.0.0.10"},
      {"0x7f.1", "1.0.0.127"},           // a.b: the last part fills three bytes
      {"1.2.0x0304", "4.3.2.1"},         // a.b.c: the last part fills two bytes
      {"010.0.0.1", "1.0.0.8"},          // octal part
      {"1.2.3.256", "255.255.255.255"},  // inet_addr fails: INADDR_NONE
      {"bogus", "255.255.255.255"},     {"", "255.255.255.255"},
      {"1.2.3.4.5", "255.255.255.255"},
  };
  for (const auto& [word, reversed] : cases)
    EXPECT_EQ(ReverseDottedAddress(word), reversed) << word;
}

TEST(LaunchWordTest, MissingWordsReadAsEmpty) {
  const std::vector<std::string> words = {"KOREA", "1.2.3.4"};
  EXPECT_EQ(LaunchWord(words, 1), "KOREA");
  EXPECT_EQ(LaunchWord(words, 2), "1.2.3.4");
  EXPECT_EQ(LaunchWord(words, 3), "");
  EXPECT_EQ(LaunchWord(words, 0), "");
}

// The arguments as main() receives them, in writable memory of their own, like argv.
class ArgumentBuffer {
 public:
  explicit ArgumentBuffer(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& word : words_) pointers_.push_back(word.data());
  }
  char** args() { return pointers_.data(); }
  size_t count() const { return pointers_.size(); }
  std::string Joined() const {
    std::string line;
    for (size_t i = 0; i < words_.size(); ++i)
      line += (i > 0 ? " " : "") + std::string(words_[i].c_str());
    return line;
  }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

TEST(ErasePasswordWordTest, OverwritesOnlyThePasswordWordOfEachLauncherForm) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"INET", "1.2.3.4", "5000", "player", "secret", "x"}, "INET 1.2.3.4 5000 player ****** x"},
      {{"INETOFF", "a", "b", "c", "pw", "f"}, "INETOFF a b c ** f"},
      {{"CPNET", "a", "b", "c", "hunter2"}, "CPNET a b c *******"},
      {{"VIETNAM", "a", "b", "c", "id", "f", "pass", "h"}, "VIETNAM a b c id f **** h"},
      {{"ZXQ_GG", "127.0.0.1", "x", "pw42", "id"}, "ZXQ_GG 127.0.0.1 x **** id"},
      // Words are counted across blanks inside one argument, as the joined line reads them.
      {{"INET 1.2.3.4", " 5000\tplayer ", "secret"}, "INET 1.2.3.4  5000\tplayer  ******"},
      // Forms without a password, and lines too short to hold one, stay as they are.
      {{"KOREA", "127.0.0.1", "5000", "FBLOGIN", "secret"}, "KOREA 127.0.0.1 5000 FBLOGIN secret"},
      {{"INET", "a", "b"}, "INET a b"},
      {{"inet", "a", "b", "c", "secret"}, "inet a b c secret"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    ArgumentBuffer buffer(c.args);
    ErasePasswordWord(buffer.args(), buffer.count());
    EXPECT_EQ(buffer.Joined(), c.expected);
  }
}

TEST(ErasePasswordWordTest, SkipsNullArgumentsAndANullList) {
  ErasePasswordWord(nullptr, 3);
  std::string form = "INET";
  std::string password = "secret";
  std::vector<char*> args = {form.data(), nullptr, nullptr, nullptr, nullptr, password.data()};
  ErasePasswordWord(args.data(), 2);  // the password lies beyond the count
  EXPECT_EQ(password, "secret");
  std::vector<std::string> words = {"a", "b", "c"};
  std::vector<char*> mixed = {form.data(),     words[0].data(), nullptr,
                              words[1].data(), words[2].data(), password.data()};
  ErasePasswordWord(mixed.data(), mixed.size());
  EXPECT_EQ(password, "******");
  EXPECT_EQ(form, "INET");
}

}  // namespace
}  // namespace vaelmoor
