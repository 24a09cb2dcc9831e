#pragma once
// The lab's carousel of DNA containers: the common and the epic list, each with its own parent, snaps, scroll
// target and centred container; one list is in force at a time.
#include <vector>

#include "lab/ContainerScript.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace GenoSprint {

class ContainerHolder : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<ContainerHolder> scr;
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
    /// The skin page in force is open. A locked page sinks and closes the containers of both lists, so that
    /// no DNA can be taken there whichever list is shown.
    bool pageOpen = true;

    void SetCurrentContainers(bool epic);
    void CheckSnap();
    void SetSnap(int i);
    void SetActive(bool on);
    /// Applies the lock of the skin page in force to both lists.
    void SetPageOpen(bool open);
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
    /// The list in force stands (and takes taps) on an open page; the other list, and both on a locked page,
    /// are sunk and closed.
    void ApplyLock();
    static void InitList(std::vector<ContainerScript*>& list, std::vector<float>& snapList);
};

}  // namespace GenoSprint
