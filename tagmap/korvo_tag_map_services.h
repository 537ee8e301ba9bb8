#pragma once

#include "conversion_prompt.h"
#include "model/tag_map_services.h"

namespace kalvo {

class UserInteraction;

// What opening a tag-name project needs from this module, for the project
// document: the map file the project names, then the check against it.
class KorvoTagMapServices : public TagMapServices {
  public:
    // Without a prompt of its own the question goes through `ui`.
    explicit KorvoTagMapServices(UserInteraction& ui, KorvoConversionPrompt* prompt = nullptr);

    bool loadProjectMap(TVyProject& project) override;
    bool checkAfterOpen(TVyProject& project) override;

  private:
    UserInteraction& ui_;
    InteractionConversionPrompt fallback_;
    KorvoConversionPrompt& prompt_;
};

}  // namespace kalvo
