#pragma once

namespace vaelmoor {

// The beauty shop's preview buttons: 71613 dresses the preview in the whole look the shop built
// when it opened, 71614 in its hair and eyes only (the partial preview). Both put the preview's
// turn back. Main thread.
void OnPreviewRestoreButton();
void OnPreviewPartialButton();
// The preview's parts from the shop's look: all of them, or hair and eyes only (the rest -1);
// the shop's figure is dressed in them.
void CopyBeautyPreviewParts(bool partial);

}  // namespace vaelmoor
