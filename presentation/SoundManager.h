#pragma once
// SoundManager: the game's short sound effects. One audio source per sound type so different effects overlap;
// one type cannot retrigger within kCooldown seconds; nothing plays while the player has sound switched off.
// Reached through the static PlaySound; the scene holds one manager (scr).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/runtime/Sequence.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace GenoSprint {

class SoundManager : public engine::Behaviour {
public:
    enum class SoundType : std::int32_t {
        BodyPart = 0,
        BreakWall = 1,
        GetDNA = 2,
        HitWall = 3,
        OpenContainer = 4,
        ObstacleHit = 5,
        SetDNA = 6,
        Win = 7,
        Water = 8,
        // The cues the game plays beyond the effects above.
        UiPress = 9,
        UiRelease = 10,
        ToggleOn = 11,
        ToggleOff = 12,
        PanelPop = 13,
        CountdownBeep = 14,
        CountdownGo = 15,
        Stun = 16,
        CrownTaken = 17,
        Climb = 18,
        BeamWobble = 19,
        FinishFirst = 20,
        FinishOther = 21,
        Coin = 22,
        Unlock = 23,
        PodiumRise = 24,
    };
    static constexpr int kSoundTypeCount = 25;
    static constexpr float kCooldown = 0.08f;

    struct Sounds {
        std::string soundName;
        SoundType sound = SoundType::BodyPart;
        std::vector<std::shared_ptr<const engine::AudioClip>> audioClip;
    };
    /// What the game asked for, played or not; the newest kept. Tests and the host read it.
    struct Request {
        SoundType sound;
        float volume;
        float pitch;
        float delay;
    };

    /// A weak handle: an engine torn down without destroying its objects leaves no dangling manager.
    static inline engine::Ref<SoundManager> scr;

    std::vector<Sounds> sounds;  // scene data: one entry per type, by type value
    std::vector<engine::Ref<engine::AudioSource>> audioSource;
    int soundCounts = 0;
    std::vector<float> t;
    std::vector<bool> canPlay;

    static void PlaySound(SoundType sound, float volume, float pitch, float delay);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<std::shared_ptr<const engine::AudioClip>>* GetClip(SoundType type) const;

    static const std::vector<Request>& requests() { return requests_; }
    static void ClearRequests() { requests_.clear(); }

private:
    void Accept(SoundType sound, float volume, float pitch, float delay);
    void Play(SoundType sound, float volume, float pitch);
    engine::Task PlayLater(SoundType sound, float volume, float pitch, float delay);

    static constexpr std::size_t kKept = 64;
    static inline std::vector<Request> requests_;
};

/// The scene's sound manager with the shipped clips, sounds/<SoundType>.wav; a missing clip is logged and
/// its type stays silent.
SoundManager& AddSoundManager();

const char* ToString(SoundManager::SoundType type);

/// Answers the session core's and the design kit's sound requests (StandardAssets::UiSounds) with the
/// scene's sound manager.
void ConnectUiSounds();

}  // namespace GenoSprint
