/*
 * Turns polled keyboard and gamepad state into per-input and per-action flags, through a map from
 * input number to action number kept in a text file. Setup must come first; Update then finds a
 * press by comparing a poll with the one before. The keyboard pass rebuilds the action flags from
 * zero and the gamepad pass adds to them, so their order matters. Keys, buttons and stick
 * directions share one index space: keys from 0, buttons from 256, directions from 288. A separate
 * keyboard class at the end polls its own device and reports to a listener.
 */
#include "device/input_layer.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "device/auto_hunt_port.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/input_keys.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace vaelmoor {
namespace {

// Not owned: the constructor stores the newest object here, and the destructor clears it only
// while it still points to the object being destroyed.
cInputLayer* g_instance = nullptr;

constexpr char kLoadPath[] = "./Data/key.cfg";
constexpr char kSavePath[] = "Data\\key.cfg";
// One short line per input; a file this long is not one the client wrote.
constexpr uintmax_t kKeyMapFileMaxBytes = 64u * 1024u;

void ShowInputMessage(const char* text) {
  ShowMessageBoxA(text, "message", MB_OK);
}

struct DefaultEntry {
  int input;
  int action;
};

// Moves a button number into the shared index space: Button(4) is 256 + 4 = 260.
constexpr int Button(int b) {
  return cInputLayer::kFirstButtonInput + b;
}

// Several inputs may carry one action, as DIK_SPACE and Button(4) both give 9, but an input holds
// one action, so a second entry for it would replace the first. No stick direction is listed;
// those stay at -1 by default.
constexpr DefaultEntry kDefaultMap[] = {
    {DIK_S, 0},           {DIK_I, 1},         {DIK_M, 2},        {DIK_Q, 3},
    {DIK_D, 4},           {DIK_F, 5},         {DIK_H, 6},        {DIK_E, 7},
    {DIK_SPACE, 9},       {Button(4), 9},     {DIK_GRAVE, 10},   {Button(7), 10},
    {DIK_LCONTROL, 11},   {DIK_RCONTROL, 11}, {Button(6), 11},   {DIK_LSHIFT, 12},
    {DIK_RSHIFT, 12},     {Button(5), 12},    {DIK_LMENU, 13},   {DIK_RMENU, 13},
    {DIK_Z, 14},          {Button(0), 14},    {DIK_X, 15},       {Button(1), 15},
    {DIK_C, 16},          {Button(2), 16},    {DIK_V, 17},       {Button(3), 17},
    {DIK_B, 18},          {Button(8), 18},    {DIK_N, 19},       {Button(9), 19},
    {DIK_INSERT, 26},     {DIK_HOME, 27},     {DIK_PRIOR, 28},   {DIK_DELETE, 29},
    {DIK_END, 30},        {DIK_NEXT, 31},     {DIK_F2, 32},      {DIK_F3, 33},
    {DIK_F4, 34},         {DIK_F5, 35},       {DIK_F6, 36},      {DIK_F7, 37},
    {DIK_F8, 38},         {DIK_W, 41},        {DIK_F1, 42},      {DIK_TAB, 43},
    {DIK_APOSTROPHE, 44}, {DIK_G, 46},        {DIK_NUMPAD1, 51}, {DIK_NUMPAD2, 52},
    {DIK_NUMPAD3, 53},    {DIK_NUMPAD4, 54},  {DIK_NUMPAD5, 55}, {DIK_P, 56},
    {DIK_LBRACKET, 57},   {DIK_RBRACKET, 58}, {DIK_A, 59},       {DIK_COMMA, 63},
    {DIK_PERIOD, 64},     {DIK_SLASH, 65},
};

// Left twin of a right-hand modifier, or -1.
int LeftTwin(int key) {
  switch (key) {
    case DIK_RSHIFT:
      return DIK_LSHIFT;
    case DIK_RCONTROL:
      return DIK_LCONTROL;
    case DIK_RMENU:
      return DIK_LMENU;
    default:
      return -1;
  }
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void SkipSpace(std::string_view& s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
}

// scanf's %d: leading white space, an optional sign, at least one digit, no overflow.
bool ScanInt(std::string_view& s, int32_t& value) {
  SkipSpace(s);
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  if (begin != end && *begin == '+') ++begin;
  // from_chars accepts a minus but no plus, hence the skip above. A number outside int32_t sets ec
  // and leaves value as it was.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr == begin) return false;
  // Counted from s.data() and not from begin, so a skipped plus is consumed too: "+12 = 3" loses
  // three characters and goes on at " = 3".
  s.remove_prefix(static_cast<size_t>(ptr - s.data()));
  return true;
}

// One line of the key file: "ActionMapped_ID%d = %d" with scanf's white-space rules. Text
// after the second number is ignored.
bool ParseKeyMapLine(std::string_view line, int32_t& input, int32_t& action) {
  // "ActionMapped_ID57 = 9" loses the prefix, gives input 57, passes the equals sign and gives
  // action 9. The ranges are not checked here; LoadKeyMap does that.
  constexpr std::string_view kPrefix = "ActionMapped_ID";
  SkipSpace(line);
  if (line.substr(0, kPrefix.size()) != kPrefix) return false;
  line.remove_prefix(kPrefix.size());
  if (!ScanInt(line, input)) return false;
  SkipSpace(line);
  if (line.empty() || line.front() != '=') return false;
  line.remove_prefix(1);
  return ScanInt(line, action);
}

}  // namespace

cInputLayer::cInputLayer(bool wantGamepad) : gamepadPresent_(wantGamepad) {
  // 0 is a valid action, so the zeroed arrays of the class would tie every input to action 0; -1
  // stands for no action.
  activeMap_.fill(-1);
  defaultMap_.fill(-1);
  if (g_instance != nullptr) ShowInputMessage("cInputLayer already initialized!");
  g_instance = this;
  system_ = CreateInputSystem();
  if (!system_) {
    ShowInputMessage("DirectInput8 object could not be created");
    // gamepadPresent_ starts as the caller's wish and stays true only if the device can be made,
    // since the button and stick queries rely on it.
    gamepadPresent_ = false;
    return;
  }
  if (gamepadPresent_ && !CreateGamepad()) {
    gamepadPresent_ = false;
    gamepad_.reset();
  }
}

cInputLayer::~cInputLayer() {
  // The devices are unacquired and freed before the input system that created them.
  if (keyboard_) keyboard_->Unacquire();
  keyboard_.reset();
  if (gamepad_) gamepad_->Unacquire();
  gamepad_.reset();
  system_.reset();
  // A newer instance that replaced this one keeps its pointer.
  if (g_instance == this) g_instance = nullptr;
}

cInputLayer* cInputLayer::Instance() {
  return g_instance;
}

bool cInputLayer::CreateKeyboard() {
  if (!system_) return false;
  keyboard_ = system_->CreateKeyboard();
  if (!keyboard_) return false;
  // A keyboard without its cooperative level is dropped again, so that Update sees a null pointer
  // and does not poll it.
  if (!keyboard_->SetCooperativeLevel()) {
    keyboard_.reset();
    ShowInputMessage("Keyboard coop level could not be changed");
    return false;
  }
  return true;
}

bool cInputLayer::CreateGamepad() {
  // Needs a non-null system_; the constructor, its one caller, has returned already when there is
  // none.
  gamepad_ = system_->CreateGamepad();
  return gamepad_ != nullptr;
}

void cInputLayer::SetupGamepad() {
  if (!gamepadPresent_ || !gamepad_) return;
  // The range set here gives kStickThreshold its meaning: 500 of 1000 is half way out.
  if (!gamepad_->SetCooperativeLevel() || !gamepad_->SetAxisRange(-1000, 1000)) {
    gamepadPresent_ = false;
    gamepad_.reset();
    return;
  }
  ResetGamepadState();
}

void cInputLayer::ResetGamepadState() {
  buttonWentDown_.fill(0);
  buttonHeld_.fill(0);
  stickWentDown_.fill(0);
  stickHeld_.fill(0);
  stickX_ = 0;
  stickY_ = 0;
  buttons_.fill(0);
}

void cInputLayer::Setup() {
  // The order matters: InitDefaultMap empties the active map, and LoadKeyMap may copy the default
  // map, so loading has to be last. A keyboard that could not be made does not stop the rest.
  CreateKeyboard();
  SetupGamepad();
  ClearKeys();
  InitDefaultMap();
  LoadKeyMap();
}

void cInputLayer::ClearKeys() {
  keys_.fill(0);
  keyWentDown_.fill(0);
  keyHeld_.fill(0);
  actionHeld_.fill(0);
  actionWentDown_.fill(0);
}

void cInputLayer::InitDefaultMap() {
  actionHeld_.fill(0);
  actionWentDown_.fill(0);
  activeMap_.fill(-1);
  defaultMap_.fill(-1);
  for (const DefaultEntry& e : kDefaultMap) defaultMap_[e.input] = e.action;
}

void cInputLayer::Update() {
  // The keyboard goes first because its pass zeroes the action flags; run after the gamepad, it
  // would wipe what the buttons and the stick had set.
  if (keyboard_) PollKeyboard();
  if (gamepad_) PollGamepad();
}

void cInputLayer::PollKeyboard() {
  KeyboardState next{};
  keyboard_->Poll();
  if (!keyboard_->GetState(next)) {
    // A lost device gets one re-acquire per poll; the previous state stays otherwise.
    if (!keyboard_->Acquire()) return;
    keyboard_->Poll();
    if (!keyboard_->GetState(next)) return;
  }
  // Reached only with a fresh state in hand. After a failed read the function has returned, and
  // the flags of the last good poll still stand.
  actionHeld_.fill(0);
  actionWentDown_.fill(0);
  ApplyKeyboardState(next);
}

void cInputLayer::ReleaseAllKeys() {
  // An all-zero state takes the normal path, so a key whose stored byte was not zero loses its
  // flags, and its mapped action follows.
  ApplyKeyboardState(KeyboardState{});
}

// Finds presses by comparing with the stored bytes. For a key going down and staying down, the
// first poll gives held 1 and went-down 1, the second held 1 and went-down 0; the poll that sees
// it up clears both.
void cInputLayer::ApplyKeyboardState(const KeyboardState& next) {
  const bool autoHunt = AutoHuntRunning();
  for (int k = 0; k < kKeyCount; ++k) {
    if (next[k] != keys_[k]) {
      // Bit 0x80 means down. The flags are cleared only when the byte changes, so those that
      // PressAction sets on a key that is up survive the following polls, until ReleaseAction or a
      // real press and release.
      if ((next[k] & 0x80) == 0) {
        keyHeld_[k] = 0;
        keyWentDown_[k] = 0;
      }
      keys_[k] = next[k];
    }
    // While auto-hunt runs the bytes in keys_ still follow the keyboard, so IsKeyDown answers as
    // usual, but no new press is flagged.
    if ((keys_[k] & 0x80) != 0 && !autoHunt) {
      if (!keyHeld_[k]) {
        keyHeld_[k] = 1;
        keyWentDown_[k] = 1;
      } else {
        keyWentDown_[k] = 0;
      }
    }
    const int32_t action = activeMap_[k];
    if (!ValidAction(action)) continue;
    const int twin = LeftTwin(k);
    // The action flags are assigned, not merged, and a right-hand modifier has a higher number
    // than its left twin. With left shift held and right shift up, the right key would otherwise
    // write 0 over the action that the left one has just set.
    if (twin >= 0 && keys_[twin] != 0) continue;
    actionWentDown_[action] = keyWentDown_[k];
    actionHeld_[action] = keyHeld_[k];
  }
}

void cInputLayer::PollGamepad() {
  GamepadState state;
  gamepad_->Poll();
  if (!gamepad_->GetState(state)) {
    if (!gamepad_->Acquire()) return;
    gamepad_->Poll();
    if (!gamepad_->GetState(state)) return;
  }
  // The same edge detection as for keys, but auto-hunt does not hold it back.
  for (int b = 0; b < kButtonCount; ++b) {
    if (state.buttons[b] != buttons_[b]) {
      if ((state.buttons[b] & 0x80) == 0) {
        buttonHeld_[b] = 0;
        buttonWentDown_[b] = 0;
      }
      buttons_[b] = state.buttons[b];
    }
    if ((buttons_[b] & 0x80) != 0) {
      if (!buttonHeld_[b]) {
        buttonHeld_[b] = 1;
        buttonWentDown_[b] = 1;
      } else {
        buttonWentDown_[b] = 0;
      }
    }
    const int32_t action = activeMap_[kFirstButtonInput + b];
    if (!ValidAction(action)) continue;
    // Only raises a flag that is still 0, so an idle button does not cancel a key on the same
    // action.
    if (!actionWentDown_[action]) actionWentDown_[action] = buttonWentDown_[b];
    if (!actionHeld_[action]) actionHeld_[action] = buttonHeld_[b];
  }
  stickX_ = state.x;
  stickY_ = state.y;
  for (int d = 0; d < kDirectionCount; ++d) {
    // Release is tested before press, with strict comparisons on both sides. For up, y = -600
    // presses, -500 keeps it held without a new press, and -499 releases it.
    if (stickHeld_[d]) {
      bool back = false;
      switch (d) {
        case kUp:
          back = stickY_ > -kStickThreshold;
          break;
        case kDown:
          back = stickY_ < kStickThreshold;
          break;
        case kLeft:
          back = stickX_ > -kStickThreshold;
          break;
        default:
          back = stickX_ < kStickThreshold;
          break;
      }
      if (back) {
        stickHeld_[d] = 0;
        stickWentDown_[d] = 0;
      }
    }
    if (IsStickDirection(d)) {
      if (!stickHeld_[d]) {
        stickHeld_[d] = 1;
        stickWentDown_[d] = 1;
      } else {
        stickWentDown_[d] = 0;
      }
    } else {
      // On the threshold itself the stick is neither back nor pressed: still held, but it did
      // not go down in this poll.
      stickWentDown_[d] = 0;
    }
    const int32_t action = activeMap_[kFirstDirectionInput + d];
    if (!ValidAction(action)) continue;
    if (!actionWentDown_[action]) actionWentDown_[action] = stickWentDown_[d];
    if (!actionHeld_[action]) actionHeld_[action] = stickHeld_[d];
  }
}

bool cInputLayer::IsKeyDown(int key) const {
  return key >= 0 && key < kKeyCount && (keys_[key] & 0x80) != 0;
}

bool cInputLayer::WasKeyPressed(int key) const {
  return key >= 0 && key < kKeyCount && keyWentDown_[key] != 0;
}

bool cInputLayer::IsButtonDown(int button) const {
  // gamepadPresent_ is tested as well as the range, so a button answers false once the gamepad has
  // been given up.
  return gamepadPresent_ && button >= 0 && button < kButtonCount && (buttons_[button] & 0x80) != 0;
}

bool cInputLayer::WasButtonPressed(int button) const {
  return gamepadPresent_ && button >= 0 && button < kButtonCount && buttonWentDown_[button] != 0;
}

bool cInputLayer::IsStickDirection(int direction) const {
  if (!gamepadPresent_) return false;
  switch (direction) {
    case kUp:
      return stickY_ < -kStickThreshold;
    case kDown:
      return stickY_ > kStickThreshold;
    case kLeft:
      return stickX_ < -kStickThreshold;
    case kRight:
      return stickX_ > kStickThreshold;
    default:
      return false;
  }
}

bool cInputLayer::IsStickPressed(int direction) const {
  return gamepadPresent_ && direction >= 0 && direction < kDirectionCount &&
         stickWentDown_[direction] != 0;
}

bool cInputLayer::IsActionHeld(int action) const {
  return ValidAction(action) && actionHeld_[action] != 0;
}

bool cInputLayer::IsActionTriggered(int action) const {
  return ValidAction(action) && actionWentDown_[action] != 0;
}

bool cInputLayer::AnyKeyPressed() const {
  // Looks at keyboard keys only; a gamepad button does not count.
  for (uint8_t went : keyWentDown_)
    if (went) return true;
  return false;
}

uint8_t cInputLayer::GetKeyState(int key) const {
  return key >= 0 && key < kKeyCount ? keys_[key] : 0;
}

void cInputLayer::PressKey(int key) {
  if (key < 0 || key >= kKeyCount) return;
  // Acts like a fresh press until the next successful keyboard poll: if the device reports the key
  // up, the stored 0x80 differs from it and the flags are cleared. Action flags are not set here.
  keys_[key] = 0x80;
  keyHeld_[key] = 1;
  keyWentDown_[key] = 1;
}

void cInputLayer::ReleaseKey(int key) {
  if (key < 0 || key >= kKeyCount) return;
  keys_[key] = 0;
  keyHeld_[key] = 0;
  keyWentDown_[key] = 0;
}

void cInputLayer::SetKeyState(int key, uint8_t value) {
  // Changes the byte alone and no flags; the next poll compares the device with this value.
  if (key >= 0 && key < kKeyCount) keys_[key] = value;
}

bool cInputLayer::WalkActionKeys(int action, bool on) {
  // Sets the flags of the lowest key on the action and stops there, unless that key is a
  // right-hand modifier whose left twin is down: then it goes on to the next key. False means that
  // no key ended the walk. Buttons and directions are not searched.
  for (int k = 0; k < kKeyCount; ++k) {
    if (activeMap_[k] != action) continue;
    keyHeld_[k] = on;
    keyWentDown_[k] = on;
    const int twin = LeftTwin(k);
    if (twin < 0 || keys_[twin] == 0) return true;
  }
  return false;
}

void cInputLayer::PressAction(int action) {
  if (!ValidAction(action)) return;
  // Without a key that ends the walk the action flags stay as they are, so an action mapped only
  // to a gamepad button cannot be pressed this way.
  if (!WalkActionKeys(action, true)) return;
  actionWentDown_[action] = 1;
  actionHeld_[action] = 1;
}

void cInputLayer::ReleaseAction(int action) {
  if (!ValidAction(action)) return;
  // The result is ignored on purpose of the flags below: they are cleared even for an action that
  // has no key.
  WalkActionKeys(action, false);
  actionWentDown_[action] = 0;
  actionHeld_[action] = 0;
}

void cInputLayer::ForceActionKeyDown(int action, bool on) {
  if (!ValidAction(action)) return;
  for (int k = 0; k < kKeyCount; ++k) {
    if (activeMap_[k] != action) continue;
    // Only the lowest key on the action is changed, and the action flags are left alone. If the
    // device reports that key up, the next poll sees a change from 0x80 and clears the flags
    // again.
    keys_[k] = 0x80;
    keyHeld_[k] = on;
    keyWentDown_[k] = on;
    return;
  }
}

void cInputLayer::ForceActionKeyUp(int action, bool on) {
  if (!ValidAction(action)) return;
  for (int k = 0; k < kKeyCount; ++k) {
    if (activeMap_[k] != action) continue;
    // The byte now matches a key that is up, so a poll finds no change, keeps the flags set here
    // and copies them to the action.
    keys_[k] = 0;
    keyHeld_[k] = on;
    keyWentDown_[k] = on;
    return;
  }
}

void cInputLayer::ResetKeyMap() {
  activeMap_.fill(-1);
}

void cInputLayer::ClearKeyMapping(int input) {
  if (input >= 0 && input < kInputCount) activeMap_[input] = -1;
}

void cInputLayer::SetKeyMapping(int action, int input) {
  // Action numbers index the 67-entry action flags: anything else would write past them.
  if (action == -1 || !ValidAction(action) || input < 0 || input >= kInputCount) return;
  // Replaces what the input triggered before. Other inputs on the same action keep it;
  // ClearKeyMapping takes them off.
  activeMap_[input] = action;
}

int32_t cInputLayer::GetMapping(int input) const {
  return input >= 0 && input < kInputCount ? activeMap_[input] : -1;
}

int32_t cInputLayer::GetDefaultMapping(int input) const {
  return input >= 0 && input < kInputCount ? defaultMap_[input] : -1;
}

namespace {

std::string MapText(const std::array<int32_t, cInputLayer::kInputCount>& map) {
  std::string text;
  for (int i = 0; i < cInputLayer::kInputCount; ++i) {
    // Unmapped inputs get no line, which loading reads back as -1.
    if (map[i] == -1) continue;
    text += FormatA("ActionMapped_ID%d = %d\n", i, map[i]);
  }
  return text;
}

// The key file is written like a text-mode stream: LF becomes CR LF. As with a plain create,
// nothing is written when its folder does not exist.
bool WriteMapFile(const char* dataPath, const std::string& text) {
  auto path = ResolveDataPath(dataPath);
  if (!path) return false;
  std::error_code ec;
  const std::filesystem::path folder = path->parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return false;
  std::string crlf;
  // A line has at least 21 characters, so one extra byte in 16 covers the added CR of every line.
  crlf.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return WriteFileAtomic(*path, crlf);
}

}  // namespace

bool cInputLayer::SaveKeyMap() const {
  return WriteMapFile(kSavePath, MapText(activeMap_));
}

void cInputLayer::LoadKeyMap() {
  auto path = ResolveDataPath(kLoadPath);
  // A damaged file (longer than every key's line, or binary) is refused: the default keys are
  // taken and the file is left for the player to look at.
  if (const std::string damage = path ? TextFileDamage(*path, kKeyMapFileMaxBytes) : "";
      !damage.empty()) {
    PlatformLog("key map " + path->string() + " " + damage + "; refused, default keys taken");
    activeMap_ = defaultMap_;
    return;
  }
  TextFile file;
  if (path && file.Open(*path, TextFile::Mode::Read, TextFile::LineEnds::CrLf)) {
    // The file replaces the whole map: an input without a line stays unmapped and does not fall
    // back to its default.
    activeMap_.fill(-1);
    std::string line;
    while (file.ReadLine(line)) {
      int32_t input = 0, action = 0;
      // Lines that do not match, inputs outside 0..291 and actions outside 0..66 are skipped.
      if (!ParseKeyMapLine(line, input, action)) continue;
      if (input < 0 || input >= kInputCount || !ValidAction(action)) continue;
      // When an input appears twice, the later line wins.
      activeMap_[input] = action;
    }
    return;
  }
  // A file that exists but cannot be read is kept as it is, never replaced by the defaults.
  std::error_code ec;
  if (path && std::filesystem::exists(*path, ec)) return;
  if (!WriteMapFile(kSavePath, MapText(defaultMap_))) return;
  activeMap_ = defaultMap_;
}

cKeyboard::cKeyboard() {
  // Borrows the input system of the current cInputLayer, which therefore has to be constructed
  // first.
  cInputLayer* layer = cInputLayer::Instance();
  InputSystem* system = layer != nullptr ? layer->GetDirectInput() : nullptr;
  if (system != nullptr) device_ = system->CreateKeyboard();
  if (!device_) {
    ShowInputMessage("Keyboard could not be created");
    return;
  }
  if (!device_->SetCooperativeLevel()) {
    ShowInputMessage("Keyboard coop level could not be changed");
  }
}

bool cKeyboard::Poll() {
  if (!device_) return false;
  KeyboardState next{};
  device_->Poll();
  if (!device_->GetState(next)) {
    if (!device_->Acquire()) return false;
    device_->Poll();
    if (!device_->GetState(next)) return false;
  }
  // Releases are reported before keys that are down. OnKeyDown comes for a held key on every poll,
  // not just at the press.
  if (listener_ != nullptr) {
    for (int k = 0; k < cInputLayer::kKeyCount; ++k) {
      if ((state_[k] & 0x80) != 0 && (next[k] & 0x80) == 0) listener_->OnKeyReleased(k);
    }
    for (int k = 0; k < cInputLayer::kKeyCount; ++k) {
      if ((next[k] & 0x80) != 0) listener_->OnKeyDown(k);
    }
  }
  // Stored after the callbacks, so a listener that asks IsKeyDown gets the answer of the previous
  // poll.
  state_ = next;
  return true;
}

void cKeyboard::Release() {
  // May be called again, as the destructor does; after the first call the device is null and Poll
  // returns false.
  if (!device_) return;
  device_->Unacquire();
  device_.reset();
}

bool cInputLayer::AutoHuntRunning() {
  return GetAutoHuntPort().AutoHuntRunning();
}

}  // namespace vaelmoor
