// The property window's element attach and rainbow upgrade: the confirms' refusals and costs,
// the 200-frame animations and their requests, and the two result messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../objects/object_fixtures.h"
#include "core/screen_size.h"
#include "elements_test_fixture.h"
#include "field/event_features_port.h"
#include "gamedata/item_data.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/property_inventory_port.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "support/loopback_server.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/slot_drawing.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kMaterial = 8950101;   // pocket class 4
constexpr int32_t kEquipment = 8010001;  // pocket class 1
constexpr int32_t kRainbow = 8530021;    // pocket class 2, costs 4500
constexpr int32_t kTicket = 8850001;     // pocket 3

// The tests drive the feature from outside. The property port's OnClick confirms an attach and
// OnStartButton a rainbow upgrade, the update calls advance the animation frame by frame, and
// OnFeatureMessage delivers the result. The window's four cells hold the items, and each mode has
// its own active flag and frame counter in inventory_.
class ElementAttachTest : public ElementsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the lines below already use info_.
    ElementsTest::SetUp();
    ResetGuiState();
    ClearRecentSystemMessages();
    ResetCaptionsState();
    MainNoticeLines = CNoticeLines{};
    window_.id = kCaptionsDialogId;
    window_.visible = 1;
    // Relies on the four cell ids being consecutive, so that id - kCaptionsCell1 gives indexes 0
    // to 3 in slots_.
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell4; ++id)
      window_.AddSlot(id, 0, 0, 0, 34, 34, 1, &slots_[id - kCaptionsCell1]);
    window_.AddStatic(kCaptionsHelpLine, 0, 0, nullptr, 0, 0, &help_);
    window_.AddButton(kCaptionsCloseButton, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&window_);
    CaptionEntryList.clear();
    // Both modes start inactive: 500012 is the attach and 500013 the rainbow. A test that needs a
    // mode running switches it on with Active.
    CaptionEntryList.push_back({500012, 0});
    CaptionEntryList.push_back({500013, 0});
    info_->Pockets().money = 1000000;
  }
  void TearDown() override {
    CaptionEntryList.clear();
    // The list holds the address of window_, so it is emptied before the fixture's members are
    // destroyed.
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    MainNoticeLines = CNoticeLines{};
    ResetCaptionsState();
    ResetGuiState();
    ElementsTest::TearDown();
  }

  // Puts an item into the own pocket and the window's slot `slot` (1-based).
  ItemData& Put(int32_t slot, int32_t id, int32_t pocket, int32_t index) {
    // The pocket and index must name a real record: the check below reports a null one but does
    // not stop the function, which then writes through the pointer.
    ItemData* record = info_->ItemAt(pocket, index);
    EXPECT_NE(record, nullptr);
    record->itemId = id;
    // The slot stores only the id and place of the item, so the pocket record and the slot are set
    // together to agree.
    slots_[static_cast<size_t>(slot - 1)]->SetContent(id, pocket, index);
    return *record;
  }
  void AttachItems() {
    Put(1, kMaterial, 4, 2);
    // Option byte 17 holds the number of attaches the equipment has left; at 0 the confirm refuses
    // it.
    Put(2, kEquipment, 1, 5).OptionBytes[17] = 3;
  }
  // Cell 1 takes the rainbow material, cell 2 the class 4 material and cell 3 the equipment. Cell
  // 4 stays free for the upgraded equipment.
  void RainbowItems(int32_t rainbow = kRainbow) {
    Put(1, rainbow, 2, 1);
    Put(2, kMaterial, 4, 2);
    Put(3, kEquipment, 1, 5);
  }
  void Active(uint32_t mode) {
    // Switches every other entry off as well, so at most one mode runs at a time.
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
  }
  uint8_t Busy() const { return info_->Display().service.serviceBusy; }
  std::vector<std::u16string> Boxes() const {
    std::vector<std::u16string> out;
    for (const SystemMessageRecord& r : RecentSystemMessages()) out.push_back(r.text);
    return out;
  }
  std::vector<std::u16string> NoticeTexts() const {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < MainNoticeLines.count; ++i) out.emplace_back(MainNoticeLines.texts[i]);
    return out;
  }
  int32_t FlyingIcons() const {
    int32_t n = 0;
    // Counts only active objects, so an icon that has finished its flight drops out even if its
    // object is still in the list.
    for (const jObject& o : info_->Effects().effectObjects) n += o.active != 0 ? 1 : 0;
    return n;
  }
  std::vector<std::vector<uint8_t>> Sent(LoopbackServer& server, uint16_t id, size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    // The length is checked before the type is read from offsets 2 and 3, so a shorter message is
    // skipped.
    for (const auto& m : ClientMessages(server, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == id) out.push_back(m);
    return out;
  }
  // Only the type and the code at offset 12 are filled in. The rest of the header stays zero, as
  // the id is also handed to OnFeatureMessage as its own argument.
  static std::vector<uint8_t> Result(uint16_t id, uint8_t code) {
    std::vector<uint8_t> r(16, 0);
    PutLe16(r.data() + 2, id);
    r[12] = code;
    return r;
  }

  StringTableFixture strings_{{1080083, 1080026, 1071016, 1080087, 1080093, 1080089, 1170062,
                               1074190, 1080081, 1074198, 1080082, 1080085, 1071016, 1080086}};
  CGUIDialog window_;
  std::array<CGUISlot*, 4> slots_{};
  CGUIStatic* help_ = nullptr;
};

TEST_F(ElementAttachTest, TheAttachConfirmRefusesWrongItemsSpentCountsAndShortMoney) {
  struct Case {
    const char* what;
    int32_t material;
    int32_t equipment;
    int8_t count;
    int64_t money;
    std::vector<std::u16string> notices;
    std::vector<std::u16string> boxes;
    bool starts;
  };
  // The cases bracket the fee of 50000: 49999 is refused and exactly 50000 starts. Wrong items and
  // a spent count answer with a notice line, short money with a message box.
  const Case cases[] = {
      {"material not of class 4", kEquipment, kEquipment, 3, 100000, {u"T1080083"}, {}, false},
      {"equipment not of class 1", kMaterial, kMaterial, 3, 100000, {u"T1080083"}, {}, false},
      {"no attaches left", kMaterial, kEquipment, 0, 100000, {u"T1080026"}, {}, false},
      {"money below the fee", kMaterial, kEquipment, 3, 49999, {}, {u"T1071016"}, false},
      {"money equal to the fee", kMaterial, kEquipment, 3, 50000, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that starts leaves the animation active and the service busy, so both are cleared,
    // along with the old notices and boxes, before the next case.
    inventory_->attachActive = 0;
    info_->Display().service.serviceBusy = 0;
    MainNoticeLines = CNoticeLines{};
    ClearRecentSystemMessages();
    // Each item goes into the pocket of its own class, so a refusal comes from the class and not
    // from a slot that disagrees with its pocket.
    Put(1, c.material, GetItemPocket(c.material, -1), 2);
    // Index 5 differs from the material's index 2, which keeps the two records apart when both
    // items share a pocket.
    Put(2, c.equipment, GetItemPocket(c.equipment, -1), 5).OptionBytes[17] = c.count;
    info_->Pockets().money = c.money;
    GetPropertyInventoryPort().OnClick();
    EXPECT_EQ(NoticeTexts(), c.notices);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(inventory_->attachActive, c.starts ? 1 : 0);
    EXPECT_EQ(Busy(), c.starts ? 1 : 0);
  }
}

TEST_F(ElementAttachTest, AnAttachFliesTenIconsAndSendsItsRequestAtFrame200) {
  // The icon of this item has to be loaded for the flying icons to appear.
  ASSERT_NO_FATAL_FAILURE(LoadItemIcons({9900004}));
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server));
  AttachItems();
  Active(500012);
  GetPropertyInventoryPort().OnClick();
  ASSERT_EQ(inventory_->attachActive, 1);
  int32_t spawned = 0;
  // Runs exactly 200 updates, which bring the frame counter to 200 without sending; the 201st
  // update sends the request.
  for (int32_t frame = 0; frame < 200; ++frame) {
    const int32_t before = FlyingIcons();
    inventory_->UpdateAttachEffect();
    // Counts the frames in which the number of active icons rose. Ten in 200 frames is one every
    // 20 frames on average.
    spawned += FlyingIcons() > before ? 1 : 0;
  }
  EXPECT_EQ(spawned, 10);
  EXPECT_EQ(inventory_->spawnCounter, 0.0f);
  EXPECT_TRUE(Sent(server, 0x0273, 0).empty()) << "nothing goes before frame 200";
  inventory_->UpdateAttachEffect();
  const auto sent = Sent(server, 0x0273, 20);
  ASSERT_EQ(sent.size(), 1u);
  // Marker, type, size 20, check, serial 0, then the equipment, no opener, the material.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0x73, 0x02, 20,   0, 0x8C, 0x03, 0, 0,
                                           0,    0,    1,    5,    0xFF, 4, 2,    0,    0, 0}));
  EXPECT_EQ(inventory_->attachFrame, 201u);
}

TEST_F(ElementAttachTest, AnOpenerTicketSkipsTheFeeAndIsNamedInTheRequest) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server));
  AttachItems();
  info_->ItemAt(3, 7)->itemId = kTicket;
  // The pending reference names the ticket by id, pocket and index; the pocket record above has to
  // hold the same id there, or the confirm refuses it.
  PendingItemRef.Set(kTicket, 3, 7);
  // With no money at all, the start can succeed only if the fee is skipped.
  info_->Pockets().money = 0;
  Active(500012);
  GetPropertyInventoryPort().OnClick();
  ASSERT_EQ(inventory_->attachActive, 1);
  // Counts from 0 to 200 inclusive, which is 201 updates: 200 to fill the animation and one to
  // send.
  for (int32_t frame = 0; frame <= 200; ++frame) inventory_->UpdateAttachEffect();
  const auto sent = Sent(server, 0x0273, 20);
  ASSERT_EQ(sent.size(), 1u);
  // Byte 14 is the ticket's index in its pocket, which is 0xFF without a ticket, and byte 17 is 1
  // when a ticket is used.
  EXPECT_EQ(sent[0][14], 7);
  EXPECT_EQ(sent[0][17], 1);
  // The temporary vector lives until the end of the full statement, so its data pointer stays
  // valid throughout the call.
  GetEventFeaturesPort().OnFeatureMessage(489, Result(489, 0).data(), 16);
  EXPECT_EQ(inventory_->attachActive, 0);
  EXPECT_EQ(std::u16string(help_->text), u"") << "the window's line stays with an opener ticket";
}

TEST_F(ElementAttachTest, AGoneOpenerTicketShowsItsBoxAndStartsNothing) {
  AttachItems();
  // Points at pocket 3, index 7, where no ticket was put, as if it had gone after being chosen.
  PendingItemRef.Set(kTicket, 3, 7);
  GetPropertyInventoryPort().OnClick();
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T1080089"}));
  EXPECT_EQ(inventory_->attachActive, 0);
}

TEST_F(ElementAttachTest, AnEmptiedSlotHoldsTheRequestAtFrame200) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server));
  AttachItems();
  GetPropertyInventoryPort().OnClick();
  for (int32_t frame = 0; frame < 200; ++frame) inventory_->UpdateAttachEffect();
  // Clears only the window's slot; the pocket still holds the equipment, so setting the slot again
  // is enough to go on.
  slots_[1]->SetContent(-1, -1, -1);
  for (int32_t frame = 0; frame < 5; ++frame) inventory_->UpdateAttachEffect();
  // The counter waits at 200 instead of running past it, so the request goes out on the first
  // update after the slot is filled.
  EXPECT_EQ(inventory_->attachFrame, 200u);
  slots_[1]->SetContent(kEquipment, 1, 5);
  inventory_->UpdateAttachEffect();
  EXPECT_EQ(Sent(server, 0x0273, 20).size(), 1u);
}

TEST_F(ElementAttachTest, TheAttachResultReleasesTheWindowOnlyWhileItsModeRuns) {
  AttachItems();
  GetPropertyInventoryPort().OnClick();
  // Not active: the notice only.
  GetEventFeaturesPort().OnFeatureMessage(489, Result(489, 7).data(), 16);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1080082"}));
  // Without its mode entry active, the result does not touch the running animation or the busy
  // flag.
  EXPECT_EQ(inventory_->attachActive, 1);
  EXPECT_EQ(Busy(), 1);
  Active(500012);
  GetEventFeaturesPort().OnFeatureMessage(489, Result(489, 0).data(), 16);
  EXPECT_EQ(inventory_->attachActive, 0);
  EXPECT_EQ(Busy(), 0);
  EXPECT_EQ(slots_[0]->ContentId, -1);
  EXPECT_EQ(slots_[1]->ContentId, kEquipment) << "the equipment stays in its slot";
  EXPECT_EQ(std::u16string(help_->text), u"T1170062");
  // 15 names nothing for the attach.
  MainNoticeLines = CNoticeLines{};
  // The code has a meaning for the rainbow, where 15 shows T1071016, so the two results do not
  // share one table of texts.
  GetEventFeaturesPort().OnFeatureMessage(489, Result(489, 15).data(), 16);
  EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(ElementAttachTest, TheRainbowConfirmLooksUpItsCost) {
  struct Case {
    const char* what;
    int32_t rainbow;
    int64_t money;
    std::vector<std::u16string> boxes;
    bool starts;
  };
  // The cost depends on the material in cell 1: 8530013 is free, 8530012 has no entry and is
  // refused, and kRainbow needs 4500, so 4499 fails and 4500 starts.
  const Case cases[] = {
      {"free material with no money", 8530013, 0, {}, true},
      {"material outside the table", 8530012, 1000000, {u"T1080093"}, false},
      {"money below the cost", kRainbow, 4499, {u"T1071016"}, false},
      {"money equal to the cost", kRainbow, 4500, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A started case leaves the flag set, so it is cleared for the next case to show its own
    // outcome.
    inventory_->rainbowActive = 0;
    ClearRecentSystemMessages();
    RainbowItems(c.rainbow);
    info_->Pockets().money = c.money;
    GetPropertyInventoryPort().OnStartButton();
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(inventory_->rainbowActive, c.starts ? 1 : 0);
  }
  // A slot of the wrong class is named by its notice.
  inventory_->rainbowActive = 0;
  // Puts equipment where the class 4 material belongs, while cells 1 and 3 stay as the last case
  // filled them.
  Put(2, kEquipment, 1, 5);
  GetPropertyInventoryPort().OnStartButton();
  // Notices are not cleared in the loop above, so a single line here also shows that none of the
  // cost cases wrote one.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1080087"}));
  EXPECT_EQ(inventory_->rainbowActive, 0);
}

TEST_F(ElementAttachTest, ARainbowSendsItsRequestAndItsResultMovesTheEquipment) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(LinkFieldServer(server));
  RainbowItems();
  Active(500013);
  GetPropertyInventoryPort().OnStartButton();
  ASSERT_EQ(inventory_->rainbowActive, 1);
  for (int32_t frame = 0; frame <= 200; ++frame) inventory_->UpdateRainbowEffect();
  EXPECT_EQ(FlyingIcons(), 0) << "the rainbow spawns no icons";
  const auto sent = Sent(server, 0x0272, 20);
  ASSERT_EQ(sent.size(), 1u);
  // The check is 907, from 261 + 626 + 20. The places follow as pairs of pocket and index:
  // equipment 1, 5, rainbow 2, 1 and material 4, 2.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0x72, 0x02, 20, 0, 0x8B, 0x03, 0, 0,
                                           0,    0,    1,    5,    2,  1, 4,    2,    0, 0}));
  // Code 15 reports short money, yet the window is still released and the equipment still moves to
  // cell 4.
  GetEventFeaturesPort().OnFeatureMessage(487, Result(487, 15).data(), 16);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1071016"}));
  EXPECT_EQ(slots_[3]->ContentId, kEquipment);
  for (size_t s = 0; s < 3; ++s) EXPECT_EQ(slots_[s]->ContentId, -1);
  EXPECT_EQ(std::u16string(help_->text), u"T1074190");
  EXPECT_EQ(inventory_->rainbowActive, 0);
  EXPECT_EQ(Busy(), 0);
}

TEST_F(ElementAttachTest, TheOwnStateRunsBothAnimationsEachFrame) {
  AttachItems();
  GetPropertyInventoryPort().OnClick();
  info_->UpdateFrame();
  info_->UpdateFrame();
  // Two frames of the own state give a count of 2, so UpdateFrame advances the animation once per
  // call and no other call is needed.
  EXPECT_EQ(inventory_->attachFrame, 2u);
}

// The rainbow window's cells draw the flying icons over the window: cell 4 at the window's
// corner, cell 1 at (25, 15) from it; each icon keeps its own place after the draw.
TEST_F(ElementAttachTest, TheWindowCellsDrawTheFlyingIconsShiftedByTheWindow) {
  // ScreenRect is global, so the old value is kept and put back at the end.
  const Rect screen = ScreenRect;
  SetRect(ScreenRect, 0, 0, 1024, 768);
  // The cells draw the icons only while this manager exists; the end of the test resets it to show
  // that.
  info_->Effects().particleManagers[0] = std::make_unique<ParticleManager>();
  // Declared before the sprite that logs into it, so it is destroyed after the sprite.
  std::vector<ImageDrawCall> calls;
  std::unique_ptr<jSprite> sprite = FramesOfSize({{8, 8}}, &calls);
  std::unique_ptr<jMotionSet> motions = MakeUniformMotionSet(1);
  jObject* icon =
      info_->SpawnEffectObject(sprite.get(), motions.get(), 2, 0, 33.0, 222.0, 0, 1, 1.0f);
  ASSERT_NE(icon, nullptr);
  window_.x = 250;
  window_.y = 150;
  Active(500013);
  // Draws one cell and returns where the first image landed, or (-1, -1) if nothing was drawn. It
  // also checks that the icon's own coordinates are unchanged, since a shift left behind would add
  // up from cell to cell.
  const auto drawn_at = [&](uint32_t cell) {
    calls.clear();
    RenderSlot(*window_.GetSlot(cell));
    EXPECT_DOUBLE_EQ(icon->GetX(), 33.0);
    EXPECT_DOUBLE_EQ(icon->GetY(), 222.0);
    return calls.empty() ? std::pair<int32_t, int32_t>{-1, -1}
                         : std::pair<int32_t, int32_t>{calls[0].x, calls[0].y};
  };
  const auto corner = drawn_at(kCaptionsCell4);
  ASSERT_NE(corner.first, -1) << "the icon was not drawn";
  const auto inset = drawn_at(kCaptionsCell1);
  // Comparing two draws cancels the icon's position and the window's corner, leaving only the
  // offset between the cells.
  EXPECT_EQ(inset.first - corner.first, 25);
  EXPECT_EQ(inset.second - corner.second, 15);
  window_.x = 260;
  // Moving the window from 250 to 260 must move the drawn icon by the same 10.
  EXPECT_EQ(drawn_at(kCaptionsCell4).first - corner.first, 10);
  // Without the own state's window particles nothing is drawn.
  info_->Effects().particleManagers[0].reset();
  EXPECT_EQ(drawn_at(kCaptionsCell4).first, -1);
  // The icon belongs to info_, which outlives this test body, but its sprite and motions are
  // local, so it is switched off before they are destroyed.
  icon->active = 0;
  ScreenRect = screen;
}

}  // namespace
}  // namespace vaelmoor::test
