#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "objects/npc_object.h"
#include "resources/text_test_support.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting_fixture.h"
#include "support/string_table_fixture.h"
#include "support/test_text_renderer.h"
#include "world/scene_project.h"

namespace vaelmoor::test {

// The scripting fixture with a managed NPC dialog (400 wide, its name static and its text
// static at (20, 40), 300 wide), the test font (8 pixels a glyph), a string table whose texts
// are "T<id>" and one NPC of id 4314011 in the NPC index.
class NpcDialogTest : public ScriptingTest {
 protected:
  static constexpr int32_t kNpcId = 4314011;

  NpcDialogTest() {
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    renderer_ = UseTestTextRenderer(text_device_);
    dialog_.id = kNpcDialogId;
    dialog_.width = 400;
    dialog_.height = 300;
    CGUIStatic* name = nullptr;
    dialog_.AddStatic(kNpcNameStaticId, 20, 10, nullptr, 0, 1, &name);
    dialog_.AddStatic(kNpcTextStaticId, 20, 40, nullptr, 0, 1, &text_);
    text_->SetSize(300, 60);
    GUIManager.dialogList.Add(&dialog_);
    npc_.scriptPath = "./zKorea/Script/npc_314011.luc";
    npc_.typeId = kNpcId;
    NpcIndex[kNpcId] = &npc_;
  }
  ~NpcDialogTest() override {
    NpcIndex.clear();
    GUIManager.dialogList.RemoveAll();
    GetGuiServices().textRenderer = nullptr;
    ResetGuiState();
  }

  // The buttons the scripts added, in order.
  std::vector<CGUIButton*> Buttons() {
    std::vector<CGUIButton*> buttons;
    for (int32_t i = 0; i < dialog_.controls.GetSize(); ++i)
      if (auto* b = dynamic_cast<CGUIButton*>(dialog_.controls.GetAt(i))) buttons.push_back(b);
    return buttons;
  }
  std::u16string Shown() const { return text_->text; }

  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  StringTableFixture strings_{{1012028, 1012076, 1032042, 1012029, 1032062, 1012084, 300202,
                               1032175, 1032123, 1032124, 1012127, 1032171, 1032264}};
  CGUIDialog dialog_;
  CGUIStatic* text_ = nullptr;
  jObject_NPC npc_;
};

}  // namespace vaelmoor::test
