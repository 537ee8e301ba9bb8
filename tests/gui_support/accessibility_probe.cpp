/*
 * Flattens the accessibility tree of a window into a list that tests can search. accessibleTree()
 * takes the root and lets collect() append its descendants, and the lookups then work on that
 * list. Names are compared after withoutAccessKey() on both sides, so a caller may write a label
 * with or without its "&".
 */
#include "accessibility_probe.h"

#include <QWidget>

namespace kalvo::test {
namespace {

// Appends each valid child before its own descendants, which gives the depth-first order. An
// invalid child is skipped together with what lies below it.
void collect(QAccessibleInterface* node, std::vector<AccessibleNode>& out, int depth) {
    // Deep enough for any dialog; guards against a cycle in a broken tree.
    if (!node || depth > 64) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || !child->isValid()) continue;
        out.push_back({child->text(QAccessible::Name), child->role(), child->object()});
        collect(child, out, depth + 1);
    }
}

}  // namespace

QString withoutAccessKey(QString text) {
    // "&&" stands for a literal "&"; any other "&" only marks the key.
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                result += u'&';
                // Steps over the second "&" of a pair so it is not read as a marker: "&Save &&
                // exit" becomes "Save & exit".
                ++i;
            }
            continue;
        }
        result += text[i];
    }
    return result;
}

std::vector<AccessibleNode> accessibleTree(QWidget* root) {
    std::vector<AccessibleNode> out;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(root);
    // Without an interface for the root the list is empty, and searches in it find nothing.
    if (!top) return out;
    out.push_back({top->text(QAccessible::Name), top->role(), top->object()});
    collect(top, out, 0);
    return out;
}

const AccessibleNode* findAccessible(const std::vector<AccessibleNode>& tree, const QString& name,
                                     QAccessible::Role role) {
    const QString wanted = withoutAccessKey(name);
    for (const AccessibleNode& node : tree) {
        // The result points into the caller's list and is valid only as long as that list is.
        if (node.role == role && withoutAccessKey(node.name) == wanted) return &node;
    }
    return nullptr;
}

std::vector<QString> unnamed(const std::vector<AccessibleNode>& tree, QAccessible::Role role) {
    std::vector<QString> out;
    for (const AccessibleNode& node : tree) {
        // A name of blanks alone counts as missing.
        if (node.role != role || !node.name.trimmed().isEmpty()) continue;
        out.push_back(node.object ? node.object->objectName() + " (" +
                                        node.object->metaObject()->className() + ")"
                                  : QStringLiteral("(virtual child)"));
    }
    return out;
}

bool labelsControl(const std::vector<AccessibleNode>& tree, const QString& label,
                   QAccessible::Role role) {
    // The direct name is tried first; the relations are asked only if no control of that role
    // carries it.
    if (findAccessible(tree, label, role)) return true;
    const QString wanted = withoutAccessKey(label);
    for (const AccessibleNode& node : tree) {
        if (node.role != QAccessible::StaticText || withoutAccessKey(node.name) != wanted) continue;
        // Goes back to the live object, so the window must still exist, unlike for the searches by
        // name. A virtual child has no object, yields null here and is skipped.
        QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(node.object);
        if (!labelInterface) continue;
        for (const auto& [target, relation] : labelInterface->relations(QAccessible::Labelled)) {
            if (target && target->role() == role) return true;
        }
    }
    return false;
}

}  // namespace kalvo::test
