#pragma once
// The per-slot DNA pool from which the rival dinosaurs are equipped.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class ValuesScript : public engine::Behaviour {
public:
    struct DNAClass {
        std::int32_t level = 0;  // carried with the entry; nothing reads it
        DNA dna = DNA::None;
    };
    struct Body {
        BodyType bodyType = BodyType::Head;
        std::vector<DNAClass> dnas;
    };

    static inline engine::SceneSingleton<ValuesScript> scr;

    std::vector<Body> bodys;

    /// The first pool entry of the slot; null when there is none.
    const Body* GetBody(BodyType bodyType) const;
    /// Whether at least one DNA of the pool is owned by the player.
    static bool GetBodyAvariable(const Body& body);
    static const DNAClass& GetDNA(const Body& b, int index) {
        return b.dnas.at(static_cast<std::size_t>(index));
    }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
