/*
 * Runs the import as one sequence in which the first step that fails, is cancelled or changes
 * nothing ends it with null: choose the file, choose the mode, read the bytes, import, then look
 * at the result. Both questions come before the file is read, so a cancel leaves it untouched. The
 * result is one value that is tested first for problems and then for changes, and its panel is
 * handed out after both tests.
 */
#include "editors/messages/message_import_run.h"

#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/widgets/log_window.h"
#include "interchange/interchange_texts.h"
#include "interchange/message_csv.h"
#include "interchange/text_fill.h"
#include "model/file_access.h"
#include "model/panel.h"

namespace kalvo::editors {
namespace {

namespace texts = interchange_texts;
using interchange::fill;

std::optional<interchange::ImportMode> askMode(UserInteraction& ui) {
    Message question{texts::kImportQuestion, MessageIcon::Question, MessageButtons::YesNoCancel,
                     texts::kImportTitle, MessageAnswer::Yes};
    // The texts stand in the order Yes, No, Cancel, and the switch relies on that: the Merge
    // button answers Yes, Replace all answers No.
    question.buttonTexts = {texts::kMerge, texts::kReplaceAll, texts::kCancel};
    switch (ui.show(question)) {
        case MessageAnswer::Yes:
            return interchange::ImportMode::Merge;
        case MessageAnswer::No:
            return interchange::ImportMode::Replace;
        // Any answer other than Yes or No counts as a cancel, so no import starts without a chosen
        // mode.
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<TVyPanel> runMessageImport(TVyPanel& panel, UserInteraction& ui, QWidget* parent) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.title = texts::kImportTitle;
    choice.filter = texts::kCsvFilter;
    choice.defaultExtension = texts::kCsvExtension;
    const auto path = ui.chooseFile(choice);
    if (!path) return nullptr;
    const auto mode = askMode(ui);
    if (!mode) return nullptr;
    const auto csv = readFileBytes(*path);
    if (!csv) {
        ui.showError(fill(texts::kCannotRead, {*path}));
        return nullptr;
    }
    interchange::MessageImport result = interchange::importMessages(*csv, *path, panel, *mode);
    if (!result.ok()) {
        std::vector<std::string> lines{
            fill(texts::kImportFailed, {std::to_string(result.problems.size()), *path}) + "\n\n"};
        for (const std::string& problem : result.problems) lines.push_back(problem + "\n");
        CLog log(std::move(lines), QString::fromLatin1(texts::kProblemsTitle), help::kInterchange,
                 ui, parent);
        log.exec();
        return nullptr;
    }
    if (!result.changed()) {
        ui.show({texts::kImportUnchanged, MessageIcon::Information, MessageButtons::Ok,
                 texts::kImportTitle, {}});
        return nullptr;
    }
    // A member of a local is not moved implicitly on return and a unique_ptr cannot be copied, so
    // the move is written out.
    return std::move(result.panel);
}

}  // namespace kalvo::editors
