// The margins that centre the 1080 x 1920 layout on a screen of another shape, in reference pixels:
// a taller screen gets a vertical margin, a wider one a horizontal margin.
#pragma once

namespace ryn {

struct ScreenMargins final {
    // Sets RynData's Height_Margin (taller than 9:16) or Width_Margin (9:16 or wider); the other
    // margin keeps its value.
    static void Apply(int screenWidth, int screenHeight);
};

}  // namespace ryn
