/*
 * Tries the accessible name first, then looks for static texts equal to the label without access
 * keys and follows their Labelled relations to a control of the wanted role.
 */
#include "labelled_controls.h"

#include <QLabel>

namespace kalvo::test {

bool labelsControl(const std::vector<AccessibleNode>& tree, const QString& label,
                   QAccessible::Role role) {
    if (findAccessible(tree, label, role)) return true;
    const QString wanted = withoutAccessKey(label);
    for (const AccessibleNode& node : tree) {
        if (node.role != QAccessible::StaticText || withoutAccessKey(node.name) != wanted) continue;
        QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(node.object);
        // Skips just this node, so a later label with the same text can still match.
        if (!labelInterface) continue;
        for (const auto& [target, relation] : labelInterface->relations(QAccessible::Labelled)) {
            if (target && target->role() == role) return true;
        }
    }
    return false;
}

}  // namespace kalvo::test
