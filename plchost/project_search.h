#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/panel_catalog.h"
#include "model/project_place.h"

namespace kalvo {

class TVyProject;

// One place where a search found its text.
struct SearchHit {
    enum class Match {
        Text,     // a message text, markers shown as their digits
        Address,  // an address record's address
        TagName,  // an address record's tag name (tag-name mode)
    };

    ProjectPlace place;
    Match match = Match::Text;
    // What matched, as the editors show it.
    std::string found;
    PANEL_TYPE panelModel = 0;
    // Message fields: the message's number and whether the PLC selects it.
    int messageNumber = 0;
    bool plcMessage = false;
};

// Every place of `project` where `text` occurs, panel by panel, each panel's
// own addresses before its messages. Texts and tag names match as parts,
// letter case ignored. When `text` is an address the project's plug-in
// accepts, an address matches when it is the same PLC address ("n7:0" finds
// "N7:0"); any other text matches as a part of the address texts. The
// plug-in's check says nothing while the search runs.
std::vector<SearchHit> searchProject(TVyProject& project, std::string_view text);

}  // namespace kalvo
