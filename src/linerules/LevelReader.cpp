// Level text reader: pugixml walk over text nodes, single-space tokens, every bound checked.
#include "linerules/LevelReader.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "linerules/EdgeCode.h"
#include "linerules/StepEntry.h"
#include "textparse/TextFields.h"

namespace ryn {

namespace {

// The collected views point into the parsed document's own memory, so the document must outlive
// them. Returning true keeps the traversal going through the whole tree.
struct TextCollector final : pugi::xml_tree_walker {
    std::vector<std::string_view> texts;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata) texts.emplace_back(node.value());
        return true;
    }
};

// A '+' may stand before a number, but not before a '-'.
std::optional<std::int32_t> ParseNumber(std::string_view token) {
    std::string_view s = TrimWhite(token);
    if (s.starts_with('+')) {
        s.remove_prefix(1);
        // Without this test "+-5" would reach ParseDecimal as "-5", a plain negative number.
        if (s.starts_with('-')) return std::nullopt;
    }
    return ParseDecimal(s);
}

std::string Quoted(std::string_view token) { return "\"" + std::string(token) + "\""; }

// Thrown inside the reader only, caught at its one entry point.
struct Refusal {
    // Owns its text, because the document and its token views are destroyed while the exception
    // unwinds, before the reason is read.
    std::string reason;
};

// Reads the graph by token position: node count, edge count, three tokens per node (type, x, y),
// then the matrix row by row. ReadInto checks the token count once, and the later reads index
// without a check of their own. The tokens are views, so the text must stay alive while this
// object is used.
class GraphReader final {
public:
    GraphReader(std::string_view text, BoardMargins margins) : tokens_(SplitAt(text, ' ')), margins_(margins) {}

    void ReadInto(LevelModel& m) {
        m.numNode = Number(0, "node count");
        // The count is bounded before it is used in any size: a negative one would turn into a
        // huge unsigned number below, and the matrix has room for 30 nodes.
        if (m.numNode < 0 || m.numNode > kMaxNode) {
            throw Refusal{"graph token 0 " + Quoted(tokens_[0]) + ": node count outside 0 to 30"};
        }
        // Three nodes need 3 * 3 + 2 + 3 * 3 = 20 tokens, numbered 0 to 19. Further tokens are
        // left unread.
        const std::size_t needed = 3 * static_cast<std::size_t>(m.numNode) + 2 +
                                   static_cast<std::size_t>(m.numNode) * m.numNode;
        if (tokens_.size() < needed) {
            throw Refusal{"graph text ends at token " + std::to_string(tokens_.size() - 1) + " but its " +
                          std::to_string(m.numNode) + " nodes need tokens up to " + std::to_string(needed - 1)};
        }
        m.numEdge = Number(1, "edge count");
        // Nodes come before the matrix, since noting a purple edge looks up the type of its row's
        // node.
        ReadNodes(m);
        ReadMatrix(m);
    }

private:
    std::int32_t Number(std::size_t index, const char* what) const {
        const auto value = ParseNumber(tokens_[index]);
        if (!value) {
            throw Refusal{"graph token " + std::to_string(index) + " " + Quoted(tokens_[index]) + ": " + what +
                          " is not a number"};
        }
        return *value;
    }

    std::int32_t Shifted(std::size_t index, std::int32_t margin) const {
        // Added in 64 bits so that the sum cannot overflow before the range test: 2147483647 with
        // a margin of 1 is refused instead of wrapping.
        const std::int64_t sum = static_cast<std::int64_t>(Number(index, "coordinate")) + margin;
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) {
            throw Refusal{"graph token " + std::to_string(index) + " " + Quoted(tokens_[index]) +
                          ": coordinate out of range"};
        }
        return static_cast<std::int32_t>(sum);
    }

    void ReadNodes(LevelModel& m) const {
        for (std::int32_t i = 0; i < m.numNode; ++i) {
            // Skips the two counts, then three tokens per earlier node: node 4 starts at token 14.
            const std::size_t t = 2 + 3 * static_cast<std::size_t>(i);
            const auto type = NodeTypeFromToken(TrimWhite(tokens_[t]));
            if (!type) {
                throw Refusal{"graph token " + std::to_string(t) + " " + Quoted(tokens_[t]) + ": not a node type"};
            }
            m.nodeList.push_back({*type, Shifted(t + 1, margins_.width), Shifted(t + 2, margins_.height)});
            if (*type == NODE_TYPE::SILVER) m.warpmakersrc = i;  // the last silver node wins
        }
    }

    void ReadMatrix(LevelModel& m) const {
        const std::size_t first = 3 * static_cast<std::size_t>(m.numNode) + 2;
        for (std::int32_t r = 0; r < m.numNode; ++r) {
            for (std::int32_t c = 0; c < m.numNode; ++c) {
                // With three nodes the matrix starts at token 11, so cell [1][2] is token 11 + 1 *
                // 3 + 2 = 16.
                const std::size_t index = first + static_cast<std::size_t>(r) * m.numNode + c;
                const std::int32_t d = Number(index, "edge code");
                if (d < EdgeCode::None || d > EdgeCode::Highest) {
                    throw Refusal{"graph token " + std::to_string(index) + " " + Quoted(tokens_[index]) +
                                  ": not an edge code (0 to " + std::to_string(EdgeCode::Highest) + ")"};
                }
                // Stored before it is noted, and in row order, so when a cell below the diagonal
                // is noted its mirror above is already in the matrix.
                m.SetEdge(r, c, d);
                NoteSpecial(m, r, c, d, index);
            }
        }
        // Has to wait for the full matrix, because the reverse of a cell above the diagonal is
        // read in a later row.
        CheckReverseCells(m, first);
    }

    void CheckReverseCells(const LevelModel& m, std::size_t first) const {
        for (std::int32_t r = 0; r < m.numNode; ++r) {
            for (std::int32_t c = 0; c < m.numNode; ++c) {
                const std::int32_t d = m.GetEdge(r, c);
                const auto reverse = EdgeCode::RequiredReverse(d);
                // Codes without a required reverse are skipped. A 3 in [0][2] needs a 1 in [2][0];
                // a 7 there needs a 0. The index is then rebuilt as in ReadMatrix, to name the
                // same token.
                if (!reverse || m.GetEdge(c, r) == *reverse) continue;
                const std::size_t index = first + static_cast<std::size_t>(r) * m.numNode + c;
                throw Refusal{"graph token " + std::to_string(index) + " " + Quoted(tokens_[index]) + ": edge " +
                              std::to_string(r) + "-" + std::to_string(c) + " with code " + std::to_string(d) +
                              " needs " + std::to_string(*reverse) + " in its reverse cell " + std::to_string(c) + "-" +
                              std::to_string(r) + ", which holds " + std::to_string(m.GetEdge(c, r))};
            }
        }
    }

    // Called once per cell in row order, so for most elements a later cell overwrites what an
    // earlier one noted.
    void NoteSpecial(LevelModel& m, std::int32_t r, std::int32_t c, std::int32_t d, std::size_t index) const {
        switch (d) {
            // A presence flag, not a node index; orangeline below works the same way.
            case EdgeCode::Double: m.redline = 1; break;
            case EdgeCode::MagentaOpen:
                m.magentasrc = r;
                m.magentao = c;
                break;
            case EdgeCode::MagentaClosed:
                m.magentasrc = r;
                m.magentax = c;
                break;
            // The first link's row goes to warp1 and any later one to warp2. Links in [2][6] and
            // [6][2] give warp1 = 2 and warp2 = 6. This relies on warp1 starting at -1.
            case EdgeCode::WarpLink: (m.warp1 == -1 ? m.warp1 : m.warp2) = r; break;
            case EdgeCode::GreenArrow:
                m.greensrc = r;
                m.greendest = c;
                break;
            case EdgeCode::Orange: m.orangeline = 1; break;
            default:
                // The purple edge is taken from below the diagonal only.
                if (r > c && d >= EdgeCode::PurpleOpen) {
                    // Both cells count down together; a mirror that differs would show a wrong counter.
                    if (m.GetEdge(c, r) != d) {
                        throw Refusal{"graph token " + std::to_string(index) + " " + Quoted(tokens_[index]) +
                                      ": purple edge " + std::to_string(r) + "-" + std::to_string(c) +
                                      " differs from its mirror cell"};
                    }
                    // The source is the row's node if that is purple, otherwise the column's. For
                    // cell [4][1] with node 4 not purple, the source is 1 and the destination 4.
                    const bool rowIsPurple = m.nodeList[r].type == NODE_TYPE::PURPLE;
                    m.purplesrc = rowIsPurple ? r : c;
                    m.purpledest = rowIsPurple ? c : r;
                    // Keeps the raw cell code, not the counter: 13 stands for a counter of 3.
                    m.purplenum = d;
                }
        }
    }

    std::vector<std::string_view> tokens_;
    BoardMargins margins_;
};

// Every token but the last; the last (the empty text after the final space) is never read.
void ReadSolution(std::string_view text, LevelModel& m) {
    const auto tokens = SplitAt(text, ' ');
    // Written as i + 1 < size because size - 1 would wrap round on an empty list. "12 7 " splits
    // into "12", "7" and an empty token, and the first two are read.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const auto entry = ParseNumber(tokens[i]);
        if (!entry) throw Refusal{"solution token " + std::to_string(i) + " " + Quoted(tokens[i]) + ": not a number"};
        m.Solution.push_back(*entry);
    }
}

// Runs after the graph is read, since the solution comes first in the file and the node count is
// not known until then. The decoded node is tested, but the model keeps the encoded entry.
void CheckSolutionNodes(const LevelModel& m) {
    for (std::size_t i = 0; i < m.Solution.size(); ++i) {
        const std::int32_t node = StepEntry::Decode(m.Solution[i]);
        if (node < 0 || node >= m.numNode) {
            throw Refusal{"solution token " + std::to_string(i) + " \"" + std::to_string(m.Solution[i]) +
                          "\": no such node"};
        }
    }
}

LevelModel ReadModel(std::string_view xml, BoardMargins margins) {
    pugi::xml_document doc;
    // load_buffer parses a private copy, so the collected views depend on doc and not on the
    // caller's buffer. By default pugixml drops text made only of white space, so indentation
    // between elements does not add to the count of texts below.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw Refusal{std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                      std::to_string(parsed.offset)};
    }
    TextCollector collector;
    doc.traverse(collector);
    if (collector.texts.size() < 2) throw Refusal{"the file holds no graph text"};
    if (collector.texts.size() > 2) throw Refusal{"the file holds more than one graph text"};

    LevelModel model;
    ReadSolution(collector.texts[0], model);
    GraphReader(collector.texts[1], margins).ReadInto(model);
    CheckSolutionNodes(model);
    return model;
}

}  // namespace

LevelReadResult ReadLevelText(std::string_view xml, BoardMargins margins) {
    try {
        return {true, ReadModel(xml, margins), {}};
    } catch (const Refusal& refusal) {
        // A throw abandons the half-filled model inside ReadModel, and the caller gets a fresh
        // one. Only Refusal is caught; other exceptions, such as a failed allocation, pass
        // through.
        return {false, LevelModel{}, refusal.reason};
    }
}

}  // namespace ryn
