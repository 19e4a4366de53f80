// A row of dots under a paging scroll view, the dot of the page in view filled.
#pragma once

namespace ryn {

class Engine;
class GameObject;
struct PagedRow;
struct PlayTheme;

struct PageDots final {
    static GameObject& Build(Engine& engine, GameObject& canvas, const PlayTheme& theme, const PagedRow& paged,
                             int pages);
};

}  // namespace ryn
