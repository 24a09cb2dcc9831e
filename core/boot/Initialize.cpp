/*
 * Boots the game once per process and applies the configured light and quality settings. Awake
 * either redirects to the boot scene or runs Init, where the first instance survives scene loads
 * and does the one-time work, while a later one removes itself. Both paths then set light and
 * quality, so these are renewed whenever another instance wakes. scriptExists is what tells the
 * first instance from the later ones, and hapticReady with hapticTime carries the haptic wait from
 * one CheckHaptic call to the next.
 */
#include "core/boot/Initialize.h"

#include "core/Config.h"
#include "core/SA.h"
#include "core/boot/LoadScript.h"
#include "core/boot/SceneIndex.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"

namespace StandardAssets {

using engine::Log;
using engine::Sdk;

namespace {

engine::AmbientMode EngineAmbientMode(AmbientMode mode) {
    switch (mode) {
        case AmbientMode::Flat:
            return engine::AmbientMode::Flat;
        case AmbientMode::Trilight:
            return engine::AmbientMode::Trilight;
        case AmbientMode::Skybox:
            return engine::AmbientMode::Skybox;
    }
    // Reached only by a value outside the three enumerators, which then falls back to Flat.
    return engine::AmbientMode::Flat;
}

const char* ProfileName(Initialize::Quality quality) {
    return quality == Initialize::Quality::Low ? "Low" : "High";
}

}  // namespace

// [SECTION] boot

void Initialize::Awake() {
    // Started in another scene (a development start): boot first.
    if (!scriptExists && engine::SceneManager::activeSceneIndex() != kBootScene) {
        // scriptExists is still false here, so the instance in the boot scene counts as the first
        // and does the one-time work.
        engine::SceneManager::LoadScene(kBootScene);
        return;
    }
    Init();
}

void Initialize::Init() {
    if (scriptExists) {
        // The duplicate goes at the end of the frame; disabled now so that it never runs the throttle.
        SetEnabled(false);
        engine::GameObject::Destroy(*this);
    } else {
        engine::GameObject::DontDestroyOnLoad(gameObject());
        // Set before the boot work, so an instance that wakes from now on takes the duplicate
        // branch.
        scriptExists = true;
        ExecuteOnlyOnce();
    }
    // Runs for a duplicate too: its scene may have brought lights that have not been given the
    // configured values.
    SetLightSettings();
    SetQualitySettings();
}

void Initialize::ExecuteOnlyOnce() {
    // Holds the loading gate until the steps below return. The social SDK's callback is not waited
    // for if it arrives later.
    ++LoadScript::maxOperation;
    // Loading comes first because the save carries the privacy acceptance and the progress; a Save
    // before it would write the defaults over them.
    SA::Hide::Load();
    LoadSocialSdk();
    Sdk::gameAnalytics().Initialize();
    SA::Hide::IsHapticAvailable();
    SA::Hide::ShowPrivacyPolicy();
    SA::Hide::Save();
    --LoadScript::maxOperation;
}

void Initialize::LoadSocialSdk() {
    engine::SocialSdk& social = Sdk::social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callback captures nothing and fetches the SDK again, so it does not depend on this
    // object still existing. It asks IsInitialized because it receives no result.
    social.Init([] {
        engine::SocialSdk& sdk = Sdk::social();
        if (sdk.IsInitialized())
            sdk.ActivateApp();
        else
            Log::Error("SA: Failed to initialize the social SDK");
    });
}

// [SECTION] haptic throttle

void Initialize::CheckHaptic() {
    // Once ready, no time accumulates until hapticReady is cleared, which starts a new wait.
    // Unscaled time keeps the wait independent of the game's time scale. For example, with a wait
    // of 0.12 s and frames of 0.05 s, the third call reaches 0.15 and sets ready; the extra 0.03
    // is dropped, not carried over.
    if (hapticReady) return;
    hapticTime += engine::Time::unscaledDeltaTime();
    if (hapticTime >= Config::GameSettings.hapticTime) {
        hapticReady = true;
        hapticTime = 0.0f;
    }
}

// [SECTION] light and quality

void Initialize::SetLightSettings() {
    const LightSettingsSection& light = Config::LightSettings;
    engine::RenderSettings::ambientLight = light.ambientLight;
    engine::RenderSettings::ambientMode = EngineAmbientMode(light.ambientMode);
    // The flag guards only the scene's lights; the ambient values above are applied either way.
    if (!light.searchAllLightsInScene) return;
    for (engine::Light* sceneLight : engine::Light::all()) {
        sceneLight->color = light.lightColor;
        sceneLight->shadowStrength = light.shadowStrength;
        sceneLight->shadowNormalBias = light.shadowNormalBias;
        sceneLight->shadowBias = light.shadowBias;
        sceneLight->shadowNearPlane = light.shadowNearPlane;
    }
}

// Memory matters only on Android; other platforms get High. The comparison is strict: with a
// threshold of 3000, 2999 gives Low and 3000 gives High.
Initialize::Quality Initialize::GetQuality() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return Quality::High;
    return engine::SystemInfo::systemMemorySize() < Config::QualitySettings.systemMemorySize ? Quality::Low
                                                                                             : Quality::High;
}

// In this order; the profile is chosen first because the two last settings depend on it.
void Initialize::SetQualitySettings() {
    using engine::QualitySettings;
    const QualitySettingsSection& quality = Config::QualitySettings;
    const Quality profile = GetQuality();
    // The enumerator's number serves as the level index, so reordering Quality changes the level
    // selected.
    QualitySettings::SetQualityLevel(static_cast<int>(profile), ProfileName(profile));
    QualitySettings::vSyncCount = quality.vSyncCount;
    engine::Application::SetTargetFrameRate(quality.targetFrameRate);
    engine::Input::SetMultiTouchEnabled(Config::Settings.multiTouchEnabled);
    engine::Time::SetFixedDeltaTime(quality.fixedDeltaTime);
    QualitySettings::pixelLightCount = 4;
    QualitySettings::masterTextureLimit = 0;
    QualitySettings::anisotropicFiltering = engine::AnisotropicFiltering::ForceEnable;
    QualitySettings::softParticles = true;
    QualitySettings::realtimeReflectionProbes = true;
    QualitySettings::billboardsFaceCameraPosition = true;
    QualitySettings::resolutionScalingFixedDPIFactor = 1.0f;
    QualitySettings::streamingMipmapsActive = false;
    QualitySettings::shadows = engine::ShadowQuality::HardOnly;
    QualitySettings::shadowmaskMode = engine::ShadowmaskMode::DistanceShadowmask;
    QualitySettings::shadowProjection = engine::ShadowProjection::CloseFit;
    QualitySettings::shadowDistance = 50.0f;
    QualitySettings::shadowNearPlaneOffset = 3.0f;
    QualitySettings::shadowCascades = 0;
    QualitySettings::skinWeights = engine::SkinWeights::FourBones;
    QualitySettings::lodBias = 2.0f;
    QualitySettings::maximumLODLevel = 0;
    QualitySettings::particleRaycastBudget = 4096;
    QualitySettings::asyncUploadTimeSlice = 2;
    QualitySettings::asyncUploadBufferSize = 16;
    QualitySettings::asyncUploadPersistentBuffer = true;
    // Only antiAliasing and shadowResolution differ between the profiles; the values assigned
    // above are the same for both.
    const bool high = profile == Quality::High;
    // A high-end phone multisamples its 3D view (2 samples) and resolves it into the window; a small GPU, for
    // which multisampling costs more than the rest of the frame, draws the view straight into the window at
    // full size, in one pass with the UI.
    QualitySettings::antiAliasing = high ? 2 : 0;
    QualitySettings::renderScale = 1.0f;
    QualitySettings::edgeSmoothing = false;
    QualitySettings::shadowResolution = high ? engine::ShadowResolution::High : engine::ShadowResolution::Low;
}

}  // namespace StandardAssets
