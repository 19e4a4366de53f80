// Level text output.
#include "levelgen/LevelWriter.h"

#include <string_view>

#include "linerules/NodeType.h"

namespace ryn::levelgen {

namespace {

void Token(std::string& out, std::string_view token) {
    out += token;
    out += ' ';
}

void Token(std::string& out, std::int32_t value) { Token(out, std::to_string(value)); }

// WriteLevelText and FamilyOfText share these two pieces, so what one writes the other finds.
// Changing them would leave level files already written without a recognised family.
constexpr std::string_view kFamilyOpen = "<level><!-- layout: ";
constexpr std::string_view kFamilyClose = " -->";

}  // namespace

std::string WriteLevelText(const LevelModel& level, std::optional<LayoutFamily> family) {
    std::string out = "<level>";
    if (family) {
        // The opening piece contains the level tag itself, so it replaces the text so far instead
        // of being added to it.
        out = kFamilyOpen;
        out += FamilyName(*family);
        out += kFamilyClose;
    }
    out += "<solution>";
    for (std::int32_t entry : level.Solution) Token(out, entry);
    out += "</solution><graph>";
    Token(out, level.numNode);
    Token(out, level.numEdge);
    for (const Node& node : level.nodeList) {
        Token(out, NodeTypeName(node.type));
        Token(out, node.x);
        Token(out, node.y);
    }
    // The full table goes out row by row, diagonal included: 3 nodes give 9 numbers.
    for (int r = 0; r < level.numNode; ++r) {
        for (int c = 0; c < level.numNode; ++c) Token(out, level.GetEdge(r, c));
    }
    out += "</graph></level>\n";
    return out;
}

std::optional<LayoutFamily> FamilyOfText(std::string_view text) {
    // The comment must stand at the very start of the text, with no space before it.
    if (!text.starts_with(kFamilyOpen)) return std::nullopt;
    text.remove_prefix(kFamilyOpen.size());
    const std::size_t end = text.find(kFamilyClose);
    if (end == std::string_view::npos) return std::nullopt;
    return FamilyNamed(text.substr(0, end));
}

}  // namespace ryn::levelgen
