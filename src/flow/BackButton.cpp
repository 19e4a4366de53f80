// The on-screen back button.
#include "flow/BackButton.h"

#include "routing/FadeOut.h"

namespace ryn {

void BackButton::Back(const std::string& sceneName) { FadeOut::LoadScene(GetEngine(), sceneName); }

}  // namespace ryn
