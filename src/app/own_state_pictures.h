#pragma once

namespace vaelmoor {

class ResourcePreloader;

// The own state's help bubble and refine overlay draw with the preloaded sprites and effect
// objects of those names; a file that did not load leaves its drawing empty. Main thread.
void BindOwnStatePictures(const ResourcePreloader& preloader);

}  // namespace vaelmoor
