/*
 * Puts the incomplete-map question to the user as a Yes/No message and turns the answer into a
 * bool.
 */
#include "conversion_prompt.h"

#include "common/user_interaction.h"
#include "fill_in_order.h"
#include "tag_map_texts.h"

namespace kalvo {

std::string incompleteTagMapText(const std::string& mapPath) {
    return fillInOrder(tag_map_texts::kIncompleteQuestion, {mapPath});
}

// The messages stay unused here, since the box carries only the question with the map's path.
bool InteractionConversionPrompt::confirm(const std::vector<std::string>&,
                                          const std::string& mapPath) {
    const Message question{incompleteTagMapText(mapPath), MessageIcon::Question,
                           MessageButtons::YesNo, tag_map_texts::kIncompleteTitle, std::nullopt};
    return ui_.show(question) == MessageAnswer::Yes;
}

}  // namespace kalvo
