#pragma once

namespace kalvo {

class KorvoConversionPrompt;
class TVyProject;
class TagMapLabel;
class UserInteraction;

// Keeps a tag-name project's addresses consistent with its map: after the
// project is opened, and when the user picks another map file. Whatever does
// not fit is offered as one conversion (rename or clear) that the user may
// refuse.
class TagMapConversion {
  public:
    TagMapConversion(UserInteraction& ui, KorvoConversionPrompt& prompt,
                     TagMapLabel* label = nullptr);

    // False when the user refuses the conversion: the project must not open.
    bool checkAfterOpening(TVyProject& project);
    // The main screen's "Change": a new map file, then the check. Refusing the
    // conversion puts the old maps, path and label back. True when the
    // conversion was applied. Does not mark the document modified.
    bool changeMapFile(TVyProject& project);

  private:
    UserInteraction& ui_;
    KorvoConversionPrompt& prompt_;
    TagMapLabel* label_;
};

}  // namespace kalvo
