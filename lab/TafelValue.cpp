/*
 * Animates one stat bar: SetNextValues fixes the target values, the direction and the colour, and
 * Update then eases the segments' fills towards those targets every frame.
 */
#include "lab/TafelValue.h"

#include "lab/LabRender.h"
#include "lab/StatScript.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"

namespace GenoSprint {

void TafelValue::SetCurrentValue() {
    if (StatScript::scr) currentValue = StatScript::GetValue(type, StatScript::scr->myStats);
}

void TafelValue::SetNextValues(std::int32_t add) {
    SetCurrentValue();
    nextValue = add;
    plus = add >= currentValue;
    engine::Image* current = imgCurrent.get();
    if (!current) return;
    if (plus) {
        LabRender::SetColor(current, engine::Color::white());
        return;
    }
    LabRender::SetColor(current, engine::Color::red());
    // The loss segment starts at the bar's present fill, so the shrinking in Update begins from
    // what the player sees.
    LabRender::SetFill(imgMinus.get(), LabRender::Fill(current));
}

void TafelValue::Start() {
    SetCurrentValue();
    LabRender::SetText(txt.get(), std::string(ToString(type)));
}

void TafelValue::Update() {
    const float f = engine::Time::deltaTime() * 8.0f;
    // Values count out of 100: with value 50, a fill of 0.2 and a frame of 0.02 s, f is 0.16 and
    // the fill becomes 0.248.
    auto toward = [f](engine::Image* img, std::int32_t value) {
        if (img)
            LabRender::SetFill(
                img, engine::Mathf::Lerp(LabRender::Fill(img),
                                         engine::Mathf::Clamp01(static_cast<float>(value) / 100.0f), f));
    };
    if (plus) {
        toward(imgPlus.get(), nextValue);
    } else {
        toward(imgPlus.get(), currentValue);
        toward(imgMinus.get(), nextValue);
    }
    toward(imgCurrent.get(), currentValue);
}

}  // namespace GenoSprint
