#pragma once

#include <string>

namespace vaelmoor {

class jProject;
class ResourcePreloader;

// The scene's per-kind draws read their sprites from the start-up set: the loading chapter's
// preloaded files and objects, the gauges (loaded here once and held by the preloader), the
// speech balloons' shared slot and the base white sprite (the name box). Binds whatever the
// preloader holds under those names; a file that did not load leaves its draw empty. Main thread.
void BindSceneSprites(jProject& scene, ResourcePreloader& preloader);

}  // namespace vaelmoor
