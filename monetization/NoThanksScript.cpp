#include "monetization/NoThanksScript.h"

#include "platform/object/GameObject.h"

namespace GenoSprint {

// Counted from the latest activation: a reveal still pending from an earlier one is dropped.
void NoThanksScript::OnEnable() {
    if (text) text->SetActive(false);
    CancelInvoke<&NoThanksScript::Show>();
    Invoke<&NoThanksScript::Show>(time);
}

void NoThanksScript::Show() {
    if (text) text->SetActive(true);
}

}  // namespace GenoSprint
