// Asset lookup: refuses names that climb out of the asset folder, tries the known extensions, reads the text.
#include "engine/Assets.h"

#include "engine/Log.h"

namespace ryn {

RegularFileText Assets::Read(std::string_view path) const {
    if (!AssetSource::IsAssetName(path)) {
        if (log_) log_->Warning("asset path refused: " + std::string(path));
        // Missing also keeps LoadText from warning a second time about a name already logged here.
        return {RegularFileText::Status::Missing, {}, "is not a name inside the asset folder"};
    }
    // For "Levels/2/15" this tries 15.xml, 15.txt, 15.json and then the bare name. Any status but
    // Missing ends the search, so an oversized 15.xml is reported instead of being passed over for
    // a 15.txt beside it.
    for (const char* extension : {".xml", ".txt", ".json"}) {
        RegularFileText text = source_->Read(std::string(path) + extension, kMaxAssetBytes);
        if (text.status != RegularFileText::Status::Missing) return text;
    }
    return source_->Read(path, kMaxAssetBytes);
}

std::optional<std::string> Assets::LoadText(std::string_view path) const {
    RegularFileText text = Read(path);
    if (!text.Read()) {
        if (log_ && text.status != RegularFileText::Status::Missing) {
            log_->Warning("asset " + std::string(path) + " not read: it " + text.Problem());
        }
        return std::nullopt;
    }
    return std::move(text.text);
}

}  // namespace ryn
