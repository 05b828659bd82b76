#include "device/input_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input_devices.h"
#include "platform/input_keys.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/auto_hunt_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class InputLayerTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    HeadlessInput::Reset();
    ClearPathCache();
    std::filesystem::create_directory("Data");
  }
  void TearDown() override { HeadlessInput::Reset(); }

  // A layer set up as start-up does; a key file is written first when given.
  std::unique_ptr<cInputLayer> Make(bool gamepad = false) {
    auto layer = std::make_unique<cInputLayer>(gamepad);
    layer->Setup();
    return layer;
  }

  void Poll(cInputLayer& layer) { layer.Update(); }

  RecordedMessageBoxes boxes_;
};

TEST_F(InputLayerTest, MissingKeyFileIsWrittenWithTheDefaultMap) {
  auto layer = Make();
  const std::string bytes = ReadBytes("Data/key.cfg");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.rfind("ActionMapped_ID15 = 43\r\nActionMapped_ID16 = 3\r\n", 0), 0u);

  // 62 lines, every one ending in CR LF, none with a bare LF.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(lines.size(), 62u);
  for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(lines.back(), "ActionMapped_ID265 = 19");  // gamepad button 9

  // Some entries of the default map, by their DirectInput codes.
  struct Entry {
    int input, action;
  };
  for (Entry e :
       {Entry{57, 9}, Entry{260, 9}, Entry{184, 13}, Entry{157, 11}, Entry{53, 65}, Entry{0x3B, 42},
        Entry{0x42, 38}, Entry{0x4C, 55}, Entry{1, -1}, Entry{0xC8, -1}, Entry{288, -1}}) {
    EXPECT_EQ(layer->GetMapping(e.input), e.action) << e.input;
  }

  // Read back by a new layer: the same map.
  layer.reset();
  auto again = Make();
  for (int i = 0; i < cInputLayer::kInputCount; ++i) {
    EXPECT_EQ(again->GetMapping(i), again->GetDefaultMapping(i)) << i;
  }
  EXPECT_EQ(ReadBytes("Data/key.cfg"), bytes);
}

TEST_F(InputLayerTest, NoDataFolderLeavesTheMapEmpty) {
  std::filesystem::remove("Data");
  auto layer = Make();
  EXPECT_FALSE(std::filesystem::exists("Data"));
  for (int i = 0; i < cInputLayer::kInputCount; ++i) EXPECT_EQ(layer->GetMapping(i), -1);
}

TEST_F(InputLayerTest, KeyFileLinesAreReadOrSkipped) {
  WriteBytes("Data/key.cfg",
             "ActionMapped_ID57 = 20\r\n"
             "ActionMapped_ID300 = 5\r\n"      // input beyond the map
             "ActionMapped_ID-1 = 5\r\n"       // negative input
             "ActionMapped_ID16 = 67\r\n"      // action beyond the flags
             "ActionMapped_ID17 = -3\r\n"      // negative action
             "this line is not a mapping\r\n"  // would stall a pattern reader
             "ActionMapped_ID = 4\r\n"
             "ActionMapped_ID99999999999 = 4\r\n"
             "\r\n"
             "ActionMapped_ID18=7\n"
             "  ActionMapped_ID19 =   8  \r\n"
             "ActionMapped_ID260 = 66 trailing\r\n"
             "ActionMapped_ID20 = 0");  // last line without a line end
  auto layer = Make();
  struct Entry {
    int input, action;
  };
  for (Entry e : {Entry{57, 20}, Entry{16, -1}, Entry{17, -1}, Entry{18, 7}, Entry{19, 8},
                  Entry{260, 66}, Entry{20, 0}, Entry{15, -1}, Entry{0, -1}}) {
    EXPECT_EQ(layer->GetMapping(e.input), e.action) << e.input;
  }
  int mapped = 0;
  for (int i = 0; i < cInputLayer::kInputCount; ++i) mapped += layer->GetMapping(i) != -1;
  EXPECT_EQ(mapped, 5);

  // Space now drives action 20, and a skipped action never reaches the flags.
  HeadlessInput::SetKey(DIK_SPACE, true);
  HeadlessInput::SetKey(DIK_Q, true);
  Poll(*layer);
  EXPECT_TRUE(layer->IsActionTriggered(20));
  EXPECT_FALSE(layer->IsActionTriggered(3));
}

TEST_F(InputLayerTest, HeldKeyIsPressedOnlyOnTheFirstPoll) {
  auto layer = Make();
  HeadlessInput::SetKey(DIK_Q, true);
  const bool expectPressed[] = {true, false, false};
  for (bool pressed : expectPressed) {
    Poll(*layer);
    EXPECT_TRUE(layer->IsKeyDown(DIK_Q));
    EXPECT_EQ(layer->WasKeyPressed(DIK_Q), pressed);
    EXPECT_EQ(layer->AnyKeyPressed(), pressed);
    EXPECT_EQ(layer->IsActionTriggered(3), pressed);
    EXPECT_TRUE(layer->IsActionHeld(3));
  }
  HeadlessInput::SetKey(DIK_Q, false);
  Poll(*layer);
  EXPECT_FALSE(layer->IsKeyDown(DIK_Q));
  EXPECT_FALSE(layer->IsActionHeld(3));
  HeadlessInput::SetKey(DIK_Q, true);
  Poll(*layer);
  EXPECT_TRUE(layer->WasKeyPressed(DIK_Q));
}

TEST_F(InputLayerTest, BothShiftKeysDriveTheirSharedAction) {
  struct Step {
    bool left, right;
    bool held;
  };
  // Each row is one poll after the previous one.
  const Step steps[] = {
      {true, false, true},                         // left only
      {true, true, true},                          // both: the right key is passed over
      {false, true, true},                         // left released while right is held
      {false, false, false}, {false, true, true},  // right only
  };
  auto layer = Make();
  for (const Step& s : steps) {
    HeadlessInput::SetKey(DIK_LSHIFT, s.left);
    HeadlessInput::SetKey(DIK_RSHIFT, s.right);
    Poll(*layer);
    EXPECT_EQ(layer->IsActionHeld(12), s.held) << s.left << s.right;
  }
}

TEST_F(InputLayerTest, ProgramPressesAndTheAutoHuntAssistant) {
  auto layer = Make();
  layer->PressKey(DIK_E);
  EXPECT_TRUE(layer->IsKeyDown(DIK_E));
  EXPECT_TRUE(layer->WasKeyPressed(DIK_E));
  Poll(*layer);  // the physical key is up
  EXPECT_FALSE(layer->IsKeyDown(DIK_E));
  EXPECT_FALSE(layer->WasKeyPressed(DIK_E));

  test::AutoHuntPortFake autoHunt;
  bool& running = autoHunt.running;
  running = true;
  HeadlessInput::SetKey(DIK_D, true);
  Poll(*layer);
  EXPECT_EQ(layer->GetKeyState(DIK_D), 0x80);
  EXPECT_FALSE(layer->WasKeyPressed(DIK_D));
  EXPECT_FALSE(layer->IsActionHeld(4));
  running = false;
  Poll(*layer);
  EXPECT_TRUE(layer->WasKeyPressed(DIK_D));
  EXPECT_TRUE(layer->IsActionHeld(4));
}

TEST_F(InputLayerTest, PressAndReleaseActionsWalkTheirKeys) {
  auto layer = Make();
  layer->PressAction(12);
  EXPECT_TRUE(layer->IsActionHeld(12));
  EXPECT_TRUE(layer->IsActionTriggered(12));
  EXPECT_TRUE(layer->WasKeyPressed(DIK_LSHIFT));
  EXPECT_FALSE(layer->WasKeyPressed(DIK_RSHIFT));  // the walk stopped at the left key
  layer->ReleaseAction(12);
  EXPECT_FALSE(layer->IsActionHeld(12));
  EXPECT_FALSE(layer->WasKeyPressed(DIK_LSHIFT));

  // An action with no key keeps its flags.
  layer->PressAction(8);
  EXPECT_FALSE(layer->IsActionHeld(8));

  layer->ForceActionKeyDown(3, true);
  EXPECT_TRUE(layer->IsKeyDown(DIK_Q));
  EXPECT_TRUE(layer->WasKeyPressed(DIK_Q));
  layer->ForceActionKeyUp(3, false);
  EXPECT_FALSE(layer->IsKeyDown(DIK_Q));
  EXPECT_FALSE(layer->WasKeyPressed(DIK_Q));
}

TEST_F(InputLayerTest, ReleaseAllKeysDropsHeldKeysAndTheirActions) {
  auto layer = Make();
  HeadlessInput::SetKey(DIK_S, true);
  Poll(*layer);
  ASSERT_TRUE(layer->IsActionHeld(0));
  layer->ReleaseAllKeys();
  EXPECT_FALSE(layer->IsKeyDown(DIK_S));
  EXPECT_FALSE(layer->IsActionHeld(0));
  // Still physically down: the next poll presses it again.
  Poll(*layer);
  EXPECT_TRUE(layer->WasKeyPressed(DIK_S));
}

TEST_F(InputLayerTest, FailedReadsKeepThePreviousState) {
  auto layer = Make();
  HeadlessInput::SetKey(DIK_Q, true);
  Poll(*layer);
  ASSERT_TRUE(layer->IsKeyDown(DIK_Q));

  // Both reads of the poll fail after a good re-acquire: nothing changes.
  HeadlessInput::SetKey(DIK_Q, false);
  HeadlessInput::FailKeyboardReads(2, false);
  const int acquires = HeadlessInput::KeyboardAcquireCount();
  Poll(*layer);
  EXPECT_EQ(HeadlessInput::KeyboardAcquireCount(), acquires + 1);
  EXPECT_TRUE(layer->IsKeyDown(DIK_Q));
  EXPECT_TRUE(layer->IsActionHeld(3));

  // A failed re-acquire ends the poll too.
  HeadlessInput::FailKeyboardReads(1, true);
  Poll(*layer);
  EXPECT_TRUE(layer->IsKeyDown(DIK_Q));

  // One failed read recovered by the re-acquire sees the release.
  HeadlessInput::FailKeyboardReads(1, false);
  Poll(*layer);
  EXPECT_FALSE(layer->IsKeyDown(DIK_Q));
}

TEST_F(InputLayerTest, StickDirectionsAndTheirThreshold) {
  HeadlessInput::SetGamepadAttached(true);
  auto layer = Make(true);
  ASSERT_TRUE(layer->HasGamepad());
  layer->SetKeyMapping(5, cInputLayer::kFirstDirectionInput + cInputLayer::kRight);
  struct Step {
    int32_t x;
    bool direction, pressed, held;
  };
  const Step steps[] = {
      {500, false, false, false},  // on the threshold from rest: nothing
      {501, true, true, true},    {501, true, false, true},
      {500, false, false, true},  // on the threshold: not pressed again, not released
      {501, true, false, true},   // back beyond it: still the same press
      {499, false, false, false}, {1000, true, true, true},
  };
  for (const Step& s : steps) {
    HeadlessInput::SetStick(s.x, 0);
    Poll(*layer);
    EXPECT_EQ(layer->IsStickDirection(cInputLayer::kRight), s.direction) << s.x;
    EXPECT_EQ(layer->IsStickPressed(cInputLayer::kRight), s.pressed) << s.x;
    EXPECT_EQ(layer->IsActionHeld(5), s.held) << s.x;
    EXPECT_FALSE(layer->IsStickDirection(cInputLayer::kLeft));
  }
  HeadlessInput::SetStick(0, -501);
  Poll(*layer);
  EXPECT_TRUE(layer->IsStickPressed(cInputLayer::kUp));
  EXPECT_FALSE(layer->IsStickDirection(cInputLayer::kDown));
  EXPECT_FALSE(layer->IsStickDirection(4));
}

TEST_F(InputLayerTest, GamepadButtonsAddToKeyboardActions) {
  HeadlessInput::SetGamepadAttached(true);
  auto layer = Make(true);
  HeadlessInput::SetButton(4, true);  // default: action 9, as Space
  Poll(*layer);
  EXPECT_TRUE(layer->IsButtonDown(4));
  EXPECT_TRUE(layer->WasButtonPressed(4));
  EXPECT_TRUE(layer->IsActionTriggered(9));
  Poll(*layer);
  EXPECT_FALSE(layer->WasButtonPressed(4));
  EXPECT_FALSE(layer->IsActionTriggered(9));
  EXPECT_TRUE(layer->IsActionHeld(9));

  // The keyboard's press of the same action is not undone by the idle button... and the
  // button's hold is not undone by the idle key.
  HeadlessInput::SetKey(DIK_SPACE, true);
  HeadlessInput::SetButton(4, false);
  Poll(*layer);
  EXPECT_TRUE(layer->IsActionTriggered(9));
  HeadlessInput::SetKey(DIK_SPACE, false);
  HeadlessInput::SetButton(4, true);
  Poll(*layer);
  EXPECT_TRUE(layer->IsActionHeld(9));
}

TEST_F(InputLayerTest, AbsentOrFailingGamepadAnswersFalse) {
  {
    auto layer = Make(true);  // wanted, none attached
    EXPECT_FALSE(layer->HasGamepad());
  }
  HeadlessInput::SetGamepadAttached(true);
  HeadlessInput::FailGamepadSetup(true);
  auto layer = Make(true);
  EXPECT_FALSE(layer->HasGamepad());
  HeadlessInput::SetButton(0, true);
  HeadlessInput::SetStick(1000, 0);
  Poll(*layer);
  EXPECT_FALSE(layer->IsButtonDown(0));
  EXPECT_FALSE(layer->IsStickDirection(cInputLayer::kRight));
  EXPECT_FALSE(layer->IsActionHeld(14));
  EXPECT_TRUE(boxes_.boxes().empty());  // dropped silently
}

TEST_F(InputLayerTest, MapEditingRefusesOutOfRangeValues) {
  auto layer = Make();
  layer->ResetKeyMap();
  layer->SetKeyMapping(7, DIK_SPACE);
  layer->SetKeyMapping(-1, DIK_A);
  layer->SetKeyMapping(67, DIK_B);
  layer->SetKeyMapping(200, DIK_C);
  layer->SetKeyMapping(3, 292);
  layer->SetKeyMapping(66, 291);
  EXPECT_EQ(layer->GetMapping(DIK_SPACE), 7);
  EXPECT_EQ(layer->GetMapping(DIK_A), -1);
  EXPECT_EQ(layer->GetMapping(DIK_B), -1);
  EXPECT_EQ(layer->GetMapping(DIK_C), -1);
  ASSERT_TRUE(layer->SaveKeyMap());
  EXPECT_EQ(ReadBytes("Data/key.cfg"), "ActionMapped_ID57 = 7\r\nActionMapped_ID291 = 66\r\n");

  // A pressed key with a refused mapping touches no action.
  HeadlessInput::SetKey(DIK_B, true);
  Poll(*layer);
  for (int a = 0; a < cInputLayer::kActionCount; ++a) EXPECT_FALSE(layer->IsActionHeld(a));
}

TEST_F(InputLayerTest, StartUpFailuresShowTheirMessages) {
  {
    auto first = std::make_unique<cInputLayer>(false);
    auto second = std::make_unique<cInputLayer>(false);
    EXPECT_EQ(cInputLayer::Instance(), second.get());
    first.reset();
    EXPECT_EQ(cInputLayer::Instance(), second.get());
  }
  EXPECT_EQ(cInputLayer::Instance(), nullptr);
  {
    HeadlessInput::FailSystemCreation(true);
    auto layer = Make();
    HeadlessInput::SetKey(DIK_Q, true);
    Poll(*layer);
    EXPECT_FALSE(layer->IsKeyDown(DIK_Q));
    HeadlessInput::FailSystemCreation(false);
  }
  {
    HeadlessInput::FailKeyboardCooperativeLevel(true);
    auto layer = Make();
    HeadlessInput::SetKey(DIK_Q, true);
    Poll(*layer);
    EXPECT_FALSE(layer->IsKeyDown(DIK_Q));
  }
  const auto shown = boxes_.boxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, u"cInputLayer already initialized!");
  EXPECT_EQ(shown[1].text, u"DirectInput8 object could not be created");
  EXPECT_EQ(shown[2].text, u"Keyboard coop level could not be changed");
  for (const auto& box : shown) EXPECT_EQ(box.caption, u"message");
}

class KeyLog : public cKeyboardListener {
 public:
  void OnKeyReleased(int key) override { released.push_back(key); }
  void OnKeyDown(int key) override { down.push_back(key); }
  std::vector<int> released, down;
};

TEST_F(InputLayerTest, StandAloneKeyboardReportsToItsListener) {
  {
    cKeyboard orphan;  // no input layer yet
    EXPECT_FALSE(orphan.Poll());
  }
  auto layer = Make();
  cKeyboard keyboard;
  HeadlessInput::SetKey(DIK_A, true);
  EXPECT_TRUE(keyboard.Poll());  // without a listener the state is only copied
  EXPECT_TRUE(keyboard.IsKeyDown(DIK_A));

  KeyLog log;
  keyboard.SetListener(&log);
  HeadlessInput::SetKey(DIK_B, true);
  EXPECT_TRUE(keyboard.Poll());
  EXPECT_TRUE(log.released.empty());
  EXPECT_EQ(log.down, (std::vector<int>{DIK_A, DIK_B}));  // every key that is down

  log = KeyLog{};
  HeadlessInput::SetKey(DIK_A, false);
  EXPECT_TRUE(keyboard.Poll());
  EXPECT_EQ(log.released, (std::vector<int>{DIK_A}));
  EXPECT_EQ(log.down, (std::vector<int>{DIK_B}));
  EXPECT_FALSE(keyboard.IsKeyDown(DIK_A));

  keyboard.Release();
  EXPECT_FALSE(keyboard.Poll());
  const auto shown = boxes_.boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Keyboard could not be created");
}

// A damaged key file (binary, or longer than any key map) is refused with its reason: the
// default keys are taken and the file is left as it was.
TEST_F(InputLayerTest, ADamagedKeyFileIsRefusedAndTheDefaultKeysTaken) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"NUL bytes", std::string("ActionMapped_ID57 = 20\r\n\0\0", 26), "NUL"},
      {"oversized", std::string(64 * 1024 + 1, ' ') + "ActionMapped_ID57 = 20\r\n", "bytes"},
  };
  std::vector<std::string> logged;
  SetPlatformLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("Data/key.cfg", c.bytes);
    logged.clear();
    auto layer = Make();
    for (int i = 0; i < cInputLayer::kInputCount; ++i)
      EXPECT_EQ(layer->GetMapping(i), layer->GetDefaultMapping(i)) << i;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.reason), std::string::npos) << logged[0];
    EXPECT_EQ(ReadBytes("Data/key.cfg"), c.bytes);
  }
  SetPlatformLogSink(nullptr);
}

}  // namespace
}  // namespace vaelmoor
