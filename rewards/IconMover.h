#pragma once
// IconMover: the coin flight of the end panel. A reward bursts a handful of coin icons out around the reward
// button, then they fly to the coin counter in half a second. The icons come from a fixed pool whose slots
// are reused in turn; each carries its share of the reward.
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace engine {
class Camera;
}

namespace GenoSprint {

class MultiRV;

class IconMover : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> trEndPoint;       // where the icons fly to (scene data)
    std::int32_t count = 0;                          // pool size
    std::vector<engine::Ref<engine::Transform>> tr;  // the icon pool (scene data)
    std::vector<bool> akiv;                          // per icon: bursting out
    std::vector<bool> akiv2;                         // per icon: flying to the end point
    std::vector<float> f;                            // per icon: flight progress 0..1
    std::vector<engine::Vector3> a;                  // per icon: burst point
    std::vector<engine::Vector3> b;                  // per icon: end point when launched (kept, unread)
    std::vector<engine::Vector3> c;                  // per icon: end point
    std::vector<std::int32_t> value;                 // per icon: its share of the reward
    std::int32_t index = 0;                          // the next pool slot

    /// How far around the start the burst points lie, in canvas units.
    static constexpr float kBurstRadius = 150.0f;

    void Start() override;
    void Update() override;

    /// Launches min(c, v) icons from `start` (world position) carrying `v` coins in total.
    void StartMover(engine::Vector3 start, std::int32_t c, std::int32_t v);

    /// The share of icon i of n carrying v in total: the first n - v mod n carry v / n, the others one more.
    static std::int32_t Share(std::int32_t i, std::int32_t n, std::int32_t v);

private:
    /// The per-icon arrays, one entry per pool icon.
    void TakePool();
    void Burst(std::size_t i, float dt);
    void Fly(std::size_t i, float dt);
};

/// Gives the reward offer its coin flight: an IconMover with its pool of coins beside the offer on its win
/// panel, flying to `endPoint` (the coin counter; without one the icons fly back to the pool's centre).
IconMover& AddCoinFlight(MultiRV& offer, engine::Transform* endPoint = nullptr);

}  // namespace GenoSprint
