/*
 * Returns static state to its defaults between sessions in one process. ResetProcessState handles
 * the runtime, then the core, then the registered functions, which therefore already see default
 * core values.
 */
#include "core/session/ProcessState.h"

#include <algorithm>
#include <vector>

#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Initialize.h"
#include "core/boot/LoadScript.h"
#include "core/boot/Settings.h"
#include "core/save/EndItemState.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/screens/SA_Screenshots.h"
#include "core/session/SessionHooks.h"
#include "platform/core/Assert.h"
#include "platform/device/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

namespace StandardAssets {
namespace {

std::vector<void (*)()>& Resets() {
    // Built on the first call, so registration works even from another file's static initialiser.
    static std::vector<void (*)()> resets;
    return resets;
}

void ResetRuntimeState() {
    engine::Application::ResetForTests();
    engine::QualitySettings::Reset();
    engine::RenderSettings::Reset();
}

void ResetCoreState() {
    Values::ResetToDefaults();
    GenoSprint::EndItemState::ResetToDefaults();
    KeptMembers::members.clear();
    SaveFile::AcknowledgeNotice();
    // Assigning into the existing object keeps references to its fields valid, such as
    // SA_Screenshots::s.
    SA::state = {};
    Initialize::state = {};
    LoadScript::state = {};
    ::Settings::state = {};
    SA_Screenshots::state = {};
    // Hooks stay empty after this until they are connected again.
    SA::Hooks::Clear();
}

}  // namespace

void AddProcessStateReset(void (*reset)()) {
    GS_ASSERT(reset != nullptr, "a process state reset is a function");
    std::vector<void (*)()>& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetProcessState() {
    ResetRuntimeState();
    ResetCoreState();
    // A reset must not register a new function from here, since growing the vector could
    // invalidate this loop.
    for (void (*reset)() : Resets()) reset();
}

}  // namespace StandardAssets
