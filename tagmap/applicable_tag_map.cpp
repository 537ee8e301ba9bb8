/*
 * Chooses between the project's two tag maps by the current panel's model, afresh on each call.
 */
#include "applicable_tag_map.h"

#include <utility>

#include "model/panel.h"
#include "model/project.h"

namespace kalvo {

const TVyTagMap& applicableTagMap(const TVyProject& project) {
    const TVyPanel* panel = project.currentPanel();
    const bool setPoint = panel && panel->isSetPointModel();
    return setPoint ? project.tagMaps().setPoint : project.tagMaps().general;
}

TVyTagMap& applicableTagMap(TVyProject& project) {
    // std::as_const selects the const overload; without it this function would call itself.
    return const_cast<TVyTagMap&>(applicableTagMap(std::as_const(project)));
}

}  // namespace kalvo
