#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QWidget;

namespace kalvo::test {

// One accessible object below a window, as a screen reader meets it.
struct AccessibleNode {
    QString name;
    QAccessible::Role role;
    QObject* object;  // the widget (or null for a virtual child such as a list row)
};

// Every accessible object below `root`, depth first.
std::vector<AccessibleNode> accessibleTree(QWidget* root);

// The first object named `name` (compared without access-key markers "&") with
// `role`; null when the tree has none.
const AccessibleNode* findAccessible(const std::vector<AccessibleNode>& tree, const QString& name,
                                     QAccessible::Role role);

// A label text as a screen reader says it: "&Panel Type:" -> "Panel Type:".
QString withoutAccessKey(QString text);

// True when a screen reader finds a control of `role` under the label text
// `label` (access key removed): either the control carries that name, or a
// label with that text is its buddy. On Linux Qt names a drop-down list by
// its current entry and ties the label to it by a relation, which is what
// the second way checks.
bool labelsControl(const std::vector<AccessibleNode>& tree, const QString& label,
                   QAccessible::Role role);

// The names of the objects in `tree` with `role` that have no name, for a
// failure message ("a button nobody can name").
std::vector<QString> unnamed(const std::vector<AccessibleNode>& tree, QAccessible::Role role);

}  // namespace kalvo::test
