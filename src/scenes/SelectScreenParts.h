// Pieces the world and level selection screens share: the top row's back button and heading, and the
// paging scroll view with its row of pages.
#pragma once

#include <string>

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct PagedRow {
    GameObject* view = nullptr;  // the scroll view (with PageSnap)
    GameObject* row = nullptr;   // its content: the row of pages, laid out one cell per page
};

namespace SelectScreenParts {

// A round back button at the top left that fades to `sceneName`.
GameObject& BackButton(Engine& engine, GameObject& canvas, const ThemePalette& theme, const char* sceneName);
// The heading, its text from the string table's `key` (none: a controller fills it in).
GameObject& Heading(Engine& engine, GameObject& canvas, const ThemePalette& theme, const std::string& key);
// A scroll view `pages` pages wide named `rowName`, opening on page 0.
PagedRow PagedView(Engine& engine, GameObject& canvas, const std::string& rowName, int pages);

}  // namespace SelectScreenParts
}  // namespace ryn
