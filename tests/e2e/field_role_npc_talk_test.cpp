// A click on the sample map's guide as the real client takes it: the world's files and scripts,
// the dialogs built by BuildGameDialogs from the world's interface sprites, and the mouse
// messages through the window procedure to the stage.
#include <gtest/gtest.h>

#include <string>

#include "app/config_files.h"
#include "app/main_window.h"
#include "core/chapter_machine.h"
#include "field_role_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/npc_dialog_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "objects/npc_object.h"
#include "platform/window_messages.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_script_registry.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_world_data.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/inventory/item_process_window.h"
#include "world/world_generator.h"

namespace vaelmoor::world {
namespace {

class FieldRoleNpcTalkTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadWorldAsTheClient());
    ASSERT_NE(ScriptState, nullptr);
  }
  void TearDown() override {
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  // The guide in the scene's NPC pool, or null.
  static jObject_NPC* Guide() {
    if (g_pProject == nullptr) return nullptr;
    for (jObject_NPC& npc : g_pProject->npcs)
      if (npc.inUse != 0 && npc.GetTypeId() == kFieldNpcTypeId) return &npc;
    return nullptr;
  }
  // The middle of the guide's figure as the window shows it, where a player would click.
  static void FigureMiddle(const jObject_NPC& npc, int32_t* x, int32_t* y) {
    Rect box{};
    ASSERT_TRUE(npc.GetDrawBox(*g_pProject->GetMapView()->GetViewRect(), &box));
    *x = (box.left + box.right) / 2;
    *y = (box.top + box.bottom) / 2;
  }
};

TEST_F(FieldRoleNpcTalkTest, AClickOnTheGuideOpensTheNpcDialogWithItsWordsAndButtons) {
  Enter();
  ASSERT_TRUE(Frames([] { return Guide() != nullptr; }, 10)) << "the map has no guide";
  BuildGameDialogs();
  CGUIDialog* npc_dialog = FindDialog(kNpcDialogId);
  ASSERT_NE(npc_dialog, nullptr);
  ASSERT_GT(npc_dialog->width, 0) << "the NPC dialog has no background";
  ChapterTable[kChapterStage] = g_pMyStage;
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;

  int32_t x = 0, y = 0;
  Frame({});
  FigureMiddle(*Guide(), &x, &y);
  MainWndProc(WM_MOUSEMOVE, 0, MakeLParam(x, y));
  Frame({});
  EXPECT_EQ(g_pMyStage->WorldData().HoverNpcId, kFieldNpcTypeId) << "the guide is not hovered";
  MainWndProc(WM_LBUTTONDOWN, 1, MakeLParam(x, y));
  Frame({});
  MainWndProc(WM_LBUTTONUP, 0, MakeLParam(x, y));
  Frame({});
  EXPECT_NE(npc_dialog->visible, 0) << "the NPC dialog did not open";
  EXPECT_EQ(std::u16string(npc_dialog->GetStatic(kNpcNameStaticId)->text), u"Moorside Guide");
  // The guide names the character.
  std::string greeting = kFieldNpcSayLine;
  greeting.replace(greeting.find("PLAYERNAME"), 10, "Walker");
  EXPECT_EQ(std::u16string(npc_dialog->GetStatic(kNpcTextStaticId)->text),
            std::u16string(greeting.begin(), greeting.end()));
  // The guide's quest, weapon shop, repair, storage and alliance quest buttons; the repair button
  // carries its id.
  for (uint32_t id : {40000u + kFieldNpcQuestId, 49159u, 49105u, 49011u, 14905u}) {
    SCOPED_TRACE(id);
    const auto* button = dynamic_cast<const CGUIButton*>(npc_dialog->GetControl(id, kGuiButton));
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->visible, 0);
  }
  EXPECT_EQ(dynamic_cast<const CGUIButton*>(npc_dialog->GetControl(49105, kGuiButton))->userValue1,
            kFieldNpcTypeId);
  // The alliance quest button answers with its plain box and leaves the talk open.
  ClearRecentSystemMessages();
  auto* alliance_button = dynamic_cast<CGUIButton*>(npc_dialog->GetControl(14905, kGuiButton));
  ASSERT_NE(alliance_button, nullptr);
  npc_dialog->SendEvent(kGuiEventClicked, 1, alliance_button);
  Frame({});
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::u16string(kFieldAllianceQuestLine,
                                          kFieldAllianceQuestLine + std::char_traits<char>::length(
                                                                        kFieldAllianceQuestLine)));
  EXPECT_EQ(boxes[0].kind, 31102);
  EXPECT_NE(npc_dialog->visible, 0);
  // The storage button closes the talk and opens the storage beside the inventory.
  auto* storage_button = dynamic_cast<CGUIButton*>(npc_dialog->GetControl(49011, kGuiButton));
  ASSERT_NE(storage_button, nullptr);
  npc_dialog->SendEvent(kGuiEventClicked, 1, storage_button);
  Frame({});
  EXPECT_EQ(npc_dialog->visible, 0);
  const CGUIDialog* storage = GUIManager.FindDialog(kStorageDialogId);
  ASSERT_NE(storage, nullptr);
  EXPECT_NE(storage->visible, 0) << "the storage did not open";
  const CGUIDialog* inventory = GUIManager.FindDialog(kInventoryDialogId);
  ASSERT_NE(inventory, nullptr);
  EXPECT_NE(inventory->visible, 0);
}

// The role's event states on arrival let the guide's script add its equipment delivery button,
// which opens the item-process window in its delivery mode with the world's texts.
TEST_F(FieldRoleNpcTalkTest, TheGuidesDeliveryButtonOpensTheItemProcessWindowInItsDeliveryMode) {
  Enter();
  ASSERT_TRUE(Frames([] { return Guide() != nullptr; }, 10)) << "the map has no guide";
  ASSERT_TRUE(Frames([] { return g_pMyStage->Events().EventStateA == kFieldEventState; }, 20))
      << "the role's event states did not come";
  BuildGameDialogs();
  CGUIDialog* npc_dialog = FindDialog(kNpcDialogId);
  ASSERT_NE(npc_dialog, nullptr);
  ChapterTable[kChapterStage] = g_pMyStage;
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;

  int32_t x = 0, y = 0;
  Frame({});
  FigureMiddle(*Guide(), &x, &y);
  MainWndProc(WM_MOUSEMOVE, 0, MakeLParam(x, y));
  Frame({});
  MainWndProc(WM_LBUTTONDOWN, 1, MakeLParam(x, y));
  Frame({});
  MainWndProc(WM_LBUTTONUP, 0, MakeLParam(x, y));
  Frame({});
  ASSERT_NE(npc_dialog->visible, 0) << "the NPC dialog did not open";
  auto* delivery = dynamic_cast<CGUIButton*>(npc_dialog->GetControl(49264, kGuiButton));
  ASSERT_NE(delivery, nullptr) << "no delivery button in the guide's talk";
  EXPECT_NE(delivery->visible, 0);
  EXPECT_EQ(std::u16string(delivery->text),
            std::u16string(kFieldNpcDeliveryCaption,
                           kFieldNpcDeliveryCaption +
                               std::char_traits<char>::length(kFieldNpcDeliveryCaption)));
  EXPECT_EQ(delivery->userValue1, kFieldNpcTypeId);

  EXPECT_EQ(ItemProcessActiveMode(), 0);
  npc_dialog->SendEvent(kGuiEventClicked, 1, delivery);
  Frame({});
  EXPECT_NE(ItemProcessWindow().visible, 0) << "the item-process window did not open";
  EXPECT_EQ(ItemProcessActiveMode(), 500030);

  // The staff picked from the bag beside it and put on the first cell: the cell shows it and
  // nothing goes to the field.
  const CGUIDialog* bag = GUIManager.FindDialog(kInventoryDialogId);
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(bag->visible, 0) << "the bag did not open beside the window";
  auto* grid = dynamic_cast<CGUIInvenListBox*>(bag->GetControl(kInventoryGrid, kGuiInvenListBox));
  ASSERT_NE(grid, nullptr);
  // What the client sent the role so far. The guild benefits window's build at the stage's
  // start asks for the benefit information (947) once the link is in the field; that request
  // may reach the role at any time here, so it is not counted.
  const auto counted = [](const ReceivedMessage& m) {
    return !m.sent && !(m.payload.size() >= 4 && GetLe16(m.payload.data() + 2) == 947);
  };
  const auto client_sends = [&] {
    size_t n = 0;
    for (const ReceivedMessage& m : role_->Messages()) n += counted(m) ? 1 : 0;
    return n;
  };
  const size_t sent_before = client_sends();
  const int32_t gx = grid->itemArea.left + 37 + 10, gy = grid->itemArea.top + 10;
  grid->HandleMouse(WM_LBUTTONDOWN, gx, gy, 0, MakeLParam(gx, gy));
  Frame({});
  ASSERT_EQ(HeldItemRef.itemId, settings_.field_pocket1_items[1]) << "the staff is not held";
  CGUISlot* first = ItemProcessCell(1);
  ASSERT_NE(first, nullptr);
  const int32_t cx = first->x + 5, cy = first->y + 5;
  first->HandleMouse(WM_LBUTTONDOWN, cx, cy, 0, MakeLParam(cx, cy));
  Frame({});
  EXPECT_EQ(first->ContentId, settings_.field_pocket1_items[1]);
  EXPECT_LE(HeldItemRef.itemId, 0) << "the hand still holds " << HeldItemRef.itemId;
  Frames([] { return false; }, 5);
  std::string types;
  {
    size_t n = 0;
    for (const ReceivedMessage& m : role_->Messages())
      if (counted(m) && n++ >= sent_before && m.payload.size() >= 4)
        types += " " + std::to_string(GetLe16(m.payload.data() + 2));
  }
  EXPECT_EQ(client_sends(), sent_before) << "the first cell sent messages:" << types;
}

}  // namespace
}  // namespace vaelmoor::world
