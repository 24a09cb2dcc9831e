#pragma once
// Render quality values the boot step sets, recorded for the back end (and for tests to read back).
// Frame rate, fixed time step and multi-touch live with Application, Time and Input.
#include <string>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class ShadowProjection { CloseFit, StableFit };
enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

struct QualityValues {
    int level = 1;
    std::string levelName = "High";  // the quality profile in force
    int vSyncCount = 1;              // 0: off; n: wait for every n-th vertical blank
    int antiAliasing = 0;            // multisample count: 0, 2, 4 or 8
    float renderScale = 1.0f;        // the 3D view's resolution per screen pixel; the UI stays at full
    // A single-sampled 3D view at full resolution: smoothed on its way into the window by a full-screen
    // pass, or (off) drawn straight into the window with the UI, the cheapest frame there is.
    bool edgeSmoothing = false;
    int pixelLightCount = 4;
    int masterTextureLimit = 0;  // 0 full resolution, 1 half, ...
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    bool softParticles = false;
    bool realtimeReflectionProbes = true;
    bool billboardsFaceCameraPosition = true;
    float resolutionScalingFixedDPIFactor = 1.0f;
    bool streamingMipmapsActive = false;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowmaskMode shadowmaskMode = ShadowmaskMode::DistanceShadowmask;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    float shadowDistance = 40.0f;
    float shadowNearPlaneOffset = 3.0f;
    int shadowCascades = 2;
    SkinWeights skinWeights = SkinWeights::FourBones;
    float lodBias = 1.0f;
    int maximumLODLevel = 0;
    int particleRaycastBudget = 256;
    int asyncUploadTimeSlice = 2;    // milliseconds
    int asyncUploadBufferSize = 16;  // megabytes
    bool asyncUploadPersistentBuffer = true;
};

// QualitySettings::vSyncCount = 0; reads and writes the one recorded set of values.
struct QualitySettings {
    static inline QualityValues current;

    static inline int& level = current.level;
    static inline std::string& levelName = current.levelName;
    static inline int& vSyncCount = current.vSyncCount;
    static inline int& antiAliasing = current.antiAliasing;
    static inline float& renderScale = current.renderScale;
    static inline bool& edgeSmoothing = current.edgeSmoothing;
    static inline int& pixelLightCount = current.pixelLightCount;
    static inline int& masterTextureLimit = current.masterTextureLimit;
    static inline AnisotropicFiltering& anisotropicFiltering = current.anisotropicFiltering;
    static inline bool& softParticles = current.softParticles;
    static inline bool& realtimeReflectionProbes = current.realtimeReflectionProbes;
    static inline bool& billboardsFaceCameraPosition = current.billboardsFaceCameraPosition;
    static inline float& resolutionScalingFixedDPIFactor = current.resolutionScalingFixedDPIFactor;
    static inline bool& streamingMipmapsActive = current.streamingMipmapsActive;
    static inline ShadowQuality& shadows = current.shadows;
    static inline ShadowResolution& shadowResolution = current.shadowResolution;
    static inline ShadowmaskMode& shadowmaskMode = current.shadowmaskMode;
    static inline ShadowProjection& shadowProjection = current.shadowProjection;
    static inline float& shadowDistance = current.shadowDistance;
    static inline float& shadowNearPlaneOffset = current.shadowNearPlaneOffset;
    static inline int& shadowCascades = current.shadowCascades;
    static inline SkinWeights& skinWeights = current.skinWeights;
    static inline float& lodBias = current.lodBias;
    static inline int& maximumLODLevel = current.maximumLODLevel;
    static inline int& particleRaycastBudget = current.particleRaycastBudget;
    static inline int& asyncUploadTimeSlice = current.asyncUploadTimeSlice;
    static inline int& asyncUploadBufferSize = current.asyncUploadBufferSize;
    static inline bool& asyncUploadPersistentBuffer = current.asyncUploadPersistentBuffer;

    // Selects a profile by index and name (the values stay as set; the boot step writes them after).
    static void SetQualityLevel(int index, std::string name) {
        level = index;
        levelName = std::move(name);
    }
    static void Reset() { current = QualityValues{}; }
};

}  // namespace engine
