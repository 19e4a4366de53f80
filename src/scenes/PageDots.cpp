// Building the page dots; a small component follows the row's position.
#include "scenes/PageDots.h"

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ObjectRef.h"
#include "engine/RectTransform.h"
#include "engine/UiBuilder.h"
#include "flow/PageSnap.h"
#include "scenes/SelectLayout.h"
#include "scenes/SelectScreenParts.h"
#include "state/ThemePalette.h"

namespace ryn {

using namespace SelectLayout;

namespace {

// Fills the dot of the page the row shows best.
class PageDotsView final : public Component {
public:
    ObjectRef view;
    ObjectRef row;
    std::vector<ObjectRef> dots;
    Color on, off;

    // Polls the row's x and asks the view's PageSnap which page that is, so the dots follow the
    // row however it is moved.
    void Update() override {
        const PageSnap* snap = view ? view->GetComponent<PageSnap>() : nullptr;
        const RectTransform* rect = row ? row->GetRectTransform() : nullptr;
        // With the view, its PageSnap or the row missing, the dots keep the colours they last had.
        if (snap == nullptr || rect == nullptr) return;
        const int page = snap->PageFor(rect->anchoredPosition.x, 0);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            if (Image* dot = dots[i] ? dots[i]->GetComponent<Image>() : nullptr) {
                // A dot's index is its page number. If the page lies outside the list, no dot
                // matches and all take the `off` colour.
                dot->color = static_cast<int>(i) == page ? on : off;
            }
        }
    }
};

}  // namespace

GameObject& PageDots::Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, const PagedRow& paged,
                            int pages) {
    GameObject& strip =
        UiBuilder::Object(engine, "PageDots", canvas,
                          {.position = kDotsPosition, .size = {kDotSpacing * static_cast<float>(pages), kDotSize}});
    PageDotsView& view = strip.AddComponent<PageDotsView>();
    view.view = paged.view;
    view.row = paged.row;
    view.on = theme.accent;
    view.off = theme.caption;  // the buttons' fill all but vanished on the background
    // Centres the row of dots on the strip: with 4 pages the dots sit at -1.5, -0.5, 0.5 and 1.5
    // spacings, with 1 page at 0.
    const float first = -kDotSpacing * static_cast<float>(pages - 1) / 2;
    for (int i = 0; i < pages; ++i) {
        // Pushed in page order, because Update compares the index with the page. Each dot starts
        // in the `off` colour, so none is filled until the first Update that finds the view and
        // the row.
        view.dots.push_back(&UiBuilder::ImageObject(
            engine, "PageDot" + std::to_string(i), strip,
            {.position = {first + kDotSpacing * static_cast<float>(i), 0}, .size = {kDotSize, kDotSize}},
            {.shape = ShapeKind::Circle, .color = theme.caption}));
    }
    return strip;
}

}  // namespace ryn
