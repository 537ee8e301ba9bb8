#pragma once

#include <QColor>

namespace kalvo::editors {

// What one annunciator lamp of VyDuoP shows, in the order Annunciator Setup
// lists the states.
enum class LampColour { Off, Red, Amber, Green };

inline constexpr int kAnnunciatorLamps = 3;

// The colour of a lit lamp; the setup's boxes and the drawn panel share it.
// Off has none of its own (each screen draws an unlit lamp its way).
QColor litColour(LampColour colour);

}  // namespace kalvo::editors
