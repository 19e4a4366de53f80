// Edits, drawing, marks and the verdict line.
#include "editor/EditorController.h"

#include "editor/OwnLevelFiles.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "leveledit/BoardProblems.h"
#include "leveledit/DraftFile.h"
#include "linepuzzle/Loader.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/NativeShare.h"
#include "linepuzzle/SceneMarkers.h"
#include "routing/FadeOut.h"
#include "state/OwnLevel.h"
#include "state/RynData.h"
#include "state/SceneNames.h"

namespace ryn {

// A file handed over (back from playing it, dropped on the window, named on the command line) opens.
void EditorController::Start() {
    // Made before the first Update, which submits nothing while there is no worker.
    worker_ = std::make_unique<leveledit::VerdictWorker>();
    Redraw();
    if (OwnLevel::toEditor) {
        // Both strings are copied before Reset, so Open does not depend on what Reset leaves in
        // the shared OwnLevel fields.
        const std::string text = OwnLevel::text;
        const std::string name = OwnLevel::name;
        OwnLevel::Reset();
        Open(text, name);
    }
}

void EditorController::Play() {
    // An absent verdict counts as a refusal too: Update clears it for each new revision, so after
    // an edit the button works again only once the worker has answered for that revision.
    if (!verdict_ || verdict_->kind != leveledit::VerdictKind::Clearable) {
        Say(problemText, {"EditorPlayNeedsClear"});
        return;
    }
    // Saving comes first for two reasons: a failed write leaves OwnLevel and the scene as they
    // were, and Save may give the level a new name, which the handover below has to carry.
    if (!Save()) return;
    OwnLevel::text = leveledit::SaveDraft(session_.Current());
    OwnLevel::name = name_;
    OwnLevel::playing = true;
    OwnLevel::returnScene = SceneNames::Editor;
    FadeOut::LoadScene(GetEngine(), SceneNames::Play);
}

void EditorController::OnDestroy() { worker_.reset(); }

Loader* EditorController::BoardLoader() const {
    GameObject* object = board.Get();
    return object ? object->GetComponent<Loader>() : nullptr;
}

void EditorController::Update() {
    // Redraw records the margins it drew with, so a change of the shared values leads to one
    // redraw and not one a frame.
    if (margins_.width != RynData::Width_Margin || margins_.height != RynData::Height_Margin) Redraw();
    if (!worker_) return;
    // Several edits between two frames lead to one submission, of the latest level. Dropping the
    // verdict here is what makes Play and ShowAWay refuse until the new answer comes.
    if (submitted_ != session_.Revision()) {
        worker_->Submit(session_.Revision(), session_.Level());
        submitted_ = session_.Revision();
        verdict_.reset();
        framesWaiting_ = 0;
    }
    // The worker runs beside the editing, so an answer can be late: if revision 7 is answered when
    // the session is at 8, the numbers differ, the answer is dropped and the waiting goes on.
    if (std::optional<leveledit::RevisionVerdict> found = worker_->Poll();
        found && found->revision == session_.Revision()) {
        verdict_ = std::move(found->verdict);
        if (verdict_->kind == leveledit::VerdictKind::Clearable) session_.SetSolution(verdict_->solution);
        ShowVerdict();
    } else if (!verdict_ && ++framesWaiting_ == 2) {
        // The frame that submits counts 1 when the poll finds nothing, the next one counts 2 and
        // gets here. Later frames count past 2, so the text is set once, and a quick answer
        // replaces the old verdict without this text flashing between.
        Say(verdictText, {EditorTexts::kLooking});  // the search took more than a frame
    }
}

void EditorController::ShowVerdict() {
    if (verdict_) Say(verdictText, EditorTexts::OfVerdict(*verdict_));
}

void EditorController::Say(const ObjectRef& text, const EditorTexts::Line& line) {
    GameObject* object = text.Get();
    Text* t = object ? object->GetComponent<Text>() : nullptr;
    if (t == nullptr) return;
    // An empty key is how the EditorTexts functions say "nothing to say"; it wipes the text and is
    // not looked up.
    if (line.key.empty()) {
        t->SetText("");
    } else {
        t->SetLocalizationKey(line.key, line.args);
    }
}

void EditorController::ToggleGrid() {
    session_.gridSnap = !session_.gridSnap;
    Say(gridLabel, {session_.gridSnap ? "EditorGridOn" : "EditorGrid"});
}

void EditorController::Undo() {
    if (session_.Undo()) Redraw();
}

void EditorController::Redo() {
    if (session_.Redo()) Redraw();
}

void EditorController::Edited(const leveledit::EditOutcome& outcome) {
    if (!outcome.Done()) {
        // For a refusal without words of its own OfRefusal returns an empty line, which clears the
        // text.
        Say(problemText, EditorTexts::OfRefusal(outcome));
        return;
    }
    Redraw();
}

void EditorController::Redraw() {
    margins_ = {RynData::Width_Margin, RynData::Height_Margin};
    // A stroke being shown was worked out for the board before this redraw, so its sequence and
    // its segments go first.
    ClearStroke();
    // The level is shown before the marks are drawn, because DrawMarks asks the MapData where the
    // nodes are.
    if (Loader* loader = BoardLoader()) loader->ShowLevel(session_.Level());
    DrawMarks();
}

void EditorController::DrawMarks() {
    GameObject* container = marksContainer.Get();
    const MapData* map = MapData::instance;
    // Without a container or a map the method ends here, and the problem text keeps what it said.
    if (container == nullptr || map == nullptr) return;
    for (GameObject* child : container->Children()) GetEngine().Destroy(child);
    const std::vector<leveledit::Problem> problems = leveledit::FindProblems(session_.Level());
    for (const leveledit::Problem& problem : problems) {
        for (const int n : problem.nodes) {
            // A missing template leaves out the marks of its sort, but the reason below is still
            // said.
            if (!nodeMarkTemplate) break;
            GameObject& mark = GetEngine().Instantiate(nodeMarkTemplate, container);
            mark.GetTransform().SetPosition(map->NodePosition(n));
        }
        for (const levelgen::BoardLine& line : problem.lines) {
            if (!lineMarkTemplate) break;
            GameObject& mark = GetEngine().Instantiate(lineMarkTemplate, container);
            SceneMarkers::PlaceLine(mark, map->NodePosition(line.a), map->NodePosition(line.b), markColor);
        }
    }
    // Only the first problem is put into words, though all are marked. With no problem the text is
    // cleared, so a message from Save or Open lasts until the next redraw at the latest.
    Say(problemText, problems.empty() ? EditorTexts::Line{} : EditorTexts::Line{EditorTexts::KeyOf(problems[0].kind)});
}

bool EditorController::Open(const std::string& text, const std::string& name) {
    // The text is loaded into a local first; session_ and name_ change only after it has been
    // accepted.
    const leveledit::DraftLoad load = leveledit::LoadDraft(text);
    if (!load.ok) {
        GetEngine().GetLog().Warning("Level file " + name + " refused: " + load.reason);
        Say(problemText, {"EditorFileRefused", {load.reason}});
        return false;
    }
    session_ = leveledit::EditSession(load.draft);
    name_ = name;
    // Otherwise, with revision 3 submitted last, a new session standing at 3 would look already
    // submitted and get no search.
    submitted_ = UINT64_MAX;  // the new session counts its revisions from the start again
    Redraw();
    return true;
}

std::filesystem::path EditorController::Folder() const { return GetEngine().DataFolder() / kFolder; }

std::optional<std::filesystem::path> EditorController::Save() {
    // A level never named has an empty name_, which is not valid, so it gets a free one such as
    // "level-1". The name is kept, and the next Save writes over the same file.
    if (!OwnLevelFiles::ValidName(name_)) name_ = OwnLevelFiles::FreshName(Folder());
    // Write returns the error's text, so a value here means failure.
    if (const auto error = OwnLevelFiles::Write(Folder(), name_, leveledit::SaveDraft(session_.Current()))) {
        GetEngine().GetLog().Error("The level " + name_ + " could not be saved in " + Folder().string() + ": " +
                                   *error);
        Say(problemText, {"EditorSaveFailed"});
        return std::nullopt;
    }
    Say(problemText, {"EditorSaved", {name_}});
    return OwnLevelFiles::PathOf(Folder(), name_);
}

void EditorController::Share() {
    // Save runs before the share component is checked: the level is written even where nothing can
    // be shared.
    const std::optional<std::filesystem::path> file = Save();
    NativeShare* share = GetComponent<NativeShare>();
    if (!file || share == nullptr) return;
    Localization& words = GetEngine().GetLocalization();
    // Without a table entry the pattern is just "{0}", and the shared text is the file's path
    // alone.
    const std::string text = Localization::Fill(words.Get("EditorShareText").value_or("{0}"), {file->string()});
    // The picture's path is the level's with another ending: "level-3.xml" gives "level-3.png".
    share->Share(text, OwnLevelFiles::PathOf(Folder(), name_).replace_extension(".png"), "", name_);
}

void EditorController::Renamed(const std::string& from, const std::string& to) {
    // Without this the next Save would write a second file under the old name.
    if (name_ == from) name_ = to;
}

}  // namespace ryn
