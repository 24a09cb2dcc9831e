// Any text as one of the lab's content files. The first byte picks the file; the DNA kinds the other files
// are checked against come from the shipped DNA file. Whatever is read must leave a usable lab: bad entries
// are skipped, and every number kept is within the range the game uses.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "lab/LabContent.h"

namespace {

using GenoSprint::LabContent;

void CheckRanges(const LabContent& content) {
    for (const auto& kind : content.dnas)
        for (const auto& bonus : kind.stats)
            if (bonus.value < -1000 || bonus.value > 1000) std::abort();
    for (const auto* list : {&content.common, &content.epic})
        for (const auto& entry : *list)
            if (entry.levelUnlock < 0 || entry.levelUnlock > 9999) std::abort();
    if (content.pages.size() > LabContent::kMostPages) std::abort();
    for (const auto& page : content.pages) {
        if (page.levelUnlock < 0 || page.levelUnlock > 9999) std::abort();
        if (page.board.size() > static_cast<std::size_t>(GenoSprint::kStatTypeCount)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const LabContent shipped = [] {
        LabContent c;
        GenoSprint::ParseLabDna(fuzzing::SourceFile("resources/lab/dna.json"), "lab/dna", c);
        return c;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    LabContent content = shipped;
    switch (data[0] % 4) {
        case 0:
            GenoSprint::ParseLabDna(text, "lab/dna", content);
            break;
        case 1:
            GenoSprint::ParseLabContainers(text, "lab/containers", content);
            break;
        case 2:
            GenoSprint::ParseLabRivals(text, "lab/rivals", content);
            break;
        default:
            GenoSprint::ParseLabSkins(text, "lab/skins", content);
            break;
    }
    CheckRanges(content);
    return 0;
}
