#pragma once

#include <array>
#include <cstdint>

#include "model/vy_tag.h"

namespace kalvo {

// The five function keys and five LEDs of the text panels.
class TVyButtonsLeds {
  public:
    static constexpr int kCount = 5;

    // Per LED: 0 "By Button", 1 "By Button & Flash", 2 "By PLC".
    // Per button: 0 "Momentary", 1 "Alternate", 2 "Panel Set & PLC Release".
    using Modes = std::array<std::int32_t, kCount>;

    explicit TVyButtonsLeds(TVyProject* project);

    TVyTag& ledWord() { return ledWord_; }
    const TVyTag& ledWord() const { return ledWord_; }
    TVyTag& buttonWord() { return buttonWord_; }
    const TVyTag& buttonWord() const { return buttonWord_; }
    Modes& ledControl() { return ledControl_; }
    const Modes& ledControl() const { return ledControl_; }
    Modes& buttonAction() { return buttonAction_; }
    const Modes& buttonAction() const { return buttonAction_; }

    // Both words are plain binary words, whatever a file or an editor said.
    void forceWordKinds();
    // All ten modes back to 0; the words stay.
    void resetModes();

    bool equals(const TVyButtonsLeds& other) const;

  private:
    TVyTag ledWord_;
    TVyTag buttonWord_;
    Modes ledControl_{};
    Modes buttonAction_{};
};

}  // namespace kalvo
