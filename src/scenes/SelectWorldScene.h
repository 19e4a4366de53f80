// The world selection scene, "SelectWorld": the back button to the main menu, the heading, and the
// six world pages in a paging scroll view, with the SelectWorldController's references set.
#pragma once

namespace ryn {

class Engine;

struct SelectWorldScene final {
    static void Build(Engine& engine);
};

}  // namespace ryn
