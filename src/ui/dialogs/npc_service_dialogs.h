#pragma once

#include "gui/gui_dialog.h"
#include "gui/learn_skill_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/tutorial_window_ids.h"

namespace vaelmoor {

// The remote NPC service menu's ids are named in gui/remote_npc_service_ids.h
// (RemoteNpcServiceControlId) and the tutorial windows' in gui/tutorial_window_ids.h, since the
// stage reaches them too.

// The skill learning window's ids are named in gui/learn_skill_ids.h (LearnSkillControlId), since
// gui's list drawing, the field's results and the stage's skill list reach them too.

// The remote NPC service menu (30016) with the embedded web page's host registered after it,
// the skill learning window (30032) and the tutorial's own copies of the inventory (100001)
// and skill (100101) windows, which the tutorial guide places and shows. Main thread.
struct NpcServiceDialogs {
  CGUIDialog RemoteNpcServiceDialog;   // kRemoteNpcServiceDialogId
  CGUIDialog WebPageHostDialog;        // no id, no background, no controls
  CGUIDialog LearnSkillDialog;         // kLearnSkillDialogId
  CGUIDialog TutorialInventoryDialog;  // kTutorialInventoryDialogId
  CGUIDialog TutorialSkillDialog;      // kTutorialSkillDialogId
};

NpcServiceDialogs& GetNpcServiceDialogs();

// Also registers the web page host, which keeps its constructor's values.
void BuildRemoteNpcServiceDialog();
void BuildLearnSkillDialog();
void BuildTutorialInventoryDialog();
void BuildTutorialSkillDialog();

}  // namespace vaelmoor
