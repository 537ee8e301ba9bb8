#pragma once

#include <memory>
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

// What Verify holds the panel's read against: the project itself or, in a
// multi-panel project, its current panel alone with the project's PLC. A
// panel holds one panel's program, so a whole multi-panel project would never
// be the same as what a panel gives back.
class VerifyTarget {
  public:
    explicit VerifyTarget(const TVyProject& project);
    ~VerifyTarget();
    const TVyProject& project() const {
        if (single_) return *single_;
        return whole_;
    }

  private:
    const TVyProject& whole_;
    std::unique_ptr<TVyProject> single_;
};

}  // namespace kalvo
