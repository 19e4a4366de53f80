// Verdicts, problems and refusals to string-table keys.
#include "editor/EditorTexts.h"

#include <cmath>

namespace ryn::EditorTexts {

using leveledit::ProblemKind;
using leveledit::VerdictKind;

Line OfVerdict(const leveledit::Verdict& verdict) {
    // Clearable alone leaves the switch, since its text also depends on the count and the grading.
    // Without a default, a compiler that checks enum switches can point out a kind not handled.
    switch (verdict.kind) {
        case VerdictKind::NoLines: return {"EditorVerdictNoLines"};
        case VerdictKind::Uncleared: return {"EditorVerdictNone"};
        case VerdictKind::Undecided: return {"EditorVerdictUndecided"};
        case VerdictKind::Clearable: break;
    }
    const std::string ways = std::to_string(verdict.ways);
    // Until the grading is done only the count is given: 12 ways with atLeast set becomes
    // "EditorVerdictAtLeastGrading" with the argument "12".
    if (!verdict.graded) return {verdict.atLeast ? "EditorVerdictAtLeastGrading" : "EditorVerdictWaysGrading", {ways}};
    // Rounded to the nearest whole number, halves away from zero: 2.4 shows as 2 and 3.5 as 4.
    const std::string difficulty = std::to_string(std::lround(verdict.difficulty));
    // The arguments go by position, so the texts behind both keys must expect the ways first and
    // the difficulty second.
    return {verdict.atLeast ? "EditorVerdictAtLeast" : "EditorVerdictWays", {ways, difficulty}};
}

std::string KeyOf(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::TooManyNodes: return "EditorProblemTooManyNodes";
        case ProblemKind::NodeOutside: return "EditorProblemNodeOutside";
        case ProblemKind::NodesTooClose: return "EditorProblemNodesTooClose";
        case ProblemKind::LineThroughNode: return "EditorProblemLineThroughNode";
        case ProblemKind::LinesOverlap: return "EditorProblemLinesOverlap";
        case ProblemKind::SignTooShort: return "EditorProblemSignTooShort";
        case ProblemKind::SignUnderNode: return "EditorProblemSignUnderNode";
        case ProblemKind::SignNearLine: return "EditorProblemSignNearLine";
        case ProblemKind::MagentaUnpaired: return "EditorProblemMagentaUnpaired";
    }
    // Reached only by a value outside the enum's listed kinds; the controller shows an empty key
    // as an empty text.
    return {};
}

Line OfRefusal(const leveledit::EditOutcome& outcome) {
    switch (outcome.refusal) {
        case leveledit::Refusal::NodeLimit: return {"EditorRefusedNodeLimit"};
        // The detail goes into the sentence as it is, without a key of its own.
        case leveledit::Refusal::ReaderRefused: return {"EditorRefusedByReader", {outcome.detail}};
        default: return {};
    }
}

}  // namespace ryn::EditorTexts
