#pragma once
// SA: the session facade. Game code starts and ends levels, raises the level counter, reloads the scene
// behind the fade, plays haptic pulses and reaches the stage progress HUD through it. SA::Hide holds what
// ordinary game code does not call: save and load, the consent dialog, the first-start check, the haptic
// probe. The facade keeps no state of its own beyond SA::Hide::isGame; everything else lives in Values.
#include <string>

#include "platform/core/Action.h"
#include "platform/math/Color.h"

namespace StandardAssets {

/// The kinds of haptic pulse the game plays.
enum class HapticKind { LightImpact, MediumImpact };

// The class-level state of SA.
struct FacadeState {
    /// SA::Hide::isGame.
    bool isGame = false;
};

class SA {
public:
    SA() = delete;

    enum class EventType { LevelFinish = 0, FirstTimeStart = 1 };

    // The facade's own state: every default written once, in FacadeState; a reset assigns a fresh one.
    static inline FacadeState state;

    class Hide {
    public:
        Hide() = delete;

        /// True from GameScript::StartGame until SA::End.
        static inline bool& isGame = state.isGame;

        // Save file.
        static void Save();
        static void Load();

        static void CheckFirstStart();
        /// Boot probe: on Android one plain vibration, haptics marked available and one light pulse.
        static void IsHapticAvailable();
        static bool CheckPrivacyPolicy();
        static void LocalNotification() {}
        static void ShowStoreReview() {}

        // Consent dialog: shown until the positive button is pressed.
        static void ShowPrivacyPolicy();
        static void AcceptPrivacyPolicy();  // the dialog's positive button
        static void OnDis();                // the dialog was dismissed
        static void OpenPrivacyPolicy();
    };

    struct Hooks;

    static void StartGame();
    static void End(bool levelWin, float delay);
    static void AddLevel();
    static bool IsGame();
    static bool IsGame(bool ready);
    static int GetLevel();
    static std::string GetLevelText();
    /// The level caption for `levelNumber` as shown to the player ("LEVEL 3").
    static std::string LevelTextFor(int levelNumber);
    static void SetFill(float fill);
    static void Stages(int stagesCount);
    static void ActivateNextStage();
    /// Fades the screen to opaque, then runs `action`, or, without one, sends the next-scene event and loads
    /// `scene` (-1: the active scene).
    static void LoadScene(int scene, engine::Action action = {});
    static void PlayHaptic(HapticKind kind);
    /// Camera size factor: above 1 on screens more than 5/3 as tall as wide, else 1.
    static float CameraScale();
    static engine::Color GetColor(engine::Color color, float alpha);
    /// Hue in degrees; saturation, value and alpha in percent.
    static engine::Color GetColor(float h, float s, float v, float alpha);
    static void SendEvents(EventType eventType, int level);
    static bool isPlayMode() { return true; }
};

}  // namespace StandardAssets
