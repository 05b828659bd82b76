/*
 * Builds record files in memory, writes them to disk, loads them through ProjectEnvTable and
 * checks what a lookup copies out. The bytes are a 32-bit count followed by the records, so a test
 * can make the two disagree. The outcome of Find is read from the record the test hands in:
 * prefilled by Sentinel, it still holds -7 when nothing matched. Load has to come before Find, and
 * a refused load must leave a table that finds nothing.
 */
#include "world/map_environment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

struct EnvEntry {
  std::string name;  // written as 32 bytes: the text, NUL-padded (no NUL when 32 long)
  int32_t values[kProjectEnvValueCount];
};

// The count is passed apart from the entries so that a test can write one that is wrong, such as 3
// ahead of two records.
std::string FileBytes(int32_t count, const std::vector<EnvEntry>& entries) {
  std::string data(reinterpret_cast<const char*>(&count), sizeof count);
  for (const EnvEntry& e : entries) {
    // The braces zero the record, which supplies the NUL padding behind a short name.
    ProjectEnvFileRecord record{};
    // A name of 32 or more bytes fills the field and leaves no terminator.
    std::memcpy(record.name, e.name.data(), std::min<std::size_t>(e.name.size(), 32));
    std::memcpy(record.values, e.values, sizeof record.values);
    data.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return data;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // a Load follows. Opening it also truncates an earlier file of the same name.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Entries(const std::vector<EnvEntry>& entries) {
  return FileBytes(static_cast<int32_t>(entries.size()), entries);
}

// What the stage leaves in its copy before the lookup, so an untouched copy shows.
ProjectEnvRecord Sentinel() {
  // The name is left as constructed, and the tests of untouched copies expect it to be empty.
  ProjectEnvRecord r;
  for (int32_t& v : r.values) v = -7;
  return r;
}

class MapEnvironmentTest : public test::ScratchDirTest {
 protected:
  // 190 KB of records: kept off the stack.
  std::unique_ptr<ProjectEnvTable> table_ = std::make_unique<ProjectEnvTable>();
};

TEST_F(MapEnvironmentTest, FindCopiesTheFirstRecordWithTheExactName) {
  // The first and third records share a name but not their values, so a search that kept the last
  // match would give 9s.
  WriteFile("proenv.env", Entries({{"t1_s1.prj", {1, 2, 3, 4, 5, 6, 7, 8}},
                                   {"t1_s2.prj", {3, 13, 1, 0, 0, 0, 0, 9}},
                                   {"t1_s1.prj", {9, 9, 9, 9, 9, 9, 9, 9}}}));
  ASSERT_TRUE(table_->Load(u"proenv.env"));
  EXPECT_TRUE(table_->IsLoaded());
  EXPECT_EQ(table_->Count(), 3);

  ProjectEnvRecord out = Sentinel();
  table_->Find(u"t1_s1.prj", out);
  EXPECT_EQ(out.Name(), u"t1_s1.prj");
  for (int i = 0; i < kProjectEnvValueCount; ++i) EXPECT_EQ(out.values[i], i + 1) << "first wins";

  out = Sentinel();
  table_->Find(u"t1_s2.prj", out);
  EXPECT_EQ(out.values[0], 3);
  EXPECT_EQ(out.values[1], 13);
  EXPECT_EQ(out.values[7], 9);
}

// Lookups that must leave the caller's copy as it was.
TEST_F(MapEnvironmentTest, NamesThatDoNotMatchLeaveTheCopyUntouched) {
  WriteFile("proenv.env", Entries({{"t1_s1.prj", {1, 2, 3, 4, 5, 6, 7, 8}}}));
  ASSERT_TRUE(table_->Load(u"proenv.env"));
  // One name differs in case only, one is a prefix of the stored name, and two are longer, so
  // neither a prefix match nor a case-blind one passes.
  for (const char16_t* name : {u"T1_S1.prj", u"t1_s1.pr", u"t1_s1.prjx", u"", u"t1_s10.prj"}) {
    ProjectEnvRecord out = Sentinel();
    table_->Find(name, out);
    EXPECT_EQ(out.values[0], -7) << std::string(name,
                                                name + std::char_traits<char16_t>::length(name));
    EXPECT_TRUE(out.Name().empty());
  }
}

TEST_F(MapEnvironmentTest, CountZeroLoadsAndFindsNothing) {
  WriteFile("proenv.env", FileBytes(0, {}));
  ASSERT_TRUE(table_->Load(u"proenv.env"));
  EXPECT_TRUE(table_->IsLoaded());
  ProjectEnvRecord out = Sentinel();
  // An empty name would match a blank slot if the search went beyond the count of 0.
  table_->Find(u"", out);
  table_->Find(u"t1_s1.prj", out);
  EXPECT_EQ(out.values[0], -7);
}

TEST_F(MapEnvironmentTest, MissingFileAnswersFalseAndFindsNothing) {
  EXPECT_FALSE(table_->Load(u"absent.env"));
  EXPECT_FALSE(table_->IsLoaded());
  ProjectEnvRecord out = Sentinel();
  table_->Find(u"t1_s1.prj", out);
  EXPECT_EQ(out.values[0], -7);
}

// Files whose count does not fit the table or the file's length are refused whole.
TEST_F(MapEnvironmentTest, CountsThatDoNotFitTheFileAreRefused) {
  const EnvEntry one{"t1_s1.prj", {1, 2, 3, 4, 5, 6, 7, 8}};
  const std::string good = Entries({one, one});
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"count cut short", good.substr(0, 2)},
      {"last record cut short", good.substr(0, good.size() - 1)},
      {"count above the records", FileBytes(3, {one, one})},
      {"bytes after the last record", good + "x"},
      {"count below the records", FileBytes(1, {one, one})},
      {"negative count", FileBytes(-1, {})},
      {"count above the capacity", FileBytes(kProjectEnvCapacity + 1, {})},
  };
  for (const Case& c : cases) {
    // The same file is rewritten for each case, and truncation keeps bytes of a longer case out of
    // a shorter one.
    WriteFile("bad.env", c.bytes);
    EXPECT_FALSE(table_->Load(u"bad.env")) << c.what;
    EXPECT_FALSE(table_->IsLoaded()) << c.what;
    EXPECT_EQ(table_->Count(), 0) << c.what;
    ProjectEnvRecord out = Sentinel();
    table_->Find(u"t1_s1.prj", out);
    EXPECT_EQ(out.values[0], -7) << c.what;
  }
}

TEST_F(MapEnvironmentTest, AFullTableLoads) {
  std::vector<EnvEntry> entries(kProjectEnvCapacity, EnvEntry{"filler.prj", {}});
  // The wanted record sits in the last slot, so the lookup has to reach the full capacity.
  entries.back() = EnvEntry{"t9_s9.prj", {5, 0, 0, 0, 0, 0, 0, 0}};
  WriteFile("proenv.env", Entries(entries));
  ASSERT_TRUE(table_->Load(u"proenv.env"));
  ProjectEnvRecord out;
  table_->Find(u"t9_s9.prj", out);
  EXPECT_EQ(out.values[0], 5);
}

// Names are widened with the service code page; a name of all 32 bytes keeps all 32 characters
// and still compares as a whole.
TEST_F(MapEnvironmentTest, NamesAreWidenedAndMayFillTheField) {
  const std::string full(32, 'a');
  const uint32_t previous = ServiceCodePage();
  SetServiceCodePage(1252);
  WriteFile("proenv.env",
            Entries({{full, {4, 0, 0, 0, 0, 0, 0, 0}}, {"caf\xe9.prj", {6, 0, 0, 0, 0, 0, 0, 0}}}));
  // The result is kept and the code page put back before the assertion, because a failing
  // ASSERT_TRUE returns at once and would leave 1252 set for later tests.
  const bool loaded = table_->Load(u"proenv.env");
  SetServiceCodePage(previous);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(table_->Record(0).Name().size(), 32u);

  ProjectEnvRecord out;
  table_->Find(std::u16string(32, u'a'), out);
  EXPECT_EQ(out.values[0], 4);
  out = Sentinel();
  // One character fewer and one more than the stored 32 must both miss, which shows that the
  // length takes part in the comparison.
  table_->Find(std::u16string(31, u'a'), out);
  EXPECT_EQ(out.values[0], -7);
  table_->Find(std::u16string(33, u'a'), out);
  EXPECT_EQ(out.values[0], -7);
  table_->Find(u"caf\u00e9.prj", out);
  EXPECT_EQ(out.values[0], 6);
}

}  // namespace
}  // namespace vaelmoor
