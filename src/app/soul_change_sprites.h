#pragma once

namespace vaelmoor {

class ResourcePreloader;

// The soul change's effects and soul body point at the preloaded sprites and motions of those
// files; one that did not load leaves that look unchanged. Main thread.
void BindSoulChangeSprites(const ResourcePreloader& preloader);

}  // namespace vaelmoor
