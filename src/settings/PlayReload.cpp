// PlayReload: the half-second wait, then "Play" through the given scene change.
#include "settings/PlayReload.h"

#include "engine/Engine.h"
#include "state/SceneNames.h"

namespace ryn {

Sequence PlayReload::After(Engine& engine, SceneChange change) {
    co_await WaitSeconds(kDelaySeconds);
    if (change) {
        change(SceneNames::Play);
    } else {
        engine.LoadScene(SceneNames::Play);
    }
}

}  // namespace ryn
