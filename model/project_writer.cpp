/*
 * Turns a project into the text readProject parses, value by value in the same order, so a line
 * added, dropped or moved here needs the same change in the reader.
 */
#include "model/line_writer.h"
#include "model/model_texts.h"
#include "model/project.h"
#include "model/project_file.h"

namespace kalvo {

std::string writeProject(const TVyProject& project) {
    std::string bytes;
    LineWriter out(bytes);
    out.text(model_texts::kFileSignature);
    out.number(project.systemKind());
    if (project.isMultiPanel()) {
        for (std::int32_t port = 1; port <= kMaxPanels; ++port) {
            out.number(project.portTable().model(port));
        }
        out.number(project.portTable().selectedPort());
    }
    // The reader checks this number against the port table: two panels with three occupied ports
    // would give a file it rejects.
    out.number(static_cast<std::int64_t>(project.panels().size()));
    for (const auto& panel : project.panels()) panel->write(out);

    const TVyProjectPlc& plc = project.plc();
    out.text(plc.name);
    out.text(plc.path);
    out.number(plc.encodedAddressLength);
    out.number(static_cast<std::int64_t>(plc.attributes.size()));
    for (std::uint8_t byte : plc.attributes) out.number(byte);

    out.flag(project.tagNameMode());
    if (project.tagNameMode()) out.text(project.tagMapPath());
    return bytes;
}

}  // namespace kalvo
