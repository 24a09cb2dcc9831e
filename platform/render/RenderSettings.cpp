/*
 * Puts the shared scene look back by plain assignment; the numbers repeat the header's
 * initialisers, so a default has to be changed in both places.
 */
#include "platform/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
    ambientMode = AmbientMode::Skybox;
    ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.0f};
    ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.0f};
    ambientIntensity = 1.0f;
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    // Without a material the sky is the gradient of the two colours below.
    skybox.reset();
    skyTopColor = {0.40f, 0.62f, 0.90f, 1.0f};
    skyBottomColor = {0.85f, 0.92f, 1.00f, 1.0f};
}

}  // namespace engine
