#pragma once
// The design kit's process-wide state back to how a process starts (for a fresh game or test): no live
// Resources instance, no background registered, no switch held, no syringe query, not at design time. The
// table of gradient sprites is kept, as it is for the whole life of a process.
namespace StandardAssets {

void ResetKitState();

}  // namespace StandardAssets
