// The key binding table: parsing the action map into bindings and free lists, the key captions,
// the lists' sorted returns, clearing a page, applying to the game's map and the quick slots
// that lose their content without a key; and the window's opening and closing.
#include "features/keys/key_config.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "../../stage/stage_test_fixture.h"
#include "../../support/sized_sprite.h"
#include "device/input_layer.h"
#include "features/keys/key_config_adapter.h"
#include "features/keys/key_config_dialog.h"
#include "features/minigame/seance/seance_card_album.h"
#include "field/quick_slots_port.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/key_config_ids.h"
#include "gui/system_dialog_ids.h"
#include "platform/input_devices.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage_windows_data.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/quick_slot_banks.h"

namespace vaelmoor {
namespace {

using Map = std::array<int32_t, KeyConfig::kMapSize>;

// Drives the key bindings from hand-made maps of key code to action and checks the window's cells,
// the lists of free actions and the input layer. A map goes in through ParseKeyboard or
// ParseGamepad, edits act on the window's own cells, and Apply carries them on to the input layer
// and the quick slots. Some tests use the fixture's own KeyConfig; those for the card album, the
// adapter and the dialog use the shared GetKeyConfig instance, whose state outlives a test.
// ClearAll acts while KeyConfigOpen is set.
class KeyConfigTest : public test::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    HeadlessInput::Reset();
    // Apply saves its key file under this relative path, so the directory has to be there first.
    std::filesystem::create_directories("Data");
    input_ = std::make_unique<cInputLayer>(false);
    input_->Setup();
    keys_ = std::make_unique<KeyConfig>();
    SetQuickSlotsPort(&GetQuickSlotBanks());
  }
  void TearDown() override {
    // The port is detached before its entries are wiped. The quick slot banks are a shared object,
    // so what a test put there would otherwise reach the next one.
    SetQuickSlotsPort(nullptr);
    for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
      GetQuickSlotBanks().SetEntry(QuickSlotsPort::kLive, i, QuickSlotEntry{});
    GUIManager.dialogList.RemoveAll();
    // The table goes before the input layer, the reverse of the order in which SetUp made them.
    keys_.reset();
    input_.reset();
    HeadlessInput::Reset();
    ResetGuiState();
    StageTest::TearDown();
  }
  static Map Empty() {
    Map map{};
    // -1 marks a key without an action. The zeros of the initialiser would bind action 0 to every
    // key.
    map.fill(-1);
    return map;
  }
  // Every action 0..66 on some keyboard key, except those listed.
  static Map AllBoundBut(std::initializer_list<int32_t> unbound) {
    Map map = Empty();
    // Codes are handed out without gaps from 100, so a left-out action moves the later ones down
    // by one: without 19, action 18 sits on code 118 and action 20 on 119.
    int32_t code = 100;
    for (int32_t action = 0; action < 67; ++action) {
      if (std::find(unbound.begin(), unbound.end(), action) != unbound.end()) continue;
      map[code++] = action;
    }
    return map;
  }
  // Reads a fixed number of places, used or not, so the expected lists also show the -1 of the
  // empty ones.
  static std::vector<int32_t> List(const KeyConfig& keys, int32_t list, int32_t places) {
    std::vector<int32_t> actions;
    for (int32_t i = 0; i < places; ++i) actions.push_back(keys.FreeLists[list][i].action);
    return actions;
  }

  std::unique_ptr<cInputLayer> input_;
  std::unique_ptr<KeyConfig> keys_;
};

TEST_F(KeyConfigTest, KeyCaptionsAndIndicesOfBoundActions) {
  // The keypad digits fit the run in which key 1 has index 9, as the shortcut row test shows: 5 is
  // at 9 + 4 = 13 and 0 at 9 + 9 = 18. Code 15 has an index but an empty name.
  const struct {
    int32_t code;  // key code carrying action 40
    int32_t index;
    std::u16string name;
  } cases[] = {{15, 68, u""},      {76, 13, u"5"},         {82, 18, u"0"}, {59, 0, u"F1"},
               {57, 59, u"SPACE"}, {209, 67, u"PAGEDOWN"}, {43, 21, u"\\"}};
  for (const auto& c : cases) {
    Map map = Empty();
    map[c.code] = 40;
    keys_->ParseKeyboard(map);
    EXPECT_EQ(keys_->FindKeyIndex(40), c.index) << c.code;
    EXPECT_EQ(keys_->GetKeyName(40), c.name) << c.code;
  }
  // The keyboard key wins over a keypad key with the same action.
  Map both = Empty();
  both[71] = 40;  // keypad 7
  both[18] = 40;  // E
  keys_->ParseKeyboard(both);
  EXPECT_EQ(keys_->FindKeyIndex(40), 24);
  EXPECT_EQ(keys_->GetKeyName(40), u"E");
  EXPECT_EQ(keys_->FindKeyIndex(41), -1);
  EXPECT_EQ(keys_->GetKeyName(41), u"");
  EXPECT_EQ(keys_->GetKeyName(-1), u"") << "an empty list place names no key";
}

TEST_F(KeyConfigTest, FreeListsHoldTheUnboundActionsInTheirGroupOrder) {
  // The parse fills this list in the group's own order, 12 before 11, and not by number.
  keys_->ParseKeyboard(AllBoundBut({11, 12}));
  EXPECT_EQ(List(*keys_, 1, 5), (std::vector<int32_t>{12, 11, -1, -1, -1}));
  EXPECT_EQ(keys_->FreeListCounts[1], 2u);
  // The argument is the action to give back, not a group. 9 joins the list it belongs to, which
  // then stands in ascending order.
  keys_->SortActionGroup(9);
  EXPECT_EQ(List(*keys_, 1, 5), (std::vector<int32_t>{9, 11, 12, -1, -1}));
  EXPECT_EQ(keys_->FreeListCounts[1], 2u) << "a return does not count";

  keys_->ParseKeyboard(AllBoundBut({3, 1, 8, 66}));
  EXPECT_EQ(List(*keys_, 0, 4), (std::vector<int32_t>{1, 3, 8, -1}));
  EXPECT_EQ(List(*keys_, 8, 2), (std::vector<int32_t>{66, -1}));
  // An action outside every group changes nothing.
  keys_->SortActionGroup(67);
  keys_->SortActionGroup(-1);
  EXPECT_EQ(List(*keys_, 0, 4), (std::vector<int32_t>{1, 3, 8, -1}));

  // A gamepad-only action is free on the keyboard page, and the reverse.
  Map pad = Empty();
  // 260 and 261 are gamepad codes and 30 is a keyboard code; both pages are parsed from this one
  // map. So 14 is free on the keyboard page and 10 on the gamepad page.
  pad[260] = 14;
  pad[261] = 9;
  pad[30] = 10;
  keys_->ParseKeyboard(pad);
  keys_->ParseGamepad(pad);
  EXPECT_EQ(keys_->FreeLists[2][0].action, 14);
  EXPECT_EQ(List(*keys_, KeyConfig::kGamepadListA, 5), (std::vector<int32_t>{10, 11, 12, 13, -1}));
  EXPECT_EQ(keys_->FreeLists[KeyConfig::kGamepadListB][0].action, 15);
  EXPECT_EQ(keys_->GamepadBindings[0].action, 14);
  EXPECT_EQ(keys_->GamepadBindings[0].keyCode, 260);
  EXPECT_EQ(keys_->FreeLists[1][0].action, 9) << "9 is only on the gamepad";
  // The gamepad page's counterpart of SortActionGroup: 9 goes to the front and the list now uses
  // all five places read here.
  keys_->SortShortcutGroup(9);
  EXPECT_EQ(List(*keys_, KeyConfig::kGamepadListA, 5), (std::vector<int32_t>{9, 10, 11, 12, 13}));
}

TEST_F(KeyConfigTest, ClearAllReturnsPairedKeysOnce) {
  Map map = AllBoundBut({40, 41});
  // Both keys of a pair carry the same action, so giving back the action of each cleared cell
  // without a check would list 40 and 41 twice.
  map[42] = 40;   // left Shift
  map[54] = 40;   // right Shift
  map[29] = 41;   // left Ctrl
  map[157] = 41;  // right Ctrl
  map[76] = 5;    // keypad 5, untouched on the keyboard page
  keys_->ParseKeyboard(map);
  keys_->ClearAll();
  EXPECT_EQ(keys_->KeyBindings[45].action, 40) << "nothing happens while the window is closed";

  stage_->WindowsData().KeyConfigOpen = 1;
  keys_->ClearAll();
  EXPECT_EQ(keys_->KeyBindings[45].action, -1);
  EXPECT_EQ(keys_->KeyBindings[56].action, -1);
  EXPECT_EQ(keys_->KeyBindings[61].action, -1);
  EXPECT_EQ(List(*keys_, 4, 6), (std::vector<int32_t>{40, 41, -1, -1, -1, -1}))
      << "each pair's action goes back once";
  EXPECT_EQ(keys_->KeypadBindings[4].action, 5);

  // Page 1 is the keypad page. Its cell 4 now loses action 5, which goes to the front of list 0.
  keys_->Page = 1;
  keys_->ClearAll();
  EXPECT_EQ(keys_->KeypadBindings[4].action, -1);
  EXPECT_EQ(keys_->FreeLists[0][0].action, 5);
}

TEST_F(KeyConfigTest, ApplyWritesTheMapAndEmptiesUnboundQuickSlots) {
  Map map = AllBoundBut({19});
  // AllBoundBut put action 3 on code 103. Taking it off there leaves Q as its one key, so
  // FindKeyIndex must find that cell.
  map[103] = -1;
  map[16] = 3;  // Q
  keys_->ParseKeyboard(map);
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
    GetQuickSlotBanks().SetEntry(QuickSlotsPort::kLive, i, QuickSlotEntry{1000 + i, 1, 2});
  // The window's edit: Tab takes action 3 from its key.
  const int32_t from = keys_->FindKeyIndex(3);
  ASSERT_GE(from, 0);
  keys_->KeyBindings[from].action = -1;
  // Cell 68 belongs to code 15, which is why the applied map is read at 15 below.
  keys_->KeyBindings[68].action = 3;
  keys_->Apply();
  EXPECT_EQ(input_->GetMapping(15), 3);
  EXPECT_EQ(input_->GetMapping(keys_->KeyBindings[from].keyCode), -1);
  // Quick slot n goes with action 14 + n. Action 19 has no key, so slot 5 is emptied; action 18
  // still has one, so slot 4 keeps item 1004.
  EXPECT_EQ(GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 5).itemId, -1);
  EXPECT_EQ(GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 5).pocket, 0xFFFF);
  EXPECT_EQ(GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 4).itemId, 1004);
  EXPECT_EQ(keys_->QuickSlotFlags[5], 0);
  EXPECT_EQ(keys_->QuickSlotFlags[4], 1);
  // Where the backslash is not a path separator, a path written with it names a single file in the
  // working directory, so either form counts.
  EXPECT_TRUE(std::filesystem::exists("Data/key.cfg") || std::filesystem::exists("Data\\key.cfg"));
}

// The card album keeps the key index of its action (13); every change of the bindings renews
// it, a gamepad page's revert aside.
TEST_F(KeyConfigTest, TheCardAlbumsKeyCaptionFollowsTheBindingChanges) {
  KeyConfig& keys = GetKeyConfig();
  SeanceCardAlbum& album = GetSeanceCardAlbum();
  Map map = Empty();
  map[16] = 13;  // Q
  keys.Page = 0;
  keys.ParseKeyboard(map);
  const int32_t q = keys.FindKeyIndex(13);
  ASSERT_GE(q, 0);
  // A marker value: if it is still there after a call, the frame was not renewed.
  album.HotkeyFrame = 50;
  keys.Apply();
  EXPECT_EQ(album.HotkeyFrame, q);

  stage_->WindowsData().KeyConfigOpen = 1;
  keys.ClearAll();
  EXPECT_EQ(album.HotkeyFrame, -1) << "the action lost its key";

  // ClearAll changed the window's cells but not the applied map, which still has action 13 on Q.
  keys.Revert();
  EXPECT_EQ(album.HotkeyFrame, q) << "the applied map gives the key back";

  album.HotkeyFrame = 50;
  keys.Page = 2;
  keys.Revert();
  EXPECT_EQ(album.HotkeyFrame, 50);

  keys.Page = 0;
  keys.OnStageCreate();
  EXPECT_EQ(album.HotkeyFrame, q);

  // The table and the album are shared and outlive the test, so the open flag, the bindings and
  // the frame are put back to nothing.
  stage_->WindowsData().KeyConfigOpen = 0;
  keys.ParseKeyboard(Empty());
  keys.ParseGamepad(Empty());
  album.HotkeyFrame = -1;
}

TEST_F(KeyConfigTest, TheFourthQuickSlotRowIsNeverEmptied) {
  keys_->ParseKeyboard(Empty());
  for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
    GetQuickSlotBanks().SetEntry(QuickSlotsPort::kLive, i, QuickSlotEntry{2000 + i, 1, 2});
  // With no key bound at all, entries 0 to 17 lose their content while 18 to 23 keep theirs. Code
  // that empties slots for want of a key must stop before 18.
  keys_->RebuildQuickSlotFlags();
  for (int32_t i = 0; i < 18; ++i)
    EXPECT_EQ(GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, i).itemId, -1) << i;
  for (int32_t i = 18; i < 24; ++i)
    EXPECT_EQ(GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, i).itemId, 2000 + i) << i;
}

TEST_F(KeyConfigTest, ShortcutRowsAndDefaultsFollowThePages) {
  Map map = Empty();
  map[2] = 14;   // 1
  map[57] = 59;  // Space
  // Wipes keyboard and gamepad codes alike, so the rows come from the two bindings above and not
  // from any the input layer already had.
  for (int32_t i = 0; i < 292; ++i) input_->ClearKeyMapping(i);
  // SetKeyMapping takes the action first and the key code second, while the map is indexed by
  // code.
  for (int32_t i = 0; i < 292; ++i)
    if (map[i] != -1) input_->SetKeyMapping(map[i], i);
  keys_->OnStageCreate();
  EXPECT_EQ(keys_->ShortcutRows[0], 9);
  EXPECT_EQ(keys_->ShortcutRows[1], -1);
  // This 59 is the key index of Space, as in the caption test, and equals the number of the bound
  // action by coincidence. Row 0 shows the difference: action 14 on key 1 reads 9.
  EXPECT_EQ(keys_->ShortcutRows[18], 59);

  // Defaults on the keyboard page change the game's map at once; on the gamepad page only the
  // window's view.
  int32_t defaultCode = -1;
  // Picks a key from the default map itself, so the test does not depend on which keys that map
  // binds.
  for (int32_t i = 0; i < 256 && defaultCode < 0; ++i)
    if (input_->GetDefaultMapping(i) != -1) defaultCode = i;
  ASSERT_GE(defaultCode, 0) << "the default map binds some keyboard key";
  keys_->Page = 2;
  keys_->ResetToDefaults();
  EXPECT_EQ(input_->GetMapping(defaultCode), map[defaultCode]);
  keys_->Page = 0;
  keys_->ResetToDefaults();
  EXPECT_EQ(input_->GetMapping(defaultCode), input_->GetDefaultMapping(defaultCode));
}

TEST_F(KeyConfigTest, TheBindingPortAddressesPalettesAndKeys) {
  KeyConfig& keys = GetKeyConfig();
  keys.ParseKeyboard(AllBoundBut({0, 9, 61}));
  keys.ParseGamepad(Empty());
  KeyConfigAdapter port;
  // Places count through the keyboard lists first, 0 to 66, then gamepad list A from 67 and list B
  // from 67 + 5 = 72. Numbers outside give -1.
  EXPECT_EQ(port.ActionSlot(0), 0);
  EXPECT_EQ(port.ActionSlot(9), 9);
  EXPECT_EQ(port.ActionSlot(61), 61) << "group 8 starts after 61 places";
  EXPECT_EQ(port.ActionSlot(67), 9) << "gamepad list A";
  EXPECT_EQ(port.ActionSlot(72), 14) << "gamepad list B";
  EXPECT_EQ(port.ActionSlot(80), -1);
  EXPECT_EQ(port.ActionSlot(-1), -1);
  // The cells are numbered in one run: keyboard from 0 to 68, keypad from 69 and gamepad from 79.
  // 91 = 79 + 12 is past the last one.
  port.SetKeyBinding(68, 7);
  EXPECT_EQ(keys.KeyBindings[68].action, 7);
  port.SetKeyBinding(69 + 4, 8);
  EXPECT_EQ(keys.KeypadBindings[4].action, 8);
  port.SetKeyBinding(79 + 11, 10);
  EXPECT_EQ(keys.GamepadBindings[11].action, 10);
  EXPECT_EQ(port.KeyBinding(91), -1);
  port.SetHeldAction(12);
  EXPECT_EQ(port.HeldAction(), 12);
  port.PutHeldActionDown();
  EXPECT_EQ(keys.HeldBinding.action, -1);
  EXPECT_EQ(keys.HeldBinding.keyCode, -1);

  // The quick-slot cells' captions are the shortcut rows; outside the 19 rows none.
  KeyConfigAdapter window;
  // The rows belong to the shared instance, so they are blanked before the checks and again at the
  // end.
  keys.ShortcutRows.fill(-1);
  keys.ShortcutRows[0] = 9;
  keys.ShortcutRows[18] = 59;
  EXPECT_EQ(window.QuickSlotCaptionFrame(0), 9);
  EXPECT_EQ(window.QuickSlotCaptionFrame(18), 59);
  EXPECT_EQ(window.QuickSlotCaptionFrame(19), -1);
  EXPECT_EQ(window.QuickSlotCaptionFrame(-1), -1);
  keys.ShortcutRows.fill(-1);
}

TEST_F(KeyConfigTest, TheWindowHidesOtherPagesCellsOnlyAtItsFirstOpening) {
  test::TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(kKeyConfigDialogId, false);
  for (uint32_t id : {60154u, 60163u, 60069u, 60185u, 60083u})
    ASSERT_TRUE(window.AddSlot(id, 0, 0, 1, 10, 10, 1, nullptr));
  CGUIDialog& options = dialogs.Add(kSystemMenuDialogId, true);
  KeyConfig& keys = GetKeyConfig();
  keys.FirstOpen = 1;
  // The page is set to 1, the keypad, yet the first opening leaves the keyboard's first cell shown
  // and hides the other four.
  keys.Page = 1;
  keys.HeldBinding.action = 5;
  KeyConfigDialog::Open();
  EXPECT_EQ(stage_->WindowsData().KeyConfigOpen, 1);
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(options.visible);
  for (uint32_t id : {60154u, 60163u, 60069u, 60185u})
    EXPECT_EQ(window.GetControlById(id)->visible, 0) << id;
  EXPECT_EQ(window.GetControlById(kKeyConfigFirstKeyCell)->visible, 1);
  EXPECT_EQ(keys.FirstOpen, 0u);
  EXPECT_EQ(keys.HeldBinding.action, -1);
  EXPECT_EQ(keys.Page, 1u) << "the window reopens on its page";

  KeyConfigDialog::Close();
  EXPECT_EQ(stage_->WindowsData().KeyConfigOpen, 0);
  EXPECT_FALSE(window.visible);
  // Shown by hand, this cell would be hidden again if the second opening repeated the work of the
  // first.
  window.GetControlById(kKeyConfigFirstKeypadCell)->visible = 1;
  KeyConfigDialog::Open();
  EXPECT_EQ(window.GetControlById(kKeyConfigFirstKeypadCell)->visible, 1);
  KeyConfigDialog::Close();
  keys.Page = 0;
}

// Opening the key window closes the encyclopedia that stood open.
TEST_F(KeyConfigTest, OpeningTheWindowClosesTheEncyclopedia) {
  test::TestDialogs dialogs;
  dialogs.Add(kKeyConfigDialogId, false);
  // The open flag and the owned object are set together, and Open has to undo both.
  stage_->WindowsData().EncyclopediaOpen = 1;
  stage_->WindowsData().Encyclopedia = std::make_unique<CEncyclopedia>();
  KeyConfigDialog::Open();
  EXPECT_EQ(stage_->WindowsData().EncyclopediaOpen, 0);
  EXPECT_EQ(stage_->WindowsData().Encyclopedia, nullptr);
  EXPECT_EQ(stage_->WindowsData().KeyConfigOpen, 1);
  KeyConfigDialog::Close();
}

// The page tabs stand on the window's top edge from x + 13, one tab width apart: all three plain,
// then the shown page's selected look over its own; the gamepad page is shown from page 2 up.
TEST_F(KeyConfigTest, TheDrawShowsThePlainTabsAndTheShownPagesSelectedTab) {
  test::TestDialogs dialogs;
  CGUIDialog& window = dialogs.Add(kKeyConfigDialogId, true);
  window.x = 100;
  window.y = 200;
  const int32_t slot = GuiSpriteSlot(kKeyConfigTabSpriteFile);
  ASSERT_GE(slot, 0);
  jSprite& tabs = GlobalSpriteTable()[static_cast<size_t>(slot)];
  std::vector<test::ImageDrawCall> calls;
  auto made =
      test::FramesOfSize({{70, 20}, {70, 20}, {70, 20}, {70, 20}, {70, 20}, {70, 20}}, &calls);
  tabs.frames = std::move(made->frames);
  tabs.frameCount = made->frameCount;
  tabs.imagesLoaded = 1;
  KeyConfig& keys = GetKeyConfig();
  struct Case {
    uint32_t page;
    int32_t selectedFrame, selectedX;
  };
  // With tabs of 70 by 20 and the window at (100, 200), the tabs are at y = 200 - 20 = 180 and x =
  // 113, 183 and 253. Page 1 selects frame 2 at 113 + 70 = 183; page 5 is drawn like page 2.
  for (const Case& c : {Case{0, 0, 113}, Case{1, 2, 183}, Case{2, 4, 253}, Case{5, 4, 253}}) {
    calls.clear();
    keys.Page = c.page;
    KeyConfigDialog::Draw();
    std::vector<std::tuple<int, int32_t, int32_t>> drawn;
    for (const test::ImageDrawCall& call : calls)
      drawn.emplace_back(test::FrameOfCall(tabs, call), call.x, call.y);
    // Odd frames are the plain looks, even ones the selected. The order counts: the selected tab
    // must be drawn last to cover the plain one at the same spot.
    const std::vector<std::tuple<int, int32_t, int32_t>> expected = {
        {1, 113, 180}, {3, 183, 180}, {5, 253, 180}, {c.selectedFrame, c.selectedX, 180}};
    EXPECT_EQ(drawn, expected) << "page " << c.page;
  }
  // A tab sprite without its frame 1 has no tab size: no tab is drawn.
  made = test::FramesOfSize({{70, 20}}, &calls);
  tabs.frames = std::move(made->frames);
  tabs.frameCount = made->frameCount;
  calls.clear();
  KeyConfigDialog::Draw();
  EXPECT_TRUE(calls.empty());
  // The sprite table is global while the frames record into the local calls vector, so they must
  // be cleared before that vector goes out of scope.
  tabs.Clear();
  keys.Page = 0;
}

}  // namespace
}  // namespace vaelmoor
