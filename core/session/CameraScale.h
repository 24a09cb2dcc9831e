#pragma once
// The camera size factor of SA::CameraScale, split from the camera lookup so the rule can be checked alone.
namespace StandardAssets {

/// (720 / width) x height / 1280 when the aspect rounded down to one decimal is at most 0.5 (screens more
/// than 5/3 as tall as wide), else 1.
float CameraScaleFor(float aspect, int screenWidth, int screenHeight);

/// The main camera's aspect (width / height); the screen's when the scene has no main camera.
float MainCameraAspect();

}  // namespace StandardAssets
