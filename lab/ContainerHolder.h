#pragma once
// The lab's carousel of DNA containers: the common and the epic list, each with its own parent, snaps, scroll
// target and centred container; one list is in force at a time.
#include <vector>

#include "lab/ContainerScript.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace GenoSprint {

class ContainerHolder : public engine::Behaviour {
public:
    static inline ContainerHolder* scr = nullptr;
    static constexpr float kForwardRange = 0.175f;

    bool moved = false;
    engine::Ref<engine::Animator> animFade;
    engine::Ref<engine::GameObject> buttonCommon;
    engine::Ref<engine::GameObject> buttonEpic;
    engine::Ref<engine::Transform> trUnlockButton;
    bool epicMode = false;
    float dist = 1.0f;
    float max = 0.0f;
    float maxCommon = 0.0f;
    float maxEpic = 0.0f;
    std::vector<ContainerScript*> containers;
    std::vector<ContainerScript*> containersCommon;
    std::vector<ContainerScript*> containersEpic;
    std::vector<float> snaps;
    std::vector<float> snapsCommon;
    std::vector<float> snapsEpic;
    engine::Transform* trContainers = nullptr;
    engine::Ref<engine::Transform> trContainersCommon;
    engine::Ref<engine::Transform> trContainersEpic;
    engine::Vector3 v;
    engine::Vector3 vCommon;
    engine::Vector3 vEpic;
    std::int32_t currentIndex = 0;
    std::int32_t indexCommon = 0;
    std::int32_t indexEpic = 0;
    engine::Ref<engine::Camera> cam;

    void SetCurrentContainers(bool epic);
    void CheckSnap();
    void SetSnap(int i);
    void SetActive(bool on);
    void ShowUnlockButton(bool show);
    /// Scrolls the row by a horizontal drag delta, within [max, 0].
    void ScrollBy(float amount);
    ContainerScript* Current() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Click();
    void UpdateIndex(int i, float d);
    static void InitList(std::vector<ContainerScript*>& list, std::vector<float>& snapList);
};

}  // namespace GenoSprint
