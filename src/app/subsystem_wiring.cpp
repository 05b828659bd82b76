#include "app/subsystem_wiring.h"

#include <string>
#include <utility>

#include "app/app_wiring.h"
#include "app/loading_chapter.h"
#include "charselect/char_select_wiring.h"
#include "device/device_wiring.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/field_wiring.h"
#include "gamedata/gamedata_wiring.h"
#include "gui/gui_wiring.h"
#include "net/net_wiring.h"
#include "objects/objects_wiring.h"
#include "resources/resource_services.h"
#include "scripting/scripting_state.h"
#include "scripting/scripting_wiring.h"
#include "skills/skills_wiring.h"
#include "stage/stage_wiring.h"
#include "state/state_wiring.h"
#include "tables/table_services.h"
#include "ui/ui_wiring.h"
#include "world/world_wiring.h"

namespace vaelmoor {
namespace {

struct WiringState {
  bool installed = false;
  std::vector<std::string> done;
};

WiringState& State() {
  static WiringState state;
  return state;
}

void MarkDone(std::string name) {
  State().done.push_back(std::move(name));
}

}  // namespace

void InstallSubsystems() {
  WiringState& state = State();
  if (state.installed) return;
  // Subsystem order: each installer may rely on the ones above it having run.
  InstallDevice();
  MarkDone("device");
  InstallGui();
  MarkDone("gui");
  InstallNet();
  MarkDone("net");
  InstallGamedata();
  MarkDone("gamedata");
  InstallField();
  MarkDone("field");
  InstallLoginScreen();  // the login chapter's screen on the GUI toolkit
  MarkDone("login screen");
  InstallObjects();
  MarkDone("objects");
  InstallWorld();
  MarkDone("world");
  InstallCharSelect();
  MarkDone("charselect");
  InstallState();
  MarkDone("state");
  InstallScripting();
  MarkDone("scripting");
  InstallStage();
  MarkDone("stage");
  InstallSkills();
  MarkDone("skills");
  InstallUi();
  MarkDone("ui");
  InstallFeatures();
  MarkDone("features");
  InstallApp();
  MarkDone("app");
  state.installed = true;
}

void ResetWiringState() {
  WiringState& state = State();
  // Today's objects of the installers' steps, and the scene a test's scene step may have left;
  // sound and tables have their folders' resets.
  for (ProcessObject object :
       {ProcessObject::kConnectionThread, ProcessObject::kTutorialGuide, ProcessObject::kCashShop,
        ProcessObject::kStage, ProcessObject::kWorldScene, ProcessObject::kTextRenderer,
        ProcessObject::kBaseSprites, ProcessObject::kCursorSet, ProcessObject::kPreloadedResources,
        ProcessObject::kEffectResources, ProcessObject::kInputLayer,
        ProcessObject::kRenderDevice}) {
    ReleaseProcessObject(object);
  }
  // The lower folders' seams that the installers filled go back to their process-start state.
  ResetResourcesState();
  ResetTablesState();
  ResetScriptingState();
  ResetUiState();
  ResetFeaturesState();
  SetLoadingScreenDrawing(nullptr);
  state.installed = false;
  state.done.clear();
}

std::vector<std::string> InstalledSubsystems() {
  return State().done;
}

}  // namespace vaelmoor
