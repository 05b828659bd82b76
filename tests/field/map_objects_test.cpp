/*
 * Feeds raw message bytes for map objects to the field server's dispatcher and checks which of
 * them reach the stage, in what form, and with which side effects. The fake stage port records a
 * handled message as an id plus its record bytes, and the tests compare those records after a
 * call. Whether a message gets through depends on shared state that a test sets beforehand: the
 * pending map load, the scene, the tutorial guide, the map numbers and the cash shop. Every test
 * connects to the loopback server before it sends anything.
 */
#include "field/map_objects.h"

#include "field_test_support.h"
#include "support/field_own_state_port_fake.h"
#include "support/map_objects_port_fake.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kPickupSound = "sound/Ui_Effect/UI_itempickup.wav";

// The own character index is 7 here, so a message with 7 at offset 12 concerns the own character,
// while the default index 1 of Receive stands for somebody else.
class MapObjectsTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The port setter takes a pointer to a member of this fixture. TearDown has to put null back,
    // or the pointer would outlive the object it points to.
    SetFieldOwnStatePort(&own_);
    MyCharacterId = 7;
  }
  void TearDown() override {
    SetFieldOwnStatePort(nullptr);
    FieldTest::TearDown();
  }
  // Runs the dispatcher on a message of `type` and `size`, character index at 12.
  static void Receive(uint16_t type, uint16_t size, uint32_t character = 1) {
    auto m = PlainMessage(type, size);
    // The index fills bytes 12 to 15, so a message under 16 bytes is sent without one instead of
    // being written past its end.
    if (size >= 16) PutLe32(m.data() + 12, character);
    GetFieldServer().OnPacket(type, m.data(), m.size());
  }
  // OnPacket needs an active link.
  void Connect() { ConnectTo(server_); }

  FieldOwnStatePortFake own_;
  MapObjectsPortFake objects_;
  LoopbackServer server_;
};

TEST_F(MapObjectsTest, EachMessageKeepsItsDropRule) {
  Connect();
  struct Case {
    uint16_t id, size;
    bool while_loading;  // reaches the stage during a map load
    bool without_scene;  // reaches the stage without the scene object
  };
  // For example, {66, 2568, true, false} is handled in the normal state and during a map load, but
  // dropped when the scene is missing.
  const Case cases[] = {
      {56, 96, false, true},   {63, 52, false, false}, {66, 2568, true, false},
      {67, 20, false, true},   {74, 144, false, true}, {75, 20, false, true},
      {77, 40, false, true},   {78, 28, false, true},  {79, 5016, true, true},
      {92, 192, false, false}, {97, 20, true, true},   {99, 20, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The tuples hold loading, scene and the expected outcome. With no load pending and a scene
    // present every listed message arrives; the other two rows change one condition at a time.
    for (const auto& [loading, scene, reaches] :
         {std::tuple{false, true, true}, std::tuple{true, true, c.while_loading},
          std::tuple{false, false, c.without_scene}}) {
      objects_.handled.clear();
      stage_.map_load_pending = loading;
      objects_.scene = scene;
      Receive(c.id, c.size);
      // The assertion is fatal because the checks below index handled[0], which does not exist if
      // the message was dropped.
      ASSERT_EQ(objects_.handled.size(), reaches ? 1u : 0u)
          << "loading " << loading << " scene " << scene;
      if (reaches) {
        EXPECT_EQ(objects_.handled[0].id, c.id);
        EXPECT_EQ(objects_.handled[0].record.size(), c.size);
      }
    }
  }
  EXPECT_TRUE(handled_.empty());  // none went to the later subsystems
}

TEST_F(MapObjectsTest, AShortMessageKeepsTheInitialiserDefaultsPastItsEnd) {
  Connect();
  // 63 arrives with only 48 of its 52 bytes: byte 49 keeps its default -1, nothing past 48 is read.
  auto m = PlainMessage(63, 52);
  // Message 63 is dropped when the index at offset 12 is zero, so a nonzero one is needed to get
  // as far as the record.
  PutLe32(m.data() + 12, 5);
  GetFieldServer().OnPacket(63, m.data(), 48);
  ASSERT_EQ(objects_.handled.size(), 1u);
  const auto& record = objects_.handled[0].record;
  EXPECT_EQ(record[47], 47);
  EXPECT_EQ(record[49], 0xFF);
  EXPECT_EQ(record[50], 0);
}

TEST_F(MapObjectsTest, ARegenerationWithoutAMonsterIsDroppedAfterTheLoadToo) {
  Connect();
  // Index 0 is dropped although no load is pending; the second message differs in its index alone
  // and leaves the single id 63.
  Receive(63, 52, 0);
  Receive(63, 52, 9);
  EXPECT_EQ(objects_.HandledIds(), std::vector<uint32_t>{63});
}

TEST_F(MapObjectsTest, Message78OnTheTutorialMapsIsDroppedOnlyWhileTheGuideExists) {
  Connect();
  // A drop needs the guide and one of the map pairs 1/96 or 64/91 together. Map 1/95 with a guide
  // gets through, and so does 1/96 without one.
  for (const auto& [theme, stage, guide, reaches] :
       {std::tuple{1, 96, true, false}, std::tuple{64, 91, true, false},
        std::tuple{1, 96, false, true}, std::tuple{1, 95, true, true}}) {
    map_.theme = theme;
    map_.stage = stage;
    stage_.tutorial_guide = guide;
    objects_.handled.clear();
    Receive(78, 28);
    EXPECT_EQ(objects_.handled.size(), reaches ? 1u : 0u) << theme << "/" << stage;
  }
}

TEST_F(MapObjectsTest, TheOwnPickupSoundsUnlessTheListedItemIsQuiet) {
  Connect();
  RecordingSoundPlayer sound({kPickupSound});
  auto pickup = [](uint32_t character, int32_t item, uint8_t list_flag) {
    auto m = PlainMessage(77, 40);
    PutLe32(m.data() + 12, character);
    PutLe32(m.data() + 20, static_cast<uint32_t>(item));
    // The item occupies bytes 20 to 23, so setting the flag at 25 leaves it intact.
    m[25] = list_flag;
    GetFieldServer().OnPacket(77, m.data(), m.size());
  };
  own_.id_list = {8000100};
  pickup(7, 8000100, 1);  // listed and flagged: quiet
  pickup(7, 8000100, 0);  // not flagged: announced
  pickup(7, 8000200, 1);  // flagged but not listed: announced
  pickup(3, 8000300, 0);  // another character: no sound, still handled
  own_.announce_result = false;
  pickup(7, 8000400, 0);  // nothing built: no sound
  // The announcement is tried before the sound: 8000400 is recorded here although its result is
  // false, which gives three announcements but two sounds.
  EXPECT_EQ(own_.announced, (std::vector<int32_t>{8000100, 8000200, 8000400}));
  EXPECT_EQ(sound.Started().size(), 2u);
  for (const auto& s : sound.Started()) {
    EXPECT_EQ(s.id, 405);
    EXPECT_EQ(s.path, kPickupSound);
  }
  EXPECT_EQ(objects_.handled.size(), 5u);
}

TEST_F(MapObjectsTest, AFusionWhileTheShopIsOpenClearsItsShopByteAndIsKeptForTheOwnPet) {
  Connect();
  auto fusion = [](uint32_t character) {
    auto m = PlainMessage(92, 192);
    PutLe32(m.data() + 12, character);
    m[157] = 9;
    GetFieldServer().OnPacket(92, m.data(), m.size());
  };
  fusion(7);  // shop closed: the byte stays, nothing kept
  objects_.cash_shop_open = true;
  fusion(3);  // another character: the byte is cleared, nothing kept
  fusion(7);
  ASSERT_EQ(objects_.handled.size(), 3u);
  EXPECT_EQ(objects_.handled[0].record[157], 9);
  EXPECT_EQ(objects_.handled[1].record[157], 0);
  EXPECT_EQ(objects_.handled[2].record[157], 0);
  ASSERT_EQ(objects_.kept.size(), 1u);
  // The kept copy equals the handled record, whose byte 157 is already zero, so the copy carries
  // the cleared byte and not the 9 that was sent.
  EXPECT_EQ(objects_.kept[0], objects_.handled[2].record);
}

}  // namespace
}  // namespace vaelmoor::test
