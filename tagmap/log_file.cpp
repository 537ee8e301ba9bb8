#include "log_file.h"

#include <QFile>
#include <QString>

#include "common/user_interaction.h"
#include "fill_in_order.h"
#include "tag_map_texts.h"

namespace kalvo {

bool writeLogFile(const std::string& path, std::string_view text) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    const auto size = static_cast<qint64>(text.size());
    return file.write(text.data(), size) == size && file.flush();
}

bool saveLogFile(UserInteraction& ui, const FileChoice& choice, std::string_view text) {
    const auto path = ui.chooseFile(choice);
    if (!path) return false;
    if (writeLogFile(*path, text)) return true;
    // Closing the window as if the log were saved would lose it unnoticed.
    ui.showError(fillInOrder(tag_map_texts::kLogNotSaved, {*path}));
    return false;
}

}  // namespace kalvo
