// The string-table keys of what the editor says: the verdict, a broken board rule, a refused edit.
#pragma once

#include <string>
#include <vector>

#include "leveledit/BoardProblems.h"
#include "leveledit/EditRefusal.h"
#include "leveledit/Verdict.h"

namespace ryn::EditorTexts {

struct Line {
    std::string key;
    std::vector<std::string> args{};
};

inline constexpr const char* kLooking = "EditorVerdictLooking";

Line OfVerdict(const leveledit::Verdict& verdict);
std::string KeyOf(leveledit::ProblemKind kind);
// Nothing to say for a refusal the finger cannot cause.
Line OfRefusal(const leveledit::EditOutcome& outcome);

}  // namespace ryn::EditorTexts
