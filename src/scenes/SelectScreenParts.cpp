// Building the selection screens' shared pieces.
#include "scenes/SelectScreenParts.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/UiBuilder.h"
#include "flow/BackButton.h"
#include "flow/PageFade.h"
#include "flow/PageSnap.h"
#include "scenes/SelectLayout.h"
#include "scenes/SharedControls.h"
#include "state/ThemePalette.h"

namespace ryn {

using UiBuilder::Words;

using namespace SelectLayout;
using UiBuilder::TopCenter;

// Supplies the pieces the selection screens share: a back button that leads to a given scene, a
// heading, and a horizontal view that pages through a row. PagedView nests the row in a
// touch-catching view and puts scrolling, snapping and fading on that view; it returns both
// objects so the caller can fill the row. The scene name is kept as a bare pointer, so it must
// outlive the button, as a constant does.
GameObject& SelectScreenParts::BackButton(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                          const char* sceneName) {
    GameObject& button =
        SharedControls::BackButton(engine, "BackButton", canvas, theme, TopCenter, kBackButtonPosition, {});
    ryn::BackButton& back = button.AddComponent<ryn::BackButton>();
    button.GetComponent<Button>()->onClick.AddListener([&back, sceneName] { back.Back(sceneName); });
    return button;
}

GameObject& SelectScreenParts::Heading(Engine& engine, GameObject& canvas, const ThemePalette& theme,
                                       const std::string& key) {
    return UiBuilder::TextObject(engine, "Heading", canvas,
                                 {.anchor = TopCenter, .position = kHeadingPosition, .size = kHeadingSize}, Words{key},
                                 {.fontSize = 84, .color = theme.text, .bold = true});
}

PagedRow SelectScreenParts::PagedView(Engine& engine, GameObject& canvas, const std::string& rowName, int pages) {
    GameObject& view =
        UiBuilder::Object(engine, rowName + "View", canvas, {.position = kViewPosition, .size = kPageSize});
    // The view catches drags between the pages' buttons too.
    UiBuilder::AddImage(view, {.color = Color{0, 0, 0, 0}, .catchesTouches = true});
    GameObject& row = engine.CreateUIObject(rowName, &view);
    RectTransform& rect = *row.GetRectTransform();
    // Anchor and pivot are both at the left edge, so page one starts flush with the view and a
    // wider row grows to the right only.
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.pivot = {0, 0.5f};
    rect.anchoredPosition = {0, 0};
    // One page width for each page: 3 pages make a row 3240 wide.
    rect.SetSize({kPageSize.x * static_cast<float>(pages), kPageSize.y});
    GridLayoutGroup& grid = row.AddComponent<GridLayoutGroup>();
    grid.cellSize = kPageSize;
    // A single fixed row places the pages side by side however many are added.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;

    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &row;
    scroll.horizontal = true;
    scroll.vertical = false;
    PageSnap& snap = view.AddComponent<PageSnap>();
    // Must equal the grid's cell width, with no spacing between cells, or the snapping would drift
    // further off with each page.
    snap.pageWidth = kPageSize.x;
    snap.pageCount = pages;
    view.AddComponent<PageFade>();
    return {&view, &row};
}

}  // namespace ryn
