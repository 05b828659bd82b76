#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::OnLookChangeResult: the result of a look change (field message 595, i32 at 12) as
// its notice; results 0 and 1 also give the local player the body of its look item.
void OnLookChangeResult(MyStage& stage, int32_t result);
void OnLookChangeResultMessage(MyStage& stage, const uint8_t* message, size_t size);
// After message 951 (its notice shown by the dispatcher): the beauty shop's looks and preview.
void RefreshBeautyShopPreview(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
