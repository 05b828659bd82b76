// The sample world's character-select server against the client's own character-select link:
// the messages the client builds go out on the link, the answers are cut and handled by the
// link's receive step, and the server keeps the characters it made.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/char_select_port.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "support/char_select_port_fake.h"
#include "support/scratch_dir.h"
#include "world/char_select_server.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

// Remembers the whole messages the link hands to the chapter.
struct ChapterRecord : test::CharSelectPortFake {
  void OnCharList(const uint8_t* m) override { list.assign(m, m + kCharListAnswerSize); }
  void OnCharCreated(const uint8_t* m) override { created.assign(m, m + kCreationModeSize); }
  void OnCharDeleted(const uint8_t* m, int32_t page) override {
    deleted.assign(m, m + kDeleteAnswerSize);
    deleted_page = page;
  }
  void OnCharPage(const uint8_t* m) override { page.assign(m, m + kPageAnswerSize); }
  std::vector<uint8_t> list, created, deleted, page;
  int32_t deleted_page = 0;
};

class CharSelectServerTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    SetCharSelectPort(&chapter_);
  }
  void TearDown() override {
    link_.Disconnect();
    SetCharSelectPort(nullptr);
    test::ScratchDirTest::TearDown();
  }
  // Reads and handles what arrives until `done` holds (at most 3 s).
  template <typename Done>
  bool Pump(Done done) {
    const uint32_t start = TickCount();
    while (!done()) {
      if (TickCount() - start > 3000) return false;
      link_.Recv();
      link_.ProcessPackets();
      SleepMs(5);
    }
    return true;
  }

  ChapterRecord chapter_;
  CCharSelServer link_;
};

TEST_F(CharSelectServerTest, ListCreateNameCheckPageAndDeleteWithTheClientLink) {
  WorldSettings settings;
  settings.open_slots = 4;
  CharSelectTestServer server({0, 0}, "record.txt", 60000, settings);
  ASSERT_TRUE(server.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(server.ports()[1])), 1);

  // The list: no characters, four open slots.
  const auto list_request = BuildCharListRequest("tester", 1);
  link_.SendCharListReq(list_request.data());
  ASSERT_TRUE(Pump([&] { return !chapter_.list.empty(); }));
  EXPECT_EQ(GetLe32(chapter_.list.data() + 12), 0u);
  EXPECT_EQ(chapter_.list[16 + 120 * 3 + 40], 1);
  EXPECT_EQ(chapter_.list[16 + 120 * 4 + 40], 0);

  // Begin creation, the name check, the create request.
  const auto begin = BuildCreationModeRequest(1, 1, 2);
  link_.Send20(begin.data());
  ASSERT_TRUE(Pump([&] { return chapter_.created.size() == kCreationModeSize; }));
  EXPECT_EQ(chapter_.created[12], 1);
  chapter_.created.clear();
  const auto check = BuildNameCheckRequest("Walker", 3);
  link_.Send32(check.data());
  ASSERT_TRUE(Pump([&] { return !chapter_.name_checks.empty(); }));
  EXPECT_EQ(chapter_.name_checks, std::vector<bool>{true});
  CreateCharacterFields f;
  f.name = "Walker";
  f.gender = 1;
  f.eye_id = 9150941;
  f.hair_id = 9050321;
  f.weapon_id = 7910012;
  f.costume_id = 8150011;
  f.job_code = 11;
  const auto create = BuildCreateRequest(f, 4);
  link_.Send56(create.data());
  ASSERT_TRUE(Pump([&] { return !chapter_.created.empty(); }));
  EXPECT_EQ(chapter_.created[12], settings.create_result);
  EXPECT_EQ(GetLe32(chapter_.created.data() + 16), 1u);
  const CharListEntry made = server.Slots()[0];
  EXPECT_STREQ(made.name, "Walker");
  EXPECT_EQ(made.gender, 1);
  EXPECT_EQ(made.job, settings.new_character_job);
  EXPECT_EQ(made.shown, settings.field_level) << "the list shows another level than the stage";
  EXPECT_EQ(made.body_id, settings.male_body_id);
  EXPECT_EQ(made.worn_items[0], 7910012u);
  EXPECT_EQ(made.worn_items[1], 8150011u);

  // The same name is now taken; the page shows the character.
  const auto again = BuildNameCheckRequest("Walker", 5);
  link_.Send32(again.data());
  ASSERT_TRUE(Pump([&] { return chapter_.name_checks.size() == 2; }));
  EXPECT_FALSE(chapter_.name_checks[1]);
  const auto page = BuildPageRequest(1);
  link_.Send16(page.data());
  ASSERT_TRUE(Pump([&] { return !chapter_.page.empty(); }));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(chapter_.page.data() + 16)), "Walker");

  // Delete slot 1: answered with the slot's number, the slot is open and empty again.
  const auto del = BuildDeleteRequest(1, 0, 6);
  link_.SendDelete(del.data());
  ASSERT_TRUE(Pump([&] { return !chapter_.deleted.empty(); }));
  EXPECT_EQ(chapter_.deleted[12], 1);
  EXPECT_EQ(chapter_.deleted_page, 1);
  EXPECT_EQ(server.Slots()[0].gender, 0);
  EXPECT_EQ(server.Slots()[0].slot_open, 1);

  EXPECT_EQ(server.Types(), (std::vector<uint16_t>{8, 11, 12, 10, 12, 1030, 14}));
  server.Stop();
  // The record file holds one line per message, as the login server writes them, named, each
  // answer after its request.
  std::ifstream in("record.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    ReceivedMessage m;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, m)) << line;
    names.push_back((m.sent ? "> " : "< ") + m.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{
                       "< CharListRequest", "> CharListAnswer", "< CreationMode", "> CreationMode",
                       "< NameCheckRequest", "> NameCheckAnswer", "< CreateRequest",
                       "> CreationMode", "< NameCheckRequest", "> NameCheckAnswer", "< PageRequest",
                       "> PageAnswer", "< DeleteRequest", "> DeleteAnswer"}));
}

TEST(CharSelectAnswerTest, RefusalsComeFromTheSettings) {
  WorldSettings settings;
  settings.open_slots = 1;
  auto slots = CharSelectTestServer::EmptySlots(settings);
  CreateCharacterFields f;
  f.name = "A";
  f.gender = 2;
  const auto create = BuildCreateRequest(f, 1);
  std::vector<uint8_t> request(create.begin(), create.end());
  auto answer = CharSelectTestServer::AnswerTo(request, slots, settings);
  ASSERT_EQ(answer.size(), static_cast<size_t>(kCreationModeSize));
  EXPECT_EQ(answer[12], 1);
  EXPECT_EQ(slots[0].body_id, settings.female_body_id);
  // No free slot left: refused with the no-slot result.
  answer = CharSelectTestServer::AnswerTo(request, slots, settings);
  EXPECT_EQ(answer[12], 0xFC);
  // A configured delete refusal is sent as it is and keeps the character.
  settings.delete_refusal = 0xFF;
  const auto del = BuildDeleteRequest(1, 0, 1);
  answer =
      CharSelectTestServer::AnswerTo(std::vector<uint8_t>(del.begin(), del.end()), slots, settings);
  ASSERT_EQ(answer.size(), static_cast<size_t>(kDeleteAnswerSize));
  EXPECT_EQ(answer[12], 0xFF);
  EXPECT_EQ(slots[0].gender, 2);
  // Messages shorter than their layout and unknown types get no answer.
  EXPECT_TRUE(CharSelectTestServer::AnswerTo({1, 2, 3}, slots, settings).empty());
  EXPECT_TRUE(CharSelectTestServer::AnswerTo(std::vector<uint8_t>(del.begin(), del.begin() + 14),
                                             slots, settings)
                  .empty());
}

TEST(CharSelectAnswerTest, ACharacterIsFoundByTheNameItWasMadeWith) {
  WorldSettings settings;
  auto slots = CharSelectTestServer::EmptySlots(settings);
  for (const char* name : {"Anna", "ABCDEFGHIJKLMNOPQRSTUVW"}) {
    CreateCharacterFields f;
    f.name = name;
    f.gender = 1;
    f.hair_id = 9050321;
    const auto create = BuildCreateRequest(f, 1);
    CharSelectTestServer::AnswerTo(std::vector<uint8_t>(create.begin(), create.end()), slots,
                                   settings);
  }
  const struct {
    const char* name;
    bool found;
    uint32_t slot;
  } cases[] = {
      {"Anna", true, 1},
      {"Ann", false, 0},
      {"", false, 0},
      // Kept cut to 19 bytes, found by the cut name and by the whole one.
      {"ABCDEFGHIJKLMNOPQRS", true, 2},
      {"ABCDEFGHIJKLMNOPQRSTUVW", true, 2},
  };
  for (const auto& c : cases) {
    const std::optional<CharListEntry> e = CharSelectTestServer::FindCharacter(slots, c.name);
    ASSERT_EQ(e.has_value(), c.found) << c.name;
    if (!c.found) continue;
    EXPECT_EQ(e->slot_number, c.slot) << c.name;
    EXPECT_EQ(e->worn_items[8], 9050321u) << c.name;
  }
  // A deleted character is no longer found.
  const auto del = BuildDeleteRequest(1, 0, 1);
  CharSelectTestServer::AnswerTo(std::vector<uint8_t>(del.begin(), del.end()), slots, settings);
  EXPECT_FALSE(CharSelectTestServer::FindCharacter(slots, "Anna").has_value());
}

}  // namespace
}  // namespace vaelmoor::world
