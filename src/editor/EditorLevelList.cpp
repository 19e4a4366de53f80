// The saved levels' list and its four actions.
#include "editor/EditorLevelList.h"

#include "editor/EditorController.h"
#include "editor/OwnLevelFiles.h"
#include "engine/Engine.h"
#include "engine/RegularFile.h"
#include "engine/Text.h"
#include "routing/FadeOut.h"
#include "state/OwnLevel.h"
#include "state/SceneNames.h"

namespace ryn {

namespace {

// 1,048,576 bytes, the limit handed to the reader of a level file.
constexpr std::size_t kMaxLevelFileBytes = 1 << 20;

Text* TextOf(const ObjectRef& ref) { return ref ? ref->GetComponent<Text>() : nullptr; }

// Drops the last UTF-8 character.
void DropLast(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop has removed the continuation bytes, and this removes the lead byte. For "é", bytes
    // C3 A9, the loop takes A9 and this line C3; for an ASCII letter the loop takes nothing.
    if (!text.empty()) text.pop_back();
}

}  // namespace

EditorController* EditorLevelList::Editor() const {
    return editor ? editor->GetComponent<EditorController>() : nullptr;
}

void EditorLevelList::OnDestroy() {
    // The handler holds a pointer to this list, so it must not outlive it. It is cleared only
    // during a rename, as at other times it is not this list's. The name being typed is not
    // applied.
    if (renaming_ != -1) GetEngine().textInputHandler = nullptr;
}

bool EditorLevelList::Covers() const {
    const GameObject* p = panel.Get();
    return p != nullptr && p->ActiveSelf();
}

void EditorLevelList::Show() {
    if (GameObject* p = panel.Get()) p->SetActive(true);
    // Cleared before Refresh, which may put the empty-list note there.
    Say("");
    Refresh();
}

void EditorLevelList::Hide() {
    // Closing the list takes the typed name, just as enter does.
    EndRename();
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

void EditorLevelList::Refresh() {
    const EditorController* e = Editor();
    names_ = e ? OwnLevelFiles::List(e->Folder()) : std::vector<std::string>{};
    // Names past the last row are dropped, so an index valid for names_ is also valid for the row
    // arrays.
    if (names_.size() > kRows) names_.resize(kRows);
    // After a new listing a row number may stand for another level, so a pending "Sure?" is
    // forgotten and the loop below resets the labels.
    confirming_ = -1;
    for (std::size_t i = 0; i < kRows; ++i) {
        const bool used = i < names_.size();
        if (GameObject* row = rows[i].Get()) row->SetActive(used);
        // Writing the name again also removes the "_" shown while it was being typed.
        if (Text* t = TextOf(names[i]); t && used) t->SetText(names_[i]);
        if (Text* t = TextOf(deleteLabels[i])) t->SetLocalizationKey("EditorDelete");
    }
    if (names_.empty()) Say("EditorLevelsEmpty");
}

void EditorLevelList::Say(const std::string& key, std::vector<std::string> args) {
    if (Text* t = TextOf(note)) {
        if (key.empty()) {
            t->SetText("");
        } else {
            t->SetLocalizationKey(key, std::move(args));
        }
    }
}

std::string EditorLevelList::ReadLevel(int row) {
    // Neither the row nor the editor is checked here; Open and Play do that before they call.
    const RegularFileText read = ReadRegularFile(
        OwnLevelFiles::PathOf(Editor()->Folder(), names_[static_cast<std::size_t>(row)]), kMaxLevelFileBytes);
    if (!read.Read())
        GetEngine().GetLog().Error("Level " + names_[static_cast<std::size_t>(row)] + ": the file " + read.Problem());
    return read.text;
}

void EditorLevelList::Open(int row) {
    if (row < 0 || row >= static_cast<int>(names_.size()) || Editor() == nullptr) return;
    // The list stays open when the editor refuses the file. Hide has to come after Open: if this
    // row is being renamed from "a" to "b", Open reads a.xml and takes the name "a", then Hide
    // ends the rename and Renamed moves the editor on to "b".
    if (Editor()->Open(ReadLevel(row), names_[static_cast<std::size_t>(row)])) Hide();
}

void EditorLevelList::Play(int row) {
    if (row < 0 || row >= static_cast<int>(names_.size()) || Editor() == nullptr) return;
    // Reset comes before the fields are filled, so nothing from an earlier handover is mixed in.
    OwnLevel::Reset();
    OwnLevel::text = ReadLevel(row);
    OwnLevel::name = names_[static_cast<std::size_t>(row)];
    OwnLevel::playing = true;
    OwnLevel::returnScene = SceneNames::Editor;
    FadeOut::LoadScene(GetEngine(), SceneNames::Play);
}

void EditorLevelList::Rename(int row) {
    if (row < 0 || row >= static_cast<int>(names_.size())) return;
    if (renaming_ == row) {
        EndRename();
        return;
    }
    // Ends a rename on another row before renaming_ and typed_ are taken over. It may list the
    // files again, so the name is read from names_ afterwards.
    EndRename();
    renaming_ = row;
    typed_ = names_[static_cast<std::size_t>(row)];
    // The "_" stands for the cursor and is only in the shown text; typed_ never gets it from here.
    if (Text* t = TextOf(names[static_cast<std::size_t>(row)])) t->SetText(typed_ + "_");
    GetEngine().textInputHandler = [this](std::string_view text) { Typed(text); };
}

void EditorLevelList::Typed(std::string_view text) {
    if (text == "\n") {
        EndRename();
        return;
    }
    // Enter and backspace arrive as text like the letters do, so they are caught before anything
    // is appended.
    if (text == "\b") {
        DropLast(typed_);
    } else if (typed_.size() + text.size() <= OwnLevelFiles::kMaxNameLength) {
        // The limit counts bytes, not letters. Input that does not fit is left out whole, so a
        // two-byte letter is never cut in half when one byte is free.
        typed_ += text;
    }
    if (Text* t = TextOf(names[static_cast<std::size_t>(renaming_)])) t->SetText(typed_ + "_");
}

// The typed name is taken when it is a good one; the old name stays otherwise, and the note says why.
void EditorLevelList::EndRename() {
    // Hide and Rename call this whether or not a name is being typed.
    if (renaming_ == -1) return;
    GetEngine().textInputHandler = nullptr;
    // A copy, because Refresh replaces names_ while the old name may still be needed.
    const std::string from = names_[static_cast<std::size_t>(renaming_)];
    renaming_ = -1;
    if (typed_ == from || Editor() == nullptr) {
        Refresh();
        return;
    }
    std::error_code error;
    // The order matters: a name is looked up on the disk only after ValidName has passed it, so a
    // typed "/" never becomes part of a path.
    const char* refusal = !OwnLevelFiles::ValidName(typed_) ? "EditorNameInvalid"
                          : std::filesystem::exists(OwnLevelFiles::PathOf(Editor()->Folder(), typed_), error)
                              ? "EditorNameTaken"
                              : nullptr;
    if (refusal == nullptr) {
        if (const auto failed = OwnLevelFiles::Rename(Editor()->Folder(), from, typed_)) {
            GetEngine().GetLog().Error("Level " + from + " not renamed to " + typed_ + ": " + *failed);
            refusal = "EditorRenameFailed";
        } else {
            // Told only after the file has moved, so the editor's name follows the file.
            Editor()->Renamed(from, typed_);
        }
    }
    Refresh();
    // Said after Refresh, which can write to the same note.
    if (refusal != nullptr) Say(refusal);
}

void EditorLevelList::Delete(int row) {
    if (row < 0 || row >= static_cast<int>(names_.size()) || Editor() == nullptr) return;
    if (confirming_ != row) {
        // Refresh sets confirming_ back to -1, so the new row is stored after it. Tapping row 2
        // and then row 4 turns row 2's label back to "Delete" and asks on row 4; only a second tap
        // on 4 goes on to the removal.
        Refresh();
        confirming_ = row;
        if (Text* t = TextOf(deleteLabels[static_cast<std::size_t>(row)])) t->SetLocalizationKey("EditorDeleteSure");
        return;
    }
    if (const auto error = OwnLevelFiles::Remove(Editor()->Folder(), names_[static_cast<std::size_t>(row)])) {
        GetEngine().GetLog().Error("Level " + names_[static_cast<std::size_t>(row)] + " not deleted: " + *error);
    }
    // Lists again whether or not the removal worked, so the rows show what is on the disk.
    Refresh();
}

}  // namespace ryn
