// Reading, writing and counting into the stored play tally.
#include "state/TallyStore.h"

#include <string>

#include "engine/Log.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

PlayTally TallyStore::Load(const Log& log) {
    const std::string text = SecurePlayerPrefs::GetString(RynData::dataPlayTally, "");
    // A missing tally is no damage, so it returns before parsing and logs nothing.
    if (text.empty()) return {};
    std::size_t skipped = 0;
    std::optional<PlayTally> tally = PlayTally::FromText(text, skipped);
    if (!tally) {
        log.Warning("The play statistics could not be read; they are kept aside as dataPlayTallyDamaged");
        // The copy is written before the original is deleted, so the text is always under at least
        // one key. With the original gone, the next Load() starts empty and does not warn again.
        SecurePlayerPrefs::SetString(RynData::dataPlayTallyDamaged, text);
        SecurePlayerPrefs::DeleteKey(RynData::dataPlayTally);
        return {};
    }
    if (skipped > 0)
        log.Warning("The play statistics have " + std::to_string(skipped) + " unreadable values; they are left out");
    return *tally;
}

PlayTally TallyStore::Stored() {
    std::size_t skipped = 0;
    return PlayTally::FromText(SecurePlayerPrefs::GetString(RynData::dataPlayTally, ""), skipped).value_or(PlayTally{});
}

void TallyStore::Store(const PlayTally& tally) { SecurePlayerPrefs::SetString(RynData::dataPlayTally, tally.ToText()); }

void TallyStore::CountUnaidedClear(int world, int level, const Log& log) {
    // Each count loads, changes and stores the whole tally. It has to use Load(), not Stored():
    // with Stored(), an unreadable tally would read as empty and Store() would overwrite it with
    // no copy set aside.
    PlayTally tally = Load(log);
    tally.AddUnaidedClear(world, level);
    Store(tally);
}

void TallyStore::CountHint(std::string_view device, const Log& log) {
    PlayTally tally = Load(log);
    tally.CountHint(device);
    Store(tally);
}

void TallyStore::CountSolution(std::string_view device, const Log& log) {
    PlayTally tally = Load(log);
    tally.CountSolution(device);
    Store(tally);
}

}  // namespace ryn
