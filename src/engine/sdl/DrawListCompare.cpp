// Item-by-item frame comparison for the desktop loop's redraw skipping.
#include "engine/sdl/DrawListCompare.h"

#include <algorithm>
#include <tuple>

namespace ryn {

namespace {

// The tuple holds references into the item, so comparing copies nothing. A field left out of these
// lists could change without a redraw.
auto Fields(const ShapeItem& s) {
    return std::tie(s.kind, s.center, s.size, s.rotationDeg, s.color, s.cornerRadius, s.ringThickness, s.sprite);
}
auto Fields(const TextItem& t) {
    return std::tie(t.text, t.center, t.boxSize, t.fontSize, t.rotationDeg, t.color, t.align, t.bold);
}
auto Fields(const LineItem& l) {
    return std::tie(l.from, l.to, l.fromColor, l.toColor, l.fromWidth, l.toWidth, l.material);
}

}  // namespace

bool SameItem(const DrawItem& a, const DrawItem& b) {
    // Past this check both items have the same kind, so only the member that kind selects is
    // compared.
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case DrawItem::Kind::Shape: return Fields(a.shape) == Fields(b.shape);
        case DrawItem::Kind::Text: return Fields(a.text) == Fields(b.text);
        case DrawItem::Kind::Line: return Fields(a.line) == Fields(b.line);
    }
    // Reached only by a kind outside the cases; calling it different means drawing again.
    return false;
}

bool SameView(const DrawList& a, const DrawList& b) {
    return std::tie(a.background, a.cameraCenter, a.cameraHeight) ==
           std::tie(b.background, b.cameraCenter, b.cameraHeight);
}

std::size_t CommonPrefix(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n < most && SameItem(a[n], b[n])) ++n;
    return n;
}

std::size_t CommonSuffix(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b, std::size_t prefix) {
    // Leaves out items the prefix already counted: sizes 5 and 7 with a prefix of 4 leave at most
    // 1. The inner min keeps the unsigned subtraction from wrapping.
    const std::size_t most = std::min(a.size(), b.size()) - std::min(prefix, std::min(a.size(), b.size()));
    std::size_t n = 0;
    while (n < most && SameItem(a[a.size() - 1 - n], b[b.size() - 1 - n])) ++n;
    return n;
}

bool SameFrame(const DrawList& a, const DrawList& b) {
    // The sizes must match first, or a list that merely begins with all of a's items would pass.
    return SameView(a, b) && a.items.size() == b.items.size() && CommonPrefix(a.items, b.items) == a.items.size();
}

}  // namespace ryn
