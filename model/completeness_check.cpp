/*
 * Decides whether a panel has enough in it to be written. The null test comes first, so a missing
 * panel falls through to the incomplete report.
 */
#include "completeness_check.h"

#include "model/model_texts.h"
#include "model/panel.h"

namespace kalvo {

CompletenessReport checkCompleteness(const TVyPanel* panel) {
    CompletenessReport report;
    if (panel && (panel->isSetPointModel() || panel->hasLocalMessages())) return report;
    report.complete = false;
    report.texts = {model_texts::kIncompleteHeading, model_texts::kNoLocalMessages};
    return report;
}

}  // namespace kalvo
