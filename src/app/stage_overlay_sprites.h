#pragma once

namespace vaelmoor {

class ResourcePreloader;

// The stage frame's own overlays point at the preloaded sprites they draw (the title banner and
// its theme marks, the combo digits and their backs, the castle-war state icon, the wedding
// shout) and at the base "OpeningImg.spr" of the return-to-select screen; a file that did not
// load leaves that overlay empty. Does nothing before the stage exists. Main thread.
void BindStageOverlaySprites(const ResourcePreloader& preloader);

}  // namespace vaelmoor
