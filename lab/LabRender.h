#pragma once
// Null-safe shorthands for the lab's look: labels, fills, materials, particles, overlay alpha. Scene data may
// leave any of these references empty; an empty one is skipped.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace GenoSprint::LabRender {

inline void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}
inline void SetText(engine::Text* t, std::string text) {
    if (t) t->SetText(std::move(text));
}
inline void SetMaterials(engine::Renderer* r, std::vector<std::shared_ptr<engine::Material>> m) {
    if (r) r->SetSharedMaterials(std::move(m));
}
inline void Stop(engine::ParticleSystem* ps) {
    if (ps) ps->Stop();
}
inline void SetColor(engine::Image* img, engine::Color c) {
    if (img) img->color = c;
}
inline float Fill(const engine::Image* img) {
    return img ? img->fillAmount() : 0.0f;
}
inline void SetFill(engine::Image* img, float f) {
    if (img) img->SetFillAmount(f);
}
inline float Alpha(const engine::CanvasGroup* g) {
    return g ? g->alpha() : 0.0f;
}
inline void SetAlpha(engine::CanvasGroup* g, float a) {
    if (g) g->SetAlpha(a);
}

}  // namespace GenoSprint::LabRender
