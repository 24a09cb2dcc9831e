/*
 * Finds a slot's pool entry by linear search and asks EndItemState, by each DNA's text form,
 * whether one is owned; an entry without DNA counts as not owned.
 */
#include "lab/ValuesScript.h"

#include "core/save/EndItemState.h"

namespace GenoSprint {

const ValuesScript::Body* ValuesScript::GetBody(BodyType bodyType) const {
    for (const Body& b : bodys)
        if (b.bodyType == bodyType) return &b;
    return nullptr;
}

bool ValuesScript::GetBodyAvariable(const Body& body) {
    for (const DNAClass& d : body.dnas)
        if (EndItemState::HaveItem(ToString(d.dna))) return true;
    return false;
}

void ValuesScript::Awake() {
    scr = this;
}

void ValuesScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

}  // namespace GenoSprint
