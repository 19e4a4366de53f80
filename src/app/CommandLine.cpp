// Command-line parsing and the usage text.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "state/SceneNames.h"

namespace ryn {

namespace {

// Succeeds only when the number takes up the whole text: "12px" stops at "p", so ptr falls short
// of end and the text is refused. A minus sign is accepted, a plus sign or leading space is not,
// and empty or out-of-range text fails through ec. After a failure out may already hold the digits
// read, so callers must go by the result.
bool ToInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The parser reads "inf", "nan" and "1e300" as numbers; none is a time a run can wait for.
bool ToSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0 && out <= CommandLine::kMaxSeconds;
}

// The range is tested only after ToInt succeeds, so out is never judged on a failed parse. Both
// bounds are included: 64 and 8192 pass, 63 does not.
bool ToPixels(const std::string& text, int& out) {
    return ToInt(text, out) && out >= CommandLine::kMinPixels && out <= CommandLine::kMaxPixels;
}

// "W-L" with a world from 1 and a level from 1.
bool ToWorldLevel(const std::string& text, int& world, int& level) {
    // The first dash splits the text, so "3-12" gives world 3 and level 12. A text starting with a
    // dash leaves an empty world, which ToInt refuses, and "3--1" reads level -1, which the lower
    // bound refuses. There is no upper bound here.
    const auto dash = text.find('-');
    return dash != std::string::npos && ToInt(text.substr(0, dash), world) && ToInt(text.substr(dash + 1), level) &&
           world >= 1 && level >= 1;
}

// "X,Y;X,Y;..." in pixels, at least one point.
bool ToPoints(const std::string& text, std::vector<Vec2>& points) {
    points.clear();
    std::size_t start = 0;
    // The test is <= so that an empty text, or the empty piece after a closing ";", still gets a
    // pass and is refused for having no comma. For "1,2;3,4" (7 characters) start goes 0, 4, 8,
    // and 8 ends the loop.
    while (start <= text.size()) {
        // Without a further ";" find gives npos, the largest value, and min turns it into the end
        // of the text.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string point = text.substr(start, end - start);
        const auto comma = point.find(',');
        int x = 0, y = 0;
        // Only the first comma splits, so in "1,2,3" the second part is "2,3" and ToInt refuses
        // it. Fractions such as "1.5,2" are refused too.
        if (comma == std::string::npos || !ToInt(point.substr(0, comma), x) || !ToInt(point.substr(comma + 1), y)) {
            return false;
        }
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
        start = end + 1;
    }
    return !points.empty();
}

// Strokes of points, "X,Y;X,Y|X,Y": the finger lifts at each "|" and presses again.
bool ToStrokes(const std::string& text, std::vector<std::vector<Vec2>>& strokes) {
    strokes.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        // The new stroke is appended first and filled in place. "1,2;3,4|5,6" becomes one stroke
        // of two points and one of a single point. An empty stroke, as in "1,2|", is refused by
        // ToPoints, so each stroke of an accepted value has a point to press at.
        if (!ToPoints(text.substr(start, end - start), strokes.emplace_back())) return false;
        start = end + 1;
    }
    return true;
}

// The game's scenes and the backend demo, comma-separated.
std::string SceneList() {
    std::string list;
    for (const char* name : SceneNames::All) list += std::string(name) + ", ";
    return list + "Demo";
}

using Setter = std::function<bool(CommandLine&, const std::string&)>;

// How one option is stored and checked. The setter may write to the command line before it reports
// a bad value, which does no harm because Parse then drops the whole object.
struct ValueOption {
    Setter set;
    std::string takes;  // what a good value is, for the refusal of a bad one
};

// A setter that keeps any non-empty value in `field`.
template <class Field>
Setter NonEmptyInto(Field CommandLine::*field) {
    // The captured pointer names a member, not an object, so the setter works on whichever
    // CommandLine it is handed. Field(v) builds the member's own type from the text, which lets
    // one template serve both path and string members.
    return [field](CommandLine& c, const std::string& v) {
        c.*field = Field(v);
        return !v.empty();
    };
}

// Both words are checked in the result, since the assignment alone would take any word other than
// "fail" as a sign-in that works.
bool SetSignIn(CommandLine& c, const std::string& v) {
    c.signInFails = v == "fail";
    return v == "ok" || v == "fail";
}

bool SetTheme(CommandLine& c, const std::string& v) {
    c.theme = v;
    return v == "white" || v == "black";
}

// The day is stored as ParseDay returns it, and an empty result is what marks the value as bad.
bool SetDate(CommandLine& c, const std::string& v) {
    c.date = daily::ParseDay(v);
    return c.date.has_value();
}

// The table of options that take a value, built on the first call and kept for the rest of the
// run, so iterators into it stay valid. Parse handles --help itself because it takes no value. A
// new option needs its entry here and its lines in the usage text, which is written separately.
const std::map<std::string, ValueOption>& ValueOptions() {
    static const std::string seconds = "seconds of game time, 0 to " + std::to_string(CommandLine::kMaxSeconds);
    static const std::string pixels = "pixels, " + std::to_string(CommandLine::kMinPixels) + " to " +
                                      std::to_string(CommandLine::kMaxPixels);
    static const std::map<std::string, ValueOption> options{
        {"--data", {NonEmptyInto(&CommandLine::dataFolder), "a folder"}},
        {"--cloud", {NonEmptyInto(&CommandLine::cloudFolder), "a folder"}},
        {"--sign-in", {SetSignIn, "ok or fail"}},
        {"--assets", {NonEmptyInto(&CommandLine::assetFolder), "a folder"}},
        {"--scene", {NonEmptyInto(&CommandLine::scene), "a scene name"}},
        {"--play-file", {NonEmptyInto(&CommandLine::playFile), "a level file"}},
        {"--play",
         {[](CommandLine& c, const std::string& v) { return ToWorldLevel(v, c.world, c.level); },
          "W-L, a world and a level from 1"}},
        {"--zel",
         {[](CommandLine& c, const std::string& v) { return ToInt(v, c.zel) && c.zel >= 0 && c.zel <= 20; },
          "a block level, 0 to 20"}},
        {"--screenshot", {NonEmptyInto(&CommandLine::screenshot), "a file"}},
        {"--after", {[](CommandLine& c, const std::string& v) { return ToSeconds(v, c.screenshotAfter); }, seconds}},
        {"--touch",
         {[](CommandLine& c, const std::string& v) { return ToStrokes(v, c.touches); },
          "X,Y;X,Y... in pixels, strokes apart by |"}},
        {"--settle",
         {[](CommandLine& c, const std::string& v) { return ToSeconds(v, c.settleAfterTouches); }, seconds}},
        {"--language", {NonEmptyInto(&CommandLine::language), "a language code"}},
        {"--theme", {SetTheme, "white or black"}},
        {"--date", {SetDate, "a date YYYY-MM-DD"}},
        {"--width", {[](CommandLine& c, const std::string& v) { return ToPixels(v, c.width); }, pixels}},
        {"--height", {[](CommandLine& c, const std::string& v) { return ToPixels(v, c.height); }, pixels}},
    };
    return options;
}

}  // namespace

// Reads the arguments from left to right; each is a request for help, the level file, or an option
// with its value. The first one not understood ends the parse with an error, and everything
// gathered so far is discarded. A repeated option replaces its earlier value. Whether options make
// sense together, such as --play beside --play-file, is not checked here.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only names starting with "--" are split, so a level file called "a=b" keeps its name.
        // The first "=" counts: "--data=x=y" gives the name --data and the value "x=y". The value
        // must be cut out before name is shortened.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Parsing goes on after a help request, so a bad argument later in the line still ends in
        // an error.
        if (name == "--help" || name == "-h") {
            line.help = true;
            continue;
        }
        // The first argument without a leading dash is the level file. A second one fails this
        // test, is looked up as an option and is refused as unknown.
        if (!name.starts_with("-") && line.editFile.empty()) {
            line.editFile = name;
            continue;
        }
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end()) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        // The flag, rather than an empty value, decides this: "--data=" has an empty value of its
        // own and must be refused by its setter, not take the next argument instead.
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as it stands, even with a leading dash. Advancing i keeps
            // the loop from reading it again as an option.
            value = args[++i];
        }
        if (!option->second.set(line, value)) {
            error = "bad value for " + name + ": '" + value + "' (it takes " + option->second.takes + ")";
            return std::nullopt;
        }
    }
    return line;
}

namespace {

// Where the game starts and what it reads.
std::string StartUsage() {
    // Scene names come from SceneList, so they follow SceneNames::All. The --zel range is written
    // by hand and must match its entry in ValueOptions.
    return "Usage: ryn [options] [LEVEL-FILE]\n"
           "\n"
           "  --data DIR         user data folder (preferences, cloud folder, screenshots);\n"
           "                     default: the system's per-user application data folder\n"
           "  --cloud DIR        folder of the local game services (saved games, scores,\n"
           "                     achievements); default: \"cloud\" in the data folder. Several\n"
           "                     data folders may share one\n"
           "  --sign-in ok|fail  whether the local game services accept a sign-in (default ok)\n"
           "  --assets DIR       asset folder (levels, texts, configuration);\n"
           "                     default: beside the program, or the source tree's assets/\n"
           "  --scene NAME       start in scene NAME instead of the title, after the same\n"
           "                     start-up steps; the scenes:\n"
           "                     " +
           SceneList() +
           "\n"
           "  --play W-L         start level L of world W (development)\n"
           "  --play-file FILE   play a level file (the editor's, or any in the game's format)\n"
           "  LEVEL-FILE         open a level file in the level editor\n"
           "  --zel N            start block colour level N (1 to 20), or the block level list (0)\n";
}

// What a screenshot run does, how the game looks, and the controls.
std::string ShotUsage() {
    // The limits come from the constants, but the defaults (1, 0.25, 540 and 960) are typed here
    // and must be changed together with the initial values in CommandLine.
    return "  --screenshot FILE  render the start scene offscreen, write FILE (PNG) and exit;\n"
           "                     needs no display\n"
           "  --after SECONDS    game time to run before the screenshot (default 1, at most " +
           std::to_string(CommandLine::kMaxSeconds) +
           ")\n"
           "  --touch X,Y;X,Y|X,Y..  then press at the first point (pixels of the screenshot),\n"
           "                     drag through the others and lift; each | lifts the finger, and\n"
           "                     a second later it presses again at the next point: \"X,Y|X,Y;X,Y\"\n"
           "                     is a tap, then a drag\n"
           "  --settle SECONDS   game time to run after the last lift\n"
           "                     (default 0.25, at most " +
           std::to_string(CommandLine::kMaxSeconds) +
           "); long enough shows\n"
           "                     results, pop-ups, fades\n"
           "  --language CODE    show the texts in this language (\"en\", \"ko\") and keep it\n"
           "  --theme white|black  show the game in this theme and keep it, as the settings do\n"
           "  --date YYYY-MM-DD  the day the game believes it is (the daily puzzle, its\n"
           "                     calendar and streak); default: the local calendar date\n"
           "  --width N          window or screenshot width in pixels (default 540, " +
           std::to_string(CommandLine::kMinPixels) + " to " + std::to_string(CommandLine::kMaxPixels) +
           ")\n"
           "  --height N         window or screenshot height in pixels (default 960, same range)\n"
           "  --help             show this text\n"
           "\n"
           "Controls: the left mouse button (or a touch) is the finger; Esc is the back key;\n"
           "closing the window saves and exits.\n";
}

}  // namespace

std::string CommandLine::Usage() { return StartUsage() + ShotUsage(); }

}  // namespace ryn
