// A row of dots under a paging scroll view, the dot of the page in view filled.
#pragma once

namespace ryn {

class Engine;
class GameObject;
struct PagedRow;
struct ThemePalette;

struct PageDots final {
    static GameObject& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, const PagedRow& paged,
                             int pages);
};

}  // namespace ryn
