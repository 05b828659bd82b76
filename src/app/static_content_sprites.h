#pragma once

namespace vaelmoor {

class ResourcePreloader;

// The static content's marks, crowns, cool-down overlays, quest digits and quest papers point at
// the preloaded sprites of those names; a file that did not load leaves its drawing empty. Main
// thread.
void BindStaticContentSprites(const ResourcePreloader& preloader);

}  // namespace vaelmoor
