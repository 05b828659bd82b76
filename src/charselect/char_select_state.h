#pragma once

namespace vaelmoor {

class SelectScene;

// The character selection's own process-wide values. Main thread.
struct CharSelectState {
  // The scene put in place of the world scene's adapter (not owned); null for the world scene.
  SelectScene* scene = nullptr;
};
CharSelectState& GetCharSelectState();

// Puts the folder's values back to their process-start state: the state above, the selected
// server's id and name, the real services and a fresh one chapter (at the same address). The
// installed ports belong to their installers. Main thread; tests.
void ResetCharSelectState();

}  // namespace vaelmoor
