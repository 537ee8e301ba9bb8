#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

#include "accessibility_probe.h"

namespace kalvo::test {

// True when a screen reader finds a control of `role` under the label text
// `label` (access key removed): either the control carries that name, or a
// label with that text is its buddy. On Linux Qt names a drop-down list by
// its current entry and ties the label to it by a relation, which is what
// the second way checks.
bool labelsControl(const std::vector<AccessibleNode>& tree, const QString& label,
                   QAccessible::Role role);

}  // namespace kalvo::test
