// Level checks.
#include "levelgen/LevelVerifier.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "levelgen/AnyStrokeClears.h"
#include "levelgen/BoardLines.h"
#include "levelgen/GeometryCheck.h"
#include "levelgen/GraphKey.h"
#include "levelgen/LevelFile.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelSolveBudget.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/MechanicNeed.h"
#include "levelgen/OfferedCrossings.h"
#include "levelgen/RampCheck.h"
#include "levelgen/ScheduleCheck.h"
#include "levelgen/StrokeReplay.h"
#include "levelgen/WorldTable.h"
#include "linerules/LevelReader.h"
#include "linerules/SolutionReplay.h"

namespace ryn::levelgen {

namespace {

// Levels of the whole game that any stroke clears: a first look at drawing, no more.
constexpr std::size_t kMostGiveaways = 3;
constexpr unsigned kVerifyThreads = 4;

// The recorded stroke is played twice: ReplaySolution tells where it stops, and PlayStroke must
// accept it as well. A stoppedAt below the solution's size points at an entry that was not taken
// as written, so that test comes first and its message can name the entry.
std::optional<std::string> CheckSolution(const LevelModel& level) {
    const ReplayResult replay = ReplaySolution(level, level.Solution);
    if (replay.stoppedAt < level.Solution.size()) {
        return "solution entry " + std::to_string(replay.stoppedAt) + " is refused or recorded differently";
    }
    if (!replay.cleared || !PlayStroke(level, level.Solution)) return "solution does not clear on its last entry";
    return std::nullopt;
}

// A warp maker or warp pair that a stroke could get round without ever arriving there teaches nothing:
// with two lines at the node, every stroke that uses up its lines arrives at it.
std::optional<std::string> CheckNotBypassed(const LevelModel& level) {
    std::vector<int> linesAt(static_cast<std::size_t>(level.numNode), 0);
    for (const BoardLine& l : BoardLines(level)) {
        ++linesAt[static_cast<std::size_t>(l.a)];
        ++linesAt[static_cast<std::size_t>(l.b)];
    }
    // An absent warp has the index -1, which counts as no lines here and never reaches the vector.
    const auto lines = [&](int n) { return n < 0 ? 0 : linesAt[static_cast<std::size_t>(n)]; };
    if (level.warpmakersrc != -1 && lines(level.warpmakersrc) < 2) return "the warp maker has fewer than two lines";
    // One of the two warp nodes is enough: line counts of 1 and 2 pass, 1 and 1 fail.
    if (level.warp1 != -1 && std::max(lines(level.warp1), lines(level.warp2)) < 2) return "no warp node has two lines";
    return std::nullopt;
}

// A level that shows a mechanic first, or again as a reminder, cannot be cleared round it.
std::optional<std::string> CheckTaught(const LevelModel& level, LevelId id) {
    // An introduction goes before a reminder. A level that is neither passes before NeedsMechanic
    // is called, which spares it the counting searches.
    const MechanicIntro* taught = IntroAt(id) != nullptr ? IntroAt(id) : ReminderAt(id);
    if (taught == nullptr || NeedsMechanic(level, taught->mechanic)) return std::nullopt;
    return "shows the " + std::string(MechanicName(taught->mechanic)) + " but does not need it";
}

// Returns the reason of the first rule that fails, or an empty string. Reading comes first because
// the later checks work on the model. The summary is handed out before the schedule checks, so it
// may be filled for a level that then fails: a caller must look at the reason before using it.
std::string Check(const std::string& text, LevelSummary* summary, LevelId id) {
    const LevelReadResult read = ReadLevelText(text, {});
    if (!read.ok) return "unreadable: " + read.reason;
    const LevelModel& level = read.model;
    // The model is written back and the whole texts are compared. A text that names no known
    // family is written back without the comment, so a file with no comment can still match here;
    // the next check is what refuses it.
    if (WriteLevelText(level, FamilyOfText(text)) != text)
        return "not in the exact file format (tokens, spacing or order)";
    if (!FamilyOfText(text)) return "names no layout family in its comment";
    if (auto reason = CheckSolution(level)) return *reason;
    if (!QuickToSolve(level)) return "the solver finds no clear within " + std::to_string(kSolveBudget) + " states";
    if (OfferedCrossings(level) != level.numEdge) {
        return "edge count " + std::to_string(level.numEdge) + " differs from the " +
               std::to_string(OfferedCrossings(level)) + " crossings its lines offer";
    }
    if (auto reason = CheckGeometry(level)) return *reason;
    if (auto reason = CheckNotBypassed(level)) return *reason;
    const LevelSummary s{CountMechanics(level), level.numNode};
    if (summary != nullptr) *summary = s;
    if (auto reason = CheckLevelSchedule(id, s)) return *reason;
    if (auto reason = CheckTaught(level, id)) return *reason;
    return {};
}

// Files in the folder that are no level of any world.
void NoteStrayFiles(const std::filesystem::path& dir, std::vector<VerifyFailure>& failures) {
    // The walk below yields folders as well as files, so the world folders belong in the set too,
    // or they would be reported as strays.
    std::set<std::filesystem::path> expected;
    for (int world = 1; world <= kWorldCount; ++world) {
        expected.insert(dir / std::to_string(world));
        for (int level = 1; level <= LevelsInWorld(world); ++level) expected.insert(LevelFilePath(dir, world, level));
    }
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (!expected.contains(entry.path())) failures.push_back({entry.path().string(), "is no level of any world"});
    }
}

std::string Name(LevelId id) { return std::to_string(id.world) + "-" + std::to_string(id.level); }

// Rules over the whole set: no two levels are the same graph, and only a few levels are cleared by
// any stroke at all.
std::vector<VerifyFailure> CheckWholeSet(const std::filesystem::path& dir,
                                         const std::map<LevelId, LevelModel>& models) {
    std::vector<VerifyFailure> failures;
    std::multimap<std::uint64_t, LevelId> byKey;
    std::vector<std::string> giveaways;
    for (const auto& [id, model] : models) {
        // Equal keys just narrow the search, since different graphs might share one; SameGraph
        // decides.
        const auto [from, to] = byKey.equal_range(GraphKey(model));
        for (auto it = from; it != to; ++it) {
            if (SameGraph(models.at(it->second), model)) {
                failures.push_back({LevelFilePath(dir, id.world, id.level).string(),
                                    "is the same graph as level " + Name(it->second)});
                // One report for a level is enough: of three equal graphs, the second and the
                // third are each reported once, both against the first.
                break;
            }
        }
        // Added after the search, so a level is not compared with itself.
        byKey.emplace(GraphKey(model), id);
        if (AnyStrokeClears(model)) giveaways.push_back(Name(id));
    }
    // Three giveaways pass; a fourth gives a single failure that lists all four.
    if (giveaways.size() > kMostGiveaways) {
        std::string list;
        for (const std::string& g : giveaways) list += " " + g;
        failures.push_back(
            {dir.string(), std::to_string(giveaways.size()) + " levels are cleared by any stroke:" + list});
    }
    return failures;
}

// Each world rises by each measure on its own, and ends on its hardest levels. Measuring all levels
// takes seconds of work, spread over a few threads.
std::vector<VerifyFailure> CheckRamps(const std::filesystem::path& dir, const std::map<LevelId, LevelModel>& models) {
    std::vector<VerifyFailure> failures;
    std::vector<const LevelModel*> levels;
    for (const auto& [id, model] : models) levels.push_back(&model);
    // hardware_concurrency may return 0 when the number is unknown, and the clamp makes that 1; a
    // machine with 16 threads uses 4.
    const std::vector<Difficulty> measured =
        MeasureDifficulties(levels, std::clamp(std::thread::hardware_concurrency(), 1u, kVerifyThreads));
    // Moves through the measurements in step with the loops below. This relies on the map being
    // sorted by world and then level, and on no level being absent up to that point.
    auto next = measured.begin();
    for (int world = 1; world <= kWorldCount; ++world) {
        std::vector<Difficulty> ramp;
        std::vector<bool> pinned;
        for (int level = 1; level <= LevelsInWorld(world); ++level, ++next) {
            // Past a gap the steps would no longer match: with 2-5 absent, `next` would hold the
            // grade of 2-6 in its place. Checking ends here and keeps what the earlier worlds
            // reported.
            if (!models.contains({world, level})) return failures;  // a broken level is reported already
            ramp.push_back(*next);
            pinned.push_back(IsPinned({world, level}));
        }
        for (std::string& reason : RampShortfalls(CheckRamp(ramp, pinned), world))
            failures.push_back({dir.string(), std::move(reason)});
    }
    return failures;
}

}  // namespace

// Passes no summary, since the rules over the whole set are left to VerifyLevels.
std::string VerifyLevelText(const std::string& text, LevelId id) { return Check(text, nullptr, id); }

// Checks the files one by one, then the set. Summaries and models are kept just for levels that
// passed on their own, so the set checks never work on a broken level, but they do see a gap where
// it was.
std::vector<VerifyFailure> VerifyLevels(const std::filesystem::path& dir) {
    std::vector<VerifyFailure> failures;
    std::map<LevelId, LevelSummary> summaries;
    std::map<LevelId, LevelModel> models;
    for (int world = 1; world <= kWorldCount; ++world) {
        for (int level = 1; level <= LevelsInWorld(world); ++level) {
            const std::filesystem::path path = LevelFilePath(dir, world, level);
            const std::optional<std::string> text = ReadFileText(path);
            if (!text) {
                failures.push_back({path.string(), "missing or unreadable"});
                continue;
            }
            LevelSummary summary;
            if (std::string reason = Check(*text, &summary, {world, level}); !reason.empty()) {
                failures.push_back({path.string(), reason});
                continue;
            }
            summaries.emplace(LevelId{world, level}, summary);
            // Check keeps its model to itself, so the text is read again; this reading succeeds
            // because Check has just returned no reason.
            models.emplace(LevelId{world, level}, ReadLevelText(*text, {}).model);
        }
    }
    for (const std::string& reason : CheckRecurrence(summaries)) failures.push_back({dir.string(), reason});
    for (const std::string& reason : CheckPractice(summaries)) failures.push_back({dir.string(), reason});
    for (VerifyFailure& f : CheckWholeSet(dir, models)) failures.push_back(std::move(f));
    for (VerifyFailure& f : CheckRamps(dir, models)) failures.push_back(std::move(f));
    NoteStrayFiles(dir, failures);
    return failures;
}

}  // namespace ryn::levelgen
