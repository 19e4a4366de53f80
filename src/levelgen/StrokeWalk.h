// Builds a level by walking its solution: the special elements are placed first, then a stroke
// wanders over the board through the game's StrokeRules, laying each new line as it crosses it
// (plain, double, one-way or orange, as the plan asks). Whatever the walk crossed is the level, so
// the walk itself is a clearing stroke; the finished level is replayed from its file text to be sure.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "levelgen/BoardLines.h"
#include "levelgen/CandidateLines.h"
#include "levelgen/LayoutFamily.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/LineSigns.h"
#include "levelgen/Point.h"
#include "levelgen/SeededRandom.h"
#include "linerules/LevelModel.h"
#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

class StrokeWalk final {
public:
    StrokeWalk(const LevelPlan& plan, const BoardLayout& layout, SeededRandom& rng);
    StrokeWalk(const StrokeWalk&) = delete;
    StrokeWalk& operator=(const StrokeWalk&) = delete;

    // The level as the reader reads it back, its solution the walked stroke; nothing when the walk
    // got stuck or missed the plan.
    std::optional<LevelModel> Build();

private:
    enum class LineKind { Plain, Double, OneWay, Orange };
    struct Option {
        int node = -1;
        bool newLine = false;
        double weight = 0.0;
    };

    bool PlaceSpecials();
    bool PlaceWarpPair();
    bool PlaceGreenArrow();
    bool PlaceMagenta();
    bool PlacePurple();
    bool PlaceWarpMaker();
    int FreeNode();
    int FreeFarEnd(int from, const std::vector<int>& avoid, SignKind sign);
    bool SignFits(int tail, int head, SignKind kind) const;
    bool ClearOfSigns(int from, int to) const;
    bool InFigure(int a, int b) const;
    void NoteSign(int a, int b, int ab, int ba);

    void AddLine(int a, int b, int ab, int ba);
    void AddNewLine(int from, int to);
    LineKind PickKind();
    bool Walk();
    bool StepOnce();
    bool MakeWarp();
    bool LiveRowEmpty(int node) const;
    std::vector<int> NewEnds(int from) const;
    std::vector<Option> Options();
    double ExistingWeight(int to, bool counted) const;
    double NewLineWeight(int to) const;
    double ArrivalBonus(int to) const;
    bool CanAddLine(int from, int to) const;
    bool HasCell(int a, int b) const;
    bool SpecialsDone() const;
    bool Finished() const;
    bool HasUntouchedLine() const;
    int SettleDoubles();
    void LockPurple();
    std::optional<LevelModel> Finish();

    LevelPlan plan_;
    std::vector<Point> nodes_;
    SeededRandom* rng_;
    CandidateLines candidates_;
    LevelModel level_;
    std::unique_ptr<StrokeRules> rules_;  // plays on level_, which grows as the walk lays lines
    std::vector<BoardLine> lines_;
    std::vector<LineSign> signs_;
    std::vector<int> mirror_;   // mirror partner per node on a mirrored board
    std::vector<bool> figure_;  // per node pair: a line of the layout's figure
    std::vector<int> linesAt_;  // drawn lines per node
    std::vector<int> taken_;    // nodes that carry a special element
    int doubles_ = 0;
    int oneWays_ = 0;
    int oranges_ = 0;
    int purpleArrivals_ = 0;
    bool warpPairUsed_ = false;
    bool lastStepCounted_ = false;  // a level must clear on its last step, never on a free one
};

}  // namespace ryn::levelgen
