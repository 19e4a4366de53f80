// Writing the first-launch preference values from RynData's key table.
#include "state/FirstLaunch.h"

#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

bool FirstLaunch::WriteIfFirst(int dayOfYear) {
    // A counter that was never stored reads as the default 0, the same as a stored 0.
    if (SecurePlayerPrefs::GetInt(RynData::dataNumLaunching, 0) != 0) return false;
    for (const PreferenceKey& row : RynData::PreferenceKeys()) {
        // Rows without a first-launch value are left unwritten, so later reads of them fall back
        // to the reader's own default.
        if (!row.firstLaunch.Present() || SecurePlayerPrefs::HasKey(row.key)) continue;
        if (row.type == PreferenceType::Text) {
            SecurePlayerPrefs::SetString(row.key, row.firstLaunch.text);
        } else {
            SecurePlayerPrefs::SetInt(row.key, RynData::IntValue(row.firstLaunch, dayOfYear));
        }
    }
    return true;
}

}  // namespace ryn
