/*
 * Turns sound requests into one-shot clips, with a separate source and cooldown for each sound
 * type. PlaySound records a request and hands it to the scene's manager; Accept filters it by the
 * sound setting and the cooldown, then Play runs at once or after a coroutine's wait. The lists
 * sounds, audioSource, t and canPlay are parallel and indexed by the type's value, so sounds must
 * be filled in enum order before Start sizes the others. Interface sounds enter the same path
 * through a function pointer.
 */
#include "presentation/SoundManager.h"

#include "core/Values.h"
#include "core/session/UiSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/runtime/Time.h"
#include "presentation/MusicScript.h"

namespace GenoSprint {

namespace {

int Slot(SoundManager::SoundType type) {
    return static_cast<int>(type);
}

}  // namespace

const char* ToString(SoundManager::SoundType type) {
    static constexpr const char* kNames[SoundManager::kSoundTypeCount] = {
        "BodyPart",    "BreakWall",   "GetDNA",     "HitWall",  "OpenContainer",
        "ObstacleHit", "SetDNA",      "Win",        "Water",    "UiPress",
        "UiRelease",   "ToggleOn",    "ToggleOff",  "PanelPop", "CountdownBeep",
        "CountdownGo", "Stun",        "CrownTaken", "Climb",    "BeamWobble",
        "FinishFirst", "FinishOther", "Coin",       "Unlock",   "PodiumRise"};
    const int i = Slot(type);
    return i >= 0 && i < SoundManager::kSoundTypeCount ? kNames[i] : "";
}

void SoundManager::PlaySound(SoundType sound, float volume, float pitch, float delay) {
    // Requests are recorded before any check, so muted ones and those made with no manager in the
    // scene appear too. Dropping the oldest at 64 keeps the list bounded.
    if (requests_.size() >= kKept) requests_.erase(requests_.begin());
    requests_.push_back({sound, volume, pitch, delay});
    if (SoundManager* manager = scr.get()) manager->Accept(sound, volume, pitch, delay);
}

void SoundManager::Start() {
    scr = this;
    soundCounts = static_cast<int>(sounds.size());
    t.assign(sounds.size(), 0.0f);
    // Types begin on cooldown: none can play until Update has gathered kCooldown seconds for it.
    canPlay.assign(sounds.size(), false);
    audioSource.clear();
    for (const Sounds& entry : sounds) {
        engine::GameObject& holder = engine::GameObject::Create(entry.soundName, &transform());
        audioSource.emplace_back(&holder.AddComponent<engine::AudioSource>());
    }
}

void SoundManager::OnDestroy() {
    // Only the manager that scr points to clears it, so an older one destroyed after a newer one
    // has started leaves the newer one reachable.
    if (scr.get() == this) scr = {};
}

void SoundManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < canPlay.size(); ++i) {
        if (canPlay[i]) continue;
        t[i] += dt;
        // With frames of 0.03 s, a type that has just played is ready again on the third Update,
        // when t reaches 0.09.
        if (t[i] < kCooldown) continue;
        canPlay[i] = true;
        t[i] = 0.0f;
    }
}

const std::vector<std::shared_ptr<const engine::AudioClip>>* SoundManager::GetClip(SoundType type) const {
    for (const Sounds& entry : sounds)
        if (entry.sound == type) return &entry.audioClip;
    return nullptr;
}

// Sound and cooldown are checked when the request is made, also for a delayed one.
void SoundManager::Accept(SoundType sound, float volume, float pitch, float delay) {
    if (!StandardAssets::Values::soundOn) return;
    const int slot = Slot(sound);
    // canPlay is empty until Start has run, so the range check also turns away requests that come
    // earlier.
    if (slot < 0 || slot >= static_cast<int>(canPlay.size()) || !canPlay[static_cast<std::size_t>(slot)])
        return;
    if (delay == 0.0f)
        Play(sound, volume, pitch);
    else
        StartCoroutine(PlayLater(sound, volume, pitch, delay));
}

engine::Task SoundManager::PlayLater(SoundType sound, float volume, float pitch, float delay) {
    co_await engine::Seconds{delay};
    Play(sound, volume, pitch);
}

void SoundManager::Play(SoundType sound, float volume, float pitch) {
    const std::size_t slot = static_cast<std::size_t>(Slot(sound));
    const auto* clips = GetClip(sound);
    engine::AudioSource* source = slot < audioSource.size() ? audioSource[slot].get() : nullptr;
    // Without a source nothing plays and the cooldown is left untouched.
    if (source == nullptr) return;
    if (MusicScript* music = MusicScript::scr.get()) music->Apply();
    source->pitch = pitch;
    // Drawing only when there is a choice keeps the game's random sequence independent of the clip table.
    if (clips != nullptr && !clips->empty()) {
        const int pick = clips->size() > 1 ? engine::Random::Range(0, static_cast<int>(clips->size())) : 0;
        source->PlayOneShot((*clips)[static_cast<std::size_t>(pick)], volume);
    }
    // The cooldown starts when the sound plays, not when it is accepted, so a delayed request does
    // not block its type while it waits. A type without clips goes on cooldown as well.
    canPlay[slot] = false;
}

SoundManager& AddSoundManager() {
    engine::GameObject& holder = engine::GameObject::Create("SoundManager");
    auto& manager = holder.AddComponent<SoundManager>();
    AddMusic(holder);
    for (int i = 0; i < SoundManager::kSoundTypeCount; ++i) {
        SoundManager::Sounds entry;
        entry.sound = static_cast<SoundManager::SoundType>(i);
        entry.soundName = ToString(entry.sound);
        std::string error;
        if (auto clip = engine::Resources::LoadAudioClip("sounds/" + entry.soundName, &error))
            entry.audioClip.push_back(std::move(clip));
        else
            engine::Log::Warning("SoundManager: no clip for " + entry.soundName + ": " + error);
        // The entry is added even when its clip failed to load; skipping it would shift later
        // types to the wrong slot.
        manager.sounds.push_back(std::move(entry));
    }
    return manager;
}

}  // namespace GenoSprint

namespace GenoSprint {

namespace {

struct UiCue {
    SoundManager::SoundType type;
    float volume;
};

void PlayUiSound(StandardAssets::UiSound sound) {
    using T = SoundManager::SoundType;
    using S = StandardAssets::UiSound;
    // Indexed by the value of UiSound, so the rows must follow that enum's order. The assertion
    // below checks only the length.
    static constexpr UiCue kCues[] = {
        {T::UiPress, 0.45f}, {T::UiRelease, 0.45f},    {T::ToggleOn, 0.6f},    {T::ToggleOff, 0.6f},
        {T::PanelPop, 0.5f}, {T::CountdownBeep, 0.6f}, {T::CountdownGo, 0.8f},
    };
    static_assert(std::size(kCues) == static_cast<std::size_t>(S::CountdownGo) + 1);
    const auto i = static_cast<std::size_t>(sound);
    // A value beyond the table is ignored; a negative one becomes a huge unsigned index and fails
    // the same test.
    if (i < std::size(kCues)) SoundManager::PlaySound(kCues[i].type, kCues[i].volume, 1.0f, 0.0f);
}

}  // namespace

void ConnectUiSounds() {
    StandardAssets::UiSounds::play = &PlayUiSound;
}

}  // namespace GenoSprint
