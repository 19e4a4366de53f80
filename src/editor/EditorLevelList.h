// The list of the player's saved levels over the editor: open one, play it, rename it (typed in
// place, enter or a second tap ends), or delete it (a second tap on "Sure?" does). The eight newest
// show. A failing disk is said in the list's note and the log; no file is touched but the one named.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BackKeyCover.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class EditorController;

class EditorLevelList final : public Component, public BackKeyCover {
public:
    static constexpr int kRows = 8;

    // Scene references.
    ObjectRef panel;                            // shown while the list is open
    ObjectRef editor;                           // carries the EditorController
    std::array<ObjectRef, kRows> rows;          // hidden past the last level
    std::array<ObjectRef, kRows> names;         // texts
    std::array<ObjectRef, kRows> deleteLabels;  // texts: "Delete", then "Sure?"
    ObjectRef note;                             // text

    void OnDestroy() override;
    // The back key closes the list, as Close does.
    bool Covers() const override;
    void OnBackKey() override { Hide(); }

    void Show();
    void Hide();
    void Open(int row);
    void Play(int row);
    void Rename(int row);
    void Delete(int row);
    const std::vector<std::string>& Names() const { return names_; }

private:
    void Refresh();
    void Typed(std::string_view text);
    void EndRename();
    void Say(const std::string& key, std::vector<std::string> args = {});
    std::string ReadLevel(int row);
    EditorController* Editor() const;

    std::vector<std::string> names_;
    int renaming_ = -1;
    std::string typed_;
    int confirming_ = -1;
};

}  // namespace ryn
