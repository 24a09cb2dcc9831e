/*
 * Rewrites the label each time its object is enabled; an object without a Text component is left
 * alone.
 */
#include "core/screens/VersionsText.h"

#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

void VersionsText::OnEnable() {
    if (auto* text = gameObject().GetComponent<engine::Text>())
        text->SetText("VERSION " + engine::Application::version());
}

}  // namespace StandardAssets
