#pragma once

#include <string>
#include <vector>

namespace kalvo {

class TVyProject;

// What Verify found different between the project on the PC and the one
// read from the panel, one line per difference, by the same rules as the
// project's equality: "<where>: <field>: PC <value>, panel <value>", for
// instance `message 3: data item 1 address: PC "N7:0", panel "N7:1"`.
// Empty exactly when the projects are equal.
std::vector<std::string> listDifferences(const TVyProject& pc, const TVyProject& panel);

}  // namespace kalvo
