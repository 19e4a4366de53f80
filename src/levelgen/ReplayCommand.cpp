// Step replay and its JSON report.
#include "levelgen/ReplayCommand.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "linerules/NodeType.h"
#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

namespace {

// The whole text must be one decimal number. from_chars stops at the first character it cannot
// use, so "12a" leaves ptr short of end, and a number too large for 32 bits sets ec. A leading
// plus sign or space is refused too.
std::optional<std::int32_t> NodeNumber(const std::string& step) {
    std::int32_t value = 0;
    const char* end = step.data() + step.size();
    const auto [ptr, ec] = std::from_chars(step.data(), end, value);
    if (step.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Plays one step; true when it cleared the level.
bool Play(StrokeRules& rules, std::int32_t node) {
    if (!rules.HasStroke()) {
        rules.StartStroke(node);
        return false;
    }
    // Tested before the step, because a node given while a warp is awaited names the warp's target
    // and is not a move.
    if (rules.State().m_bmakewarp) {
        rules.MakeSilverWarp(node);
        return false;
    }
    return rules.CheckAndAdjust(node).cleared;
}

// The ordered type writes keys in the order they are set here, so equal states give equal text.
// Rows, columns and types all follow node order.
nlohmann::ordered_json Report(const StrokeRules& rules, bool cleared) {
    const StrokeState& s = rules.State();
    const int n = rules.Level().numNode;
    nlohmann::ordered_json live = nlohmann::ordered_json::array();
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    for (int r = 0; r < n; ++r) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (int c = 0; c < n; ++c) row.push_back(rules.LiveCell(r, c));
        live.push_back(std::move(row));
        types.push_back(std::string(NodeTypeName(rules.NodeTypeOf(r))));
    }
    nlohmann::ordered_json out;
    out["live"] = std::move(live);
    out["m_icurrent"] = s.m_icurrent;
    out["m_ididNumEdge"] = s.m_ididNumEdge;
    out["m_ididNumSolve"] = s.m_ididNumSolve;
    out["m_bmakewarp"] = s.m_bmakewarp;
    out["m_ididNumWarpmade"] = s.m_ididNumWarpmade;
    out["warpmakerdest"] = s.warpmakerdest;
    out["purple0undonum"] = s.purple0undonum;
    out["m_vsolve"] = s.m_vsolve;
    out["types"] = std::move(types);
    out["cleared"] = cleared;
    return out;
}

}  // namespace

ReplayOutput ReplaySteps(const LevelModel& level, const std::vector<std::string>& steps) {
    StrokeRules rules(level);
    bool cleared = false;
    for (const std::string& step : steps) {
        const std::optional<std::int32_t> node = NodeNumber(step);
        if (!node && step != "u" && step != "r")
            return {false, {}, "step \"" + step + "\" is not a node number, u or r"};
        // Skips instead of leaving the loop, so a malformed step after the clear still fails the
        // whole replay.
        if (cleared) continue;
        if (step == "u") {
            rules.Undo();
        } else if (step == "r") {
            rules.Reset();
        } else {
            // node holds a value here, since the check above lets through only numbers, u and r.
            cleared = Play(rules, *node);
        }
    }
    return {true, Report(rules, cleared).dump(), {}};
}

}  // namespace ryn::levelgen
