// Level 0 of the lab played end to end by touches, as a finger would: the swipe hint, a tap on the centred
// container, aiming, the injection, the start button becoming ready and being pressed.
#include "tests/lab/LabFixture.h"

#include <vector>

#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "race/LevelValues.h"

namespace GenoSprint::testing {
namespace {

class Level0 : public LabTest {
protected:
    void SetUp() override {
        Build(LoadShippedLabContent(), 0);
        Watch(1);
    }
    // Runs frames and notes every hint step shown.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const auto step = lab.tutorial->currentTutorial;
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
    }
    bool WatchUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) Watch(1);
        return done();
    }
    void WatchSeconds(float s) { Watch(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 p = lab.labCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void TapAt(engine::Vector2 p) {
        hand.Press(p);
        Watch(1);
        hand.Release(p);
        Watch(1);
    }
    void DragBy(engine::Vector2 from, float dx) {
        hand.Press(from);
        Watch(1);
        for (int i = 1; i <= 20; ++i) {
            hand.Move({from.x + dx * static_cast<float>(i) / 20.0f, from.y});
            Watch(1);
        }
        Watch(10);
    }
    void Lift() {
        const engine::Vector3 p = engine::Input::mousePosition();
        hand.Release({p.x, p.y});
        Watch(1);
    }

    std::vector<TutorialScript::Tutorial> steps;
};

TEST_F(Level0, PlayedByTouches) {
    using T = TutorialScript::Tutorial;
    ASSERT_EQ(lab.tutorial->currentTutorial, T::SwipeR);
    ContainerScript& first = Container(0);
    ASSERT_EQ(lab.carousel->currentIndex, 0);
    ASSERT_TRUE(first.unlocked);

    const engine::Vector2 tp = ScreenOf(first.transform().position() + engine::Vector3::up() * 0.3f);
    TapAt(tp);
    EXPECT_TRUE(first.used);
    ASSERT_TRUE(WatchUntil([] { return SyringScript::scr->haveDNA; })) << "the GetDNA clip never ended";
    EXPECT_EQ(lab.tutorial->currentTutorial, T::Drag);

    // Aim off the body onto the backdrop and release: nothing; back onto the body and release: injection.
    WatchSeconds(1.1f);
    const engine::Vector2 start{360.0f, 900.0f};
    DragBy(start, 1000.0f);
    EXPECT_FALSE(lab.aim->onBody);
    Lift();
    EXPECT_TRUE(lab.aim->enabled());
    DragBy(start, -1000.0f);
    EXPECT_TRUE(lab.aim->onBody);
    Lift();
    EXPECT_FALSE(lab.aim->enabled());

    ASSERT_TRUE(WatchUntil([] { return !SyringScript::scr->haveDNA; })) << "the SetDNA clip never ended";
    EXPECT_TRUE(lab.player->HaveDNA(first.dna));
    StatList expected = StatScript::Uniform(20);
    expected[0].value = 30;
    for (const Stats& bonus : first.currentSet.stats)
        for (Stats& s : expected)
            if (s.type == bonus.type) s.value += bonus.value;
    EXPECT_EQ(StatScript::scr->myStats, expected);

    WatchSeconds(0.7f);
    ASSERT_TRUE(lab.startButton->col->enabled());
    const engine::Vector2 button = ScreenOf(lab.startButton->transform().position());
    TapAt(button);
    EXPECT_TRUE(lab.startButton->pressed);
    EXPECT_FALSE(lab.startButton->col->enabled());
    EXPECT_EQ(lab.levelValues->setValuesCalls(), 1);
    TapAt(button);  // a second press finds no collider
    EXPECT_EQ(lab.levelValues->setValuesCalls(), 1);

    const std::vector<T> hints{T::SwipeR, T::None, T::Drag, T::None, T::TapContainer, T::None};
    EXPECT_EQ(steps, hints);
}

}  // namespace
}  // namespace GenoSprint::testing
