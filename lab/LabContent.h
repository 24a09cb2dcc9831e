#pragma once
// The lab's designer-editable content: every DNA kind with its body slot, presentation angle, stat bonuses,
// liquid colour and icon; the common and epic container lists; the rival pool per slot; the skin pages.
// Loading checks every entry, logs one line naming the file and the entry for each bad one, and keeps the
// rest.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/DNA.h"
#include "lab/DinoColorType.h"
#include "lab/ValuesScript.h"
#include "platform/math/Color.h"

namespace GenoSprint {

struct DnaKind {
    DNA dna = DNA::None;
    BodyType bodyType = BodyType::Head;
    std::int32_t rotate = 310;  // yaw the turntable presents the part at
    StatList stats;             // bonuses
    engine::Color liquid = engine::Color::white();
    std::string icon;
    bool bodyScale = false;  // the body reshapes when the part grows (slower reveal)
    bool transition = true;  // shown through a bool parameter rather than a played state
};

struct ContainerEntry {
    DNA dna = DNA::None;
    std::int32_t levelUnlock = 0;  // 0-based level index from which everyone may use it
};

struct SkinPage {
    std::int32_t levelUnlock = 0;  // 1-based level number from which the page is open; 0: always open
    DinoColorType skin = DinoColorType::Green;
    engine::Color color = engine::Color::white();
    std::vector<StatType> board;  // the stat board's bars, top to bottom
};

struct LabContent {
    // More pages than this are not read: each is a page of the lab's scroller with its own board and skin.
    static constexpr std::size_t kMostPages = 16;

    StatList startStats;
    StatList rivalStartStats;
    std::vector<DnaKind> dnas;
    std::vector<ContainerEntry> common;
    std::vector<ContainerEntry> epic;
    std::vector<ValuesScript::Body> rivals;
    std::vector<SkinPage> pages;

    const DnaKind* Find(DNA d) const;
};

/// The files of the lab set, relative to the resource folder.
namespace LabContentFiles {
inline constexpr std::string_view kDna = "lab/dna";
inline constexpr std::string_view kContainers = "lab/containers";
inline constexpr std::string_view kRivals = "lab/rivals";
inline constexpr std::string_view kSkins = "lab/skins";
}  // namespace LabContentFiles

/// Parsers of the four files. Each returns false when the file as a whole is unusable (not JSON, wrong
/// shape); bad entries are skipped with a log line naming the file and the entry. The DNA file must be read
/// first: the other files are checked against its kinds.
bool ParseLabDna(std::string_view text, std::string_view file, LabContent& out);
bool ParseLabContainers(std::string_view text, std::string_view file, LabContent& out);
bool ParseLabRivals(std::string_view text, std::string_view file, LabContent& out);
bool ParseLabSkins(std::string_view text, std::string_view file, LabContent& out);

/// Reads a file's text by its resource path; nothing when there is no such file.
using LabTextReader = std::function<std::optional<std::string>(std::string_view path)>;

/// Loads the lab set through the reader. Whatever is missing or broken is logged; the result is always
/// usable: full start stat lists and at least one skin page.
LabContent LoadLabContent(const LabTextReader& read);

}  // namespace GenoSprint
