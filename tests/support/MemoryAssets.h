// Assets held in memory, as a phone package's archive would hold them: no file, no local path.
#pragma once

#include <map>
#include <string>

#include "engine/AssetSource.h"

namespace ryn {

class MemoryAssets final : public AssetSource {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit MemoryAssets(Files files) : files_(std::move(files)) {}

    RegularFileText Read(std::string_view name, std::size_t maxBytes) const override {
        const auto it = files_.find(name);
        if (it == files_.end()) return {RegularFileText::Status::Missing, {}, "does not exist"};
        if (it->second.size() > maxBytes) {
            return {RegularFileText::Status::TooLarge, {}, "is larger than " + std::to_string(maxBytes) + " bytes"};
        }
        return {RegularFileText::Status::Read, it->second, {}};
    }
    std::optional<std::filesystem::path> LocalPath(std::string_view) const override { return std::nullopt; }

private:
    Files files_;
};

}  // namespace ryn
