#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/project_document.h"
#include "plchost/model_plc_services.h"
#include "tagmap/korvo_tag_map_services.h"

namespace kalvo {
class TVyPanel;
}

namespace kalvo::cli {

class CliContext;

// A project file opened as File Open opens it (its PLC's plug-in loaded,
// every address validated again, the map of a Korvo project read), for the
// commands that work on the file without a panel.
class OpenedProject {
  public:
    explicit OpenedProject(CliContext& context);

    // False after the reader's own messages.
    bool open(const std::string& path);
    ProjectDocument& document() { return document_; }
    TVyProject& project() { return *document_.project(); }
    // The current panel, or the one on `port`; throws UsageError when the
    // project has none there.
    TVyPanel& panel(const std::optional<int>& port);

  private:
    ModelPlcServices services_;
    KorvoTagMapServices tagMaps_;
    ProjectDocument document_;
};

}  // namespace kalvo::cli
