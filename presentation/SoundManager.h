#pragma once
// The game's short sound effects, by type. This is the request entry point; the clips and audio sources of the
// scene's sound manager are not connected yet, so requests are recorded (the newest kept) and not played.
#include <cstdint>
#include <vector>

namespace GenoSprint {

class SoundManager {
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
    };
    struct Request {
        SoundType sound;
        float volume;
        float pitch;
        float delay;
    };

    static void PlaySound(SoundType sound, float volume, float pitch, float delay);

    static const std::vector<Request>& requests() { return requests_; }
    static void ClearRequests() { requests_.clear(); }

private:
    static constexpr std::size_t kKept = 64;
    static inline std::vector<Request> requests_;
};

}  // namespace GenoSprint
