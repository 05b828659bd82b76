/*
 * Checks the gates that decide whether an item may be used or discarded, whether the pockets have
 * room, whether a player action may start and which windows a close request shuts, together with
 * the notices shown on refusal. Two tests stand alone; the others share a fixture whose fakes
 * supply pockets, player, own state, map and dialogs. A test writes that state through the
 * fixture's members, calls a gate, then compares its result with the notice log and the counters
 * kept by the fakes. Notice texts are their own decimal ids, so a shown text can be turned back
 * into an id.
 */
#include "gamedata/item_gates.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/chat_room_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "net/net_services.h"
#include "support/gate_notice_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

TEST(ItemGatesTest, SocketItemRangesGiveTheirMarkFrame) {
  // Pairs such as 1219999 and 1220000 pin a range edge from both sides. The range of frame 4 stops
  // early: 1250103 still belongs to it, while 1250104 and 1259999 give -1. The id with all bits
  // set checks the far end of the unsigned range.
  const std::pair<uint32_t, int32_t> cases[] = {
      {1209999, -1}, {1210000, 0}, {1219999, 0},  {1220000, 1},  {1239999, 2},
      {1240000, 3},  {1250000, 4}, {1250103, 4},  {1250104, -1}, {1259999, -1},
      {1260000, 5},  {1279999, 6}, {1280000, -1}, {0, -1},       {0xFFFFFFFFu, -1}};
  for (const auto& [id, frame] : cases) EXPECT_EQ(ClassifyItemIdRange(id), frame) << id;
}

TEST(ItemGatesTest, NoticesUseTheStringTableAndTheirForms) {
  test::GateNoticePortFake port;
  // An arbitrary answer for the fake box. Getting 7 back from ShowTextBox shows that the box's own
  // result is passed through.
  port.popup_result = 7;
  {
    test::StringTableFixture strings({}, {{110021, "full"}, {5, "other"}});
    EXPECT_EQ(ShowTextBox(110021, kQuestionNoticeKind), 7);
    ShowBoxNotice(5);
    ShowRedNotice(110021, 1600);
    ShowRedNotice(5);
  }
  ASSERT_EQ(port.boxes.size(), 2u);
  EXPECT_EQ(port.boxes[0].text, u"full");
  // The literal pins the value of kQuestionNoticeKind, which the discard cases further down also
  // write as 11037.
  EXPECT_EQ(port.boxes[0].kind, 11037u);
  EXPECT_EQ(port.boxes[1].text, u"other");
  EXPECT_EQ(port.boxes[1].kind, kPlainNoticeKind);
  ASSERT_EQ(port.lines.size(), 2u);
  // Both red notices must be pure red. The colour is checked here because the fixture's notice log
  // does not keep it.
  for (const test::GateNoticePortFake::Line& line : port.lines) {
    EXPECT_EQ(line.r, 255);
    EXPECT_EQ(line.g, 0);
    EXPECT_EQ(line.b, 0);
  }
  EXPECT_EQ(port.lines[0].text, u"full");
  EXPECT_EQ(port.lines[0].lifetime, 1600);
  // ShowRedNotice without a lifetime falls back to 1000, against the 1600 passed explicitly above.
  // Later tests tell the two uses apart by this number.
  EXPECT_EQ(port.lines[1].lifetime, 1000);
}

}  // namespace
}  // namespace vaelmoor

// The gates over a small world: six pockets of 72 slots, a player and the own state.
#include <array>
#include <memory>
#include <optional>

#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/party_window_ids.h"
#include "support/gate_dialog_port_fake.h"
#include "support/gate_item_port_fake.h"
#include "support/gate_own_state_port_fake.h"
#include "support/gate_player_port_fake.h"
#include "support/gate_stage_port_fake.h"
#include "support/inventory_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "support/warp_point_port_fake.h"

namespace vaelmoor {
namespace {

// One shown notice as a plain value, so that a whole expectation is compared at once. The meaning
// of extra depends on form: {'b', 1074278, 11037} is a box of the question kind, {'r', 1030061,
// 1600} a red line that lasts 1600.
struct Notice {
  char form;  // 'b' box, 'r' red
  int32_t id;
  int32_t extra;  // box: message kind; red: lifetime
  friend bool operator==(const Notice&, const Notice&) = default;
};

// GoogleTest picks this up by argument-dependent lookup and prints a failed comparison as, for
// example, r1030061/1600 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Notice& n) {
  return os << n.form << n.id << "/" << n.extra;
}

// The notice fake, read back as notices in the order shown.
class NoticeLog : public test::GateNoticePortFake {
 public:
  // Keeps a reference and no copy, so the vector must outlive the port.
  explicit NoticeLog(std::vector<Notice>& out) : out_(out) {}
  int32_t ShowSystemMessage(const std::u16string& text, uint32_t kind) override {
    // Logs first and then forwards, so the base class still decides the value returned to the
    // gate.
    out_.push_back({'b', Id(text), static_cast<int32_t>(kind)});
    return GateNoticePortFake::ShowSystemMessage(text, kind);
  }
  void AddNoticeLine(const std::u16string& text, int32_t r, int32_t g, int32_t b,
                     int32_t lifetime) override {
    // The colour is left out of the logged notice but still reaches the base class.
    out_.push_back({'r', Id(text), lifetime});
    GateNoticePortFake::AddNoticeLine(text, r, g, b, lifetime);
  }
  // Copies each UTF-16 unit into a char, which loses nothing for decimal digits. std::stoi throws
  // when the text does not start with a number, so a text that is no id ends the test with an
  // exception and not with a wrong id.
  static int32_t Id(const std::u16string& t) {
    std::string s(t.begin(), t.end());
    return std::stoi(s);
  }

 private:
  std::vector<Notice>& out_;
};

// Starts each test with full pockets, a default player and theme 1, stage 1. Tests then change
// just what their gate should react to, mostly through the reference members, which write straight
// into the fakes.
class GateWorldTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::ScratchDirTest::SetUp();
    for (auto& pocket : pockets)
      for (auto& slot : pocket) slot = ItemData{};
    // Every usable slot holds an item: tests free the ones they need.
    for (auto& pocket : pockets)
      for (auto& slot : pocket) slot.itemId = 5000;
    // An index outside the 6 by 72 array yields null, so a scan that goes too far finds no item.
    // The lambda captures this, so it sees changes made to pockets after set-up.
    inventory_.item_source = [this](int32_t pocket, int32_t index) -> const ItemData* {
      if (pocket < 0 || pocket > 5 || index < 0 || index >= 72) return nullptr;
      return &pockets[pocket][index];
    };
    inventory_.slot_count_source = [this](int32_t pocket) {
      // Extension 0 gives (0 * 3 + 12) * 2 = 24 usable slots, 1 gives 30 and 8 gives the full 72.
      // A larger extension would announce slots the array does not have.
      return (extension[pocket] * 3 + 12) * 2;
    };
    theme = 1;
    stage = 1;
    // The player is optional: this makes one present in its default state, and a test that wants
    // none calls reset().
    player = GatePlayerState{};
  }
  void TearDown() override {
    // The dialog list is global, so it is emptied here to keep one test's dialogs out of the next.
    GUIManager.dialogList.RemoveAll();
    test::ScratchDirTest::TearDown();
  }
  // Frees slots from index 0 upward and leaves the later ones occupied. It does not fill anything
  // again, and count must not exceed 72.
  void Free(int32_t pocket, int32_t count) {
    for (int32_t i = 0; i < count; ++i) pockets[pocket][i].itemId = 0;
  }
  void FreeAll() {
    for (int32_t p = 1; p <= 5; ++p) Free(p, 24);
  }

  // Must stay declared before notice_port, which holds a reference to it: members are built in
  // declaration order and destroyed in reverse.
  std::vector<Notice> notices;
  NoticeLog notice_port{notices};
  test::GatePlayerPortFake players;
  test::GateOwnStatePortFake own_state;
  test::GateStagePortFake stage_port;
  test::GateItemPortFake items;
  test::GateDialogPortFake dialog_port;
  test::WarpPointPortFake scene;

  std::array<std::array<ItemData, 72>, 6> pockets{};
  std::array<int32_t, 10> extension{};
  // An alias into the fake above, not a second copy. Like the other reference members it has to
  // come after the fake it refers to, because it is bound during construction.
  std::optional<GatePlayerState>& player = players.player;
  GateOwnState& own = own_state.own;
  std::vector<WarpPoint>& warps = scene.warps;
  test::MapLocationPortFake map_;
  test::InventoryPortFake inventory_;
  int32_t& theme = map_.theme;
  int32_t& stage = map_.stage;
  int& dragClears = dialog_port.drag_clears;
  std::vector<int32_t>& skillSwitches = stage_port.skill_switches;
  // The notices' texts are their ids, so the notice log reads the id back.
  test::StringTableFixture strings_{
      {110021,  110030,  110031,  1010062, 1010082, 1016019, 1020007, 1030020,
       1030047, 1030050, 1030059, 1030061, 1030063, 1030066, 1030075, 1030077,
       1042043, 1061022, 1065032, 1065207, 1074093, 1074278, 1140077},
      {},
      ""};
};

// The code selects which pockets need room. Code 0 fails when pocket 5 is full, code 3 looks at
// pocket 5 alone, and 8 and 888 want two free slots in one pocket (4 and 3). Codes without a rule,
// such as 9, 500 and -1, pass even with full pockets.
TEST_F(GateWorldTest, InventoryRoomByRequirementCode) {
  struct Case {
    int32_t code;
    std::array<int32_t, 6> free;  // free slots per pocket 0..5
    bool passes;
    std::optional<Notice> notice;
  };
  const Case cases[] = {
      {0, {0, 1, 1, 1, 1, 1}, true, {}},
      {0, {0, 1, 1, 1, 1, 0}, false, Notice{'b', 110021, kPlainNoticeKind}},
      {1, {0, 0, 0, 1, 1, 1}, true, {}},
      {1, {0, 1, 1, 1, 0, 1}, false, Notice{'b', 110021, kPlainNoticeKind}},
      {2, {0, 0, 0, 1, 0, 0}, false, Notice{'b', 1042043, kPlainNoticeKind}},
      {3, {0, 0, 0, 0, 0, 1}, true, {}},
      {3, {0, 1, 1, 1, 1, 0}, false, Notice{'b', 110031, kPlainNoticeKind}},
      {4, {0, 1, 1, 0, 1, 1}, false, Notice{'b', 110030, kPlainNoticeKind}},
      {5, {0, 0, 1, 0, 0, 0}, false, Notice{'b', 1042043, kPlainNoticeKind}},
      {6, {0, 0, 1, 1, 1, 1}, false, Notice{'b', 110021, kPlainNoticeKind}},
      {7, {0, 1, 0, 1, 1, 1}, false, Notice{'b', 110021, kPlainNoticeKind}},
      {8, {0, 0, 0, 0, 1, 0}, false, Notice{'b', 1042043, kPlainNoticeKind}},
      {8, {0, 0, 0, 0, 2, 0}, true, {}},
      {888, {0, 0, 0, 1, 0, 0}, false, Notice{'r', 1016019, 1000}},
      {888, {0, 0, 0, 2, 0, 0}, true, {}},
      {999, {0, 0, 0, 1, 0, 0}, true, {}},
      {999, {0, 1, 1, 0, 1, 1}, false, Notice{'b', 1140077, kPlainNoticeKind}},
      {9, {}, true, {}},
      {500, {}, true, {}},
      {-1, {}, true, {}},
  };
  for (const Case& c : cases) {
    // Free only empties slots, so the pockets are refilled before each case. Otherwise room left
    // by an earlier case would let a later one pass.
    for (int32_t p = 0; p <= 5; ++p)
      for (auto& slot : pockets[p]) slot.itemId = 5000;
    for (int32_t p = 0; p <= 5; ++p) Free(p, c.free[p]);
    notices.clear();
    EXPECT_EQ(HasInventoryRoomForItem(c.code), c.passes) << c.code;
    if (c.notice) {
      // An ASSERT, because the next line reads notices[0], which must exist.
      ASSERT_EQ(notices.size(), 1u) << c.code;
      EXPECT_EQ(notices[0], *c.notice) << c.code;
    } else {
      EXPECT_TRUE(notices.empty()) << c.code;
    }
  }
}

TEST_F(GateWorldTest, OnlyUsableSlotsCountAsRoom) {
  // 24 usable slots without extension: a free slot at 24 is beyond them.
  pockets[3][24].itemId = 0;
  // Code 4 needs room in pocket 3, whose usable slots are 0 to 23 here.
  EXPECT_FALSE(HasInventoryRoomForItem(4));
  extension[3] = 1;  // 30 usable
  EXPECT_TRUE(HasInventoryRoomForItem(4));
  // Negative ids count as empty for the room test.
  pockets[5][0].itemId = -3;
  EXPECT_TRUE(HasInventoryRoomForItem(3));
}

// Stricter than the room test by code: an id of -1 counts as occupied here, while a negative id
// counts as empty there. Slot 23 is the last one counted for pocket 1 without extension, so it
// also pins the upper bound.
TEST_F(GateWorldTest, FreeBagSlotNeedsAnIdOfExactlyZero) {
  std::array<ItemData, 72> slots{};
  for (auto& s : slots) s.itemId = 7;
  slots[23].itemId = -1;
  EXPECT_FALSE(HasFreeBagSlot(slots.data(), 1));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (Notice{'b', 110021, kPlainNoticeKind}));
  slots[23].itemId = 0;
  EXPECT_TRUE(HasFreeBagSlot(slots.data(), 1));
  slots[23].itemId = 7;
  slots[20].itemId = 0;  // pockets above 9 count 18 slots
  // For pocket 10 the scan covers slots 0 to 17, so the free slot 20 is not found, and slot 17
  // below is.
  EXPECT_FALSE(HasFreeBagSlot(slots.data(), 10));
  slots[17].itemId = 0;
  EXPECT_TRUE(HasFreeBagSlot(slots.data(), 10));
  // A null slot array is refused like a full pocket.
  EXPECT_FALSE(HasFreeBagSlot(nullptr, 1));
}

// Each of the first twelve cases changes one field of a default state, which ties that field to
// its notice. The last two set two fields at once and show by the notice which check comes first.
TEST_F(GateWorldTest, ItemUseRefusalsInOrder) {
  struct Case {
    const char* name;
    std::function<void(GatePlayerState&, GateOwnState&)> set;
    int32_t notice;
  };
  const Case cases[] = {
      {"riding 1", [](auto& p, auto&) { p.riding = 1; }, 1030047},
      {"riding 3", [](auto& p, auto&) { p.riding = 3; }, 1030047},
      {"action counter", [](auto& p, auto&) { p.actionCounter = 1; }, 1020007},
      {"action flag", [](auto& p, auto&) { p.actionFlag = 1; }, 1020007},
      {"moving", [](auto& p, auto&) { p.speed = 0.5f; }, 1030063},
      {"motion", [](auto& p, auto&) { p.motion = 3; }, 1030063},
      {"combat", [](auto& p, auto&) { p.combat = 2; }, 1030059},
      {"lock byte", [](auto& p, auto&) { p.lockByte = 4; }, 1030050},
      {"first lock", [](auto& p, auto&) { p.lockValue1 = -1; }, 1065032},
      {"exchange", [](auto&, auto& o) { o.exchangeState = 1; }, 1030020},
      {"mode 1", [](auto&, auto& o) { o.mode1 = 2; }, 1061022},
      {"mode 2", [](auto&, auto& o) { o.mode2 = 5; }, 1030075},
      {"riding beats combat",
       [](auto& p, auto&) {
         p.combat = 1;
         p.riding = 1;
       },
       1030047},
      {"moving beats exchange",
       [](auto& p, auto& o) {
         p.speed = 1.0f;
         o.exchangeState = 1;
       },
       1030063},
  };
  for (const Case& c : cases) {
    // Fresh states for each case, so a field set by the previous one cannot cause the refusal.
    GatePlayerState p;
    GateOwnState o;
    c.set(p, o);
    player = p;
    own = o;
    notices.clear();
    EXPECT_FALSE(CanUseItemNow()) << c.name;
    // Exactly one notice: the gate stops at the first reason and does not report the others.
    ASSERT_EQ(notices.size(), 1u) << c.name;
    EXPECT_EQ(notices[0], (Notice{'r', c.notice, 1000})) << c.name;
  }
  // Standing still in the stop stance is fine; no player refuses silently.
  player = GatePlayerState{};
  // Motion 3 is refused above with notice 1030063, while 9 passes as long as the speed is zero.
  player->motion = 9;
  own = GateOwnState{};
  notices.clear();
  EXPECT_TRUE(CanUseItemNow());
  player.reset();
  EXPECT_FALSE(CanUseItemNow());
  EXPECT_TRUE(notices.empty());
}

TEST_F(GateWorldTest, ItemUseNearWarpPointsAndShops) {
  warps = {{900, 400, 1100, 600}};  // centre (1000, 500)
  struct Case {
    float x, y;
    int32_t exemption;
    bool allowed;
  };
  // The blocked area around the centre excludes its edges. In x it reaches 180 to either side: 821
  // and 1179 are refused, 820 and 1180 pass. In y it is lopsided, 100 one way and 200 the other:
  // 401 and 699 are refused, 400 and 700 pass. A warp exemption of 1 lifts the block even at the
  // centre.
  const Case cases[] = {
      {1000, 500, 0, false}, {820, 500, 0, true},  {1180, 500, 0, true},  {821, 500, 0, false},
      {1179, 500, 0, false}, {1000, 400, 0, true}, {1000, 401, 0, false}, {1000, 699, 0, false},
      {1000, 700, 0, true},  {1000, 500, 1, true},
  };
  for (const Case& c : cases) {
    player = GatePlayerState{};
    player->x = c.x;
    player->y = c.y;
    own.warpExemption = c.exemption;
    notices.clear();
    EXPECT_EQ(CanUseItemNow(), c.allowed) << c.x << "," << c.y;
    if (!c.allowed) {
      EXPECT_EQ(notices.at(0), (Notice{'r', 1030061, 1600}));
    }
  }

  // Without warp points the refusals below can come from the shop alone.
  warps.clear();
  // A high index in the table of other players, so a scan that stops early would miss this shop.
  GateOtherPlayer& shop = players.others[249];
  shop = GateOtherPlayer{1, 1, 300, 300, 2, -1};
  player = GatePlayerState{};
  // The shop stands at x 300, so this is 109 away and still refused. At 110 the gate opens.
  player->x = 409;
  player->y = 300;
  notices.clear();
  EXPECT_FALSE(CanUseItemNow());
  EXPECT_EQ(notices.at(0), (Notice{'r', 1030066, 1600}));
  player->x = 410;  // on the edge: outside
  EXPECT_TRUE(CanUseItemNow());
  player->x = 300;
  shop.shopMarker1 = -1;  // no shop
  EXPECT_TRUE(CanUseItemNow());
  shop.shopMarker1 = 0;
  shop.present2 = 0;  // not present
  EXPECT_TRUE(CanUseItemNow());
}

// Unlike item use, a refused action gives the player no reason. The log is checked once, after all
// these refusals, so a notice from any of them would show up.
TEST_F(GateWorldTest, PlayerActionBlockersAreSilent) {
  const std::function<void(GatePlayerState&, GateOwnState&)> blockers[] = {
      [](auto& p, auto&) { p.fishing = 1; },     [](auto& p, auto&) { p.lockValue1 = 1; },
      [](auto&, auto& o) { o.windowState = 1; }, [](auto&, auto& o) { o.mode1 = 2; },
      [](auto& p, auto&) { p.combat = 1; },      [](auto& p, auto&) { p.lockByte = 1; },
      [](auto& p, auto&) { p.riding = 1; },      [](auto& p, auto&) { p.lockValue2 = 1; },
      [](auto& p, auto&) { p.shopPreview = 1; }, [](auto&, auto& o) { o.mode2 = 2; },
      [](auto& p, auto&) { p.combat = 3; },
  };
  for (size_t i = 0; i < std::size(blockers); ++i) {
    // Default states per blocker, so each function is tested for the one field it sets.
    GatePlayerState p;
    GateOwnState o;
    blockers[i](p, o);
    player = p;
    own = o;
    EXPECT_FALSE(CanStartPlayerAction()) << i;
  }
  player = GatePlayerState{};
  own = GateOwnState{};
  int32_t& cinematic = stage_port.cinematic;
  StateWords& event = stage_port.event;
  cinematic = 1;
  // Both blockers are set at first. Clearing the cinematic then leaves the armed event as the sole
  // reason, and setting next to -1 disarms it.
  event = StateWords{1, 7};
  EXPECT_FALSE(CanStartPlayerAction());
  cinematic = 0;
  EXPECT_FALSE(CanStartPlayerAction());  // event armed
  event.next = -1;
  EXPECT_TRUE(notices.empty());
  // A refused attempt must not touch the skill switch. It is changed once, with 1, when the action
  // is allowed below.
  EXPECT_TRUE(skillSwitches.empty());
  // Combat 2 or riding 2 do not block an action.
  player->combat = 2;
  player->riding = 2;
  EXPECT_TRUE(CanStartPlayerAction());
  EXPECT_EQ(skillSwitches, std::vector<int32_t>{1});
  player.reset();
  EXPECT_FALSE(CanStartPlayerAction());
}

// The gate takes a slot of pocket 3, looks up that item's record and compares it with the records
// of the running buff icons. Records are pairs of kind and strength: {47, 3} is blocked by another
// {47, 3}, but not by the weaker {47, 2} or by {12, 9}, whose kind differs.
TEST_F(GateWorldTest, BuffItemRefusedWhileAnEqualOrStrongerBuffRuns) {
  pockets[3][2].itemId = 8800100;
  std::map<int32_t, BuffItemInfo>& records = items.buff_items;
  records = {{8800100, {47, 3}}, {8800200, {47, 2}}, {8800300, {47, 3}}, {8800400, {12, 9}}};
  std::vector<int32_t>& icons = stage_port.buff_icons;
  EXPECT_TRUE(CanApplyBuffItem(2));  // no icons
  icons = {8800400, 8800200};        // another kind, and a weaker buff
  EXPECT_TRUE(CanApplyBuffItem(2));
  EXPECT_TRUE(notices.empty());
  icons.push_back(8800300);
  EXPECT_FALSE(CanApplyBuffItem(2));
  EXPECT_EQ(notices.at(0), (Notice{'b', 1074093, kPlainNoticeKind}));
  // The blocking icon is still in the list, so these two passes come from the item itself: first
  // its kind is wrong, then it has no record.
  records[8800100].kind = 46;  // not a buff item
  EXPECT_TRUE(CanApplyBuffItem(2));
  pockets[3][2].itemId = 1;  // no record
  EXPECT_TRUE(CanApplyBuffItem(2));
}

// Result 1 covers several outcomes: a question box, a plain notice, the count dialog, or nothing
// at all when pocket or slot is negative. The notice and the number of drag clears are therefore
// compared too, as the result alone would not tell them apart.
TEST_F(GateWorldTest, DiscardOutcomes) {
  struct Case {
    const char* name;
    uint32_t id;
    int8_t pocket, slot;
    int32_t theme, stage;
    int32_t result;
    std::optional<Notice> notice;
    int dragClears;
  };
  // The order of checks shows in the last column. A missing item and pocket 0 end before the drag
  // is cleared, while the map refusals come after it. The id 0x80000000 is negative once read as a
  // signed number and counts as no item.
  const Case cases[] = {
      {"no item", 0, 1, 0, 1, 1, 0, {}, 0},
      {"negative id", 0x80000000u, 1, 0, 1, 1, 0, {}, 0},
      {"pocket 0", 8800100, 0, 0, 1, 1, -2, {}, 0},
      {"chaos lobby", 8800100, 3, 0, 305, 0, 0, Notice{'b', 1065207, kPlainNoticeKind}, 1},
      {"chaos stage", 8800100, 3, 0, 310, 3, 0, Notice{'b', 1065207, kPlainNoticeKind}, 1},
      {"chaos stage 4 is not", 9500000, 3, 0, 310, 4, 1, Notice{'b', 1074278, 11037}, 1},
      {"theme 102", 8800100, 3, 0, 102, 60, -4, {}, 1},
      {"outside the ranges", 9500000, 3, 4, 1, 1, 1, Notice{'b', 1074278, 11037}, 1},
      {"excepted id", 7830031, 3, 4, 1, 1, 1, Notice{'b', 1074278, 11037}, 1},
      {"range bound", 8800000, 3, 4, 1, 1, 1, Notice{'b', 1074278, 11037}, 1},
      {"outside, no slot", 9500000, 3, -1, 1, 1, 1, {}, 0},
      {"sealed box", 8846073, 3, 4, 1, 1, 1, Notice{'b', 1010082, kPlainNoticeKind}, 1},
      {"no slot", 8800100, 3, -1, 1, 1, 1, {}, 0},
      {"negative pocket", 8800100, -1, 4, 1, 1, 1, {}, 0},
      {"question ids", 8849052, 3, 4, 1, 1, 1, Notice{'b', 1074278, 11037}, 1},
      {"count dialog", 8800100, 3, 4, 1, 1, 1, {}, 1},
  };
  for (const Case& c : cases) {
    theme = c.theme;
    stage = c.stage;
    notices.clear();
    // The fake counts across calls, so the counter starts again for each case.
    dragClears = 0;
    EXPECT_EQ(BeginItemDiscard(c.id, c.pocket, c.slot), c.result) << c.name;
    if (c.notice) {
      ASSERT_EQ(notices.size(), 1u) << c.name;
      EXPECT_EQ(notices[0], *c.notice) << c.name;
    } else {
      EXPECT_TRUE(notices.empty()) << c.name;
    }
    EXPECT_EQ(dragClears, c.dragClears) << c.name;
  }
}

// Two ways for an item to be kept, both answered with -1 and no notice: 8800100 is on the list of
// kept items, and 8990079 is refused without being on it.
TEST_F(GateWorldTest, DiscardKeepsItemsThatMayNotBeThrownAway) {
  pockets[2][5].itemId = 8800100;
  pockets[4][1].itemId = 8990079;
  items.kept_items = {8800100};
  uint16_t lock = 0;
  // Captures lock by reference, so setting it to 1 further down changes what later calls see.
  own_state.discard_slot = [&](int32_t, int32_t) {
    return std::optional<DiscardSlotInfo>(DiscardSlotInfo{lock, 3});
  };
  EXPECT_EQ(BeginItemDiscard(8800100, 2, 5), -1);
  EXPECT_EQ(BeginItemDiscard(8990079, 4, 1), -1);
  EXPECT_TRUE(notices.empty());
  // Not in the named pocket, or a locked slot record: the discard goes on.
  PendingDiscardPocket = PendingDiscardSlot = -1;
  // Slot 5 of pocket 3 holds the filler item 5000, so the kept item is not found there. The
  // pending pocket and slot were set to -1 just before, which proves that this call wrote them.
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 5), 1);
  EXPECT_EQ(PendingDiscardPocket, 3);
  EXPECT_EQ(PendingDiscardSlot, 5);
  lock = 1;
  // Same item and place as the first call, so the changed lock value alone turns -1 into 1.
  EXPECT_EQ(BeginItemDiscard(8800100, 2, 5), 1);
}

// Two separate causes lead to the refusal, a visible captions dialog and captured input. Each is
// switched on alone, and with both off the same discard goes through.
TEST_F(GateWorldTest, DiscardRefusedWhileInputIsCaptured) {
  CGUIDialog captions;
  captions.id = kCaptionsDialogId;
  captions.visible = 1;
  GUIManager.dialogList.Add(&captions);
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 4), 0);
  EXPECT_EQ(notices.at(0), (Notice{'r', 1010062, 1600}));
  captions.visible = 0;
  bool& captured = dialog_port.captured_input;
  captured = true;
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 4), 0);
  captured = false;
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 4), 1);
}

TEST_F(GateWorldTest, DiscardOpensTheCountDialogWithTheSlotCount) {
  CGUIDialog count;
  count.id = kCountBoxDialogId;
  GUIManager.dialogList.Add(&count);
  const std::vector<std::u16string>& texts = dialog_port.count_texts;
  // No slot record is supplied yet, and the dialog then starts with the text "1".
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 4), 1);
  // Besides supplying the count 37, the callback checks that the gate asks for the pocket and slot
  // being discarded.
  own_state.discard_slot = [](int32_t pocket, int32_t slot) {
    EXPECT_EQ(pocket, 3);
    EXPECT_EQ(slot, 4);
    return std::optional<DiscardSlotInfo>(DiscardSlotInfo{0, 37});
  };
  EXPECT_EQ(BeginItemDiscard(8800100, 3, 4), 1);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"1", u"37"}));
  EXPECT_EQ(dialog_port.use_answers, 2) << "each opening answers by the quantity use";
  EXPECT_EQ(count.visible, 1);
  EXPECT_EQ(count.focus, 1);
  // The dialog lives on this function's stack, so it leaves the global list before it is
  // destroyed.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(GateWorldTest, EscClosesOpenWindowsButKeepsTheHud) {
  // The global list gets plain pointers. Holding the dialogs through unique_ptr keeps their
  // addresses fixed while this vector grows.
  std::vector<std::unique_ptr<CGUIDialog>> dialogs;
  auto add = [&](uint32_t id) {
    dialogs.push_back(std::make_unique<CGUIDialog>());
    dialogs.back()->id = id;
    dialogs.back()->visible = 1;
    GUIManager.dialogList.Add(dialogs.back().get());
    return dialogs.back().get();
  };
  CGUIDialog* miniMap = add(kMinimapDialogId);
  CGUIButton* chatButton = nullptr;
  ASSERT_TRUE(miniMap->AddButton(kMinimapChatRoomButton, 0, 0, nullptr, 0, 1, &chatButton));
  // Starts hidden, so that finding it visible later shows that closing the chat room brought it
  // back.
  chatButton->visible = 0;
  CGUIDialog* inventory = add(kInventoryDialogId);
  CGUIDialog* menu = add(kMainMenuBarDialogId);
  CGUIDialog* chatRoom = add(kChatRoomDialogId);
  CGUIDialog* loginNotice = add(123);
  CGUIDialog* gameInfo = add(kPartyOptionDialogId);
  CGUIDialog* info = add(kInformationWindowDialogId);
  // This flag protects the party option dialog. Once it is cleared below, the same dialog closes.
  own.keep50400 = true;
  const int& chatClosed = stage_port.chat_room_closes;
  // The stage port can name further dialogs to keep, which is why the one with id 123 survives.
  stage_port.kept = {loginNotice};

  CloseTopDialogs();
  EXPECT_EQ(chatRoom->visible, 0);
  EXPECT_EQ(chatButton->visible, 1);
  EXPECT_EQ(chatClosed, 1);
  EXPECT_EQ(inventory->visible, 0);
  EXPECT_EQ(info->visible, 0);
  EXPECT_EQ(miniMap->visible, 1);
  EXPECT_EQ(menu->visible, 1);
  EXPECT_EQ(loginNotice->visible, 1);
  EXPECT_EQ(gameInfo->visible, 1);

  // A hidden chat room falls under the general rule; the quest window's mode 1 keeps all open.
  inventory->visible = 1;
  own.keep50400 = false;
  stage_port.quest_mode1 = true;
  CloseTopDialogs();
  EXPECT_EQ(inventory->visible, 1);
  EXPECT_EQ(gameInfo->visible, 1);
  // Still 1: the chat room is already hidden, so its closing step does not run a second time.
  EXPECT_EQ(chatClosed, 1);
  stage_port.quest_mode1 = false;
  CloseTopDialogs();
  EXPECT_EQ(inventory->visible, 0);
  EXPECT_EQ(gameInfo->visible, 0);
  GUIManager.dialogList.RemoveAll();
}

// Closing the repurchase window takes more than hiding it: the port must see a "repurchase" call
// followed by a "shop" call, in that order. The count dialog closes in the same pass.
TEST_F(GateWorldTest, EscClosesTheRepurchaseWindowAndTheCountDialog) {
  CGUIDialog repurchase, count;
  repurchase.id = kShopRepurchaseDialogId;
  repurchase.visible = repurchase.focus = 1;
  count.id = kCountBoxDialogId;
  count.visible = 1;
  GUIManager.dialogList.Add(&count);
  GUIManager.dialogList.Add(&repurchase);
  const std::vector<std::string>& calls = dialog_port.calls;
  CloseTopDialogs();
  EXPECT_EQ(repurchase.visible, 0);
  EXPECT_EQ(repurchase.focus, 0);
  EXPECT_EQ(count.visible, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"repurchase", "shop"}));
  GUIManager.dialogList.RemoveAll();
}

TEST_F(GateWorldTest, ActiveSpecialWindowAndHighLevel) {
  EXPECT_EQ(GetActiveListEntryId(), 0u);
  CaptionEntryList = {{500001, 1}, {500002, 0}, {500003, 1}, {500004, 0}};
  // Two entries are active, 500001 and 500003, and the later one wins. An empty list or one
  // without an active entry gives 0.
  EXPECT_EQ(GetActiveListEntryId(), 500003u);
  CaptionEntryList = {{500001, 0}};
  EXPECT_EQ(GetActiveListEntryId(), 0u);
  // The entry list is global and not part of the fixture, so the test empties it itself.
  CaptionEntryList.clear();
  own.statusByte = 193;
  EXPECT_FALSE(IsHighLevelPlayer());
  own.statusByte = 194;
  EXPECT_TRUE(IsHighLevelPlayer());
  // The threshold is 194. The value 255 checks that the byte is compared as unsigned, since it
  // would be -1 as a signed byte.
  own.statusByte = 255;
  EXPECT_TRUE(IsHighLevelPlayer());
}

}  // namespace
}  // namespace vaelmoor
