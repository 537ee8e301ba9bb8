/*
 * Turns hex text and built commands into plain byte vectors that tests can compare, and sets up a
 * project with one panel for messages to live in.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "comm/link/command_frame.h"
#include "model/project.h"

namespace kalvo::test {

using Bytes = std::vector<std::uint8_t>;

// "AA 06 10 01" -> bytes.
inline Bytes hexBytes(const std::string& text) {
    std::istringstream in(text);
    Bytes bytes;
    unsigned value = 0;
    while (in >> std::hex >> value) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

inline Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes built(TVyXCmd& command) {
    const auto frame = command.buildFrame();
    return Bytes(frame.begin(), frame.end());
}

// A project without plug-in services holding one panel of `model`.
class PanelProject {
  public:
    explicit PanelProject(PANEL_TYPE model) : panel(project.addPanel(model)) {}

    // Must stay declared before panel, whose initializer calls into the project.
    TVyProject project;
    TVyPanel& panel;
};

}  // namespace kalvo::test
