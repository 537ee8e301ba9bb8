/*
 * Counts each incoming frame against the armed faults it matches and picks at most one to strike.
 */
#include "sim_faults.h"

namespace kalvo {

void TVySimFaultPlan::add(const TVySimFault& fault) {
    armed_.push_back({fault});
}

void TVySimFaultPlan::clear() {
    armed_.clear();
}

std::optional<TVySimFault> TVySimFaultPlan::strike(std::uint8_t code) {
    std::optional<TVySimFault> striking;
    for (Armed& armed : armed_) {
        const TVySimFault& fault = armed.fault;
        if (fault.command && *fault.command != code) continue;
        ++armed.seen;
        const bool due =
            armed.seen > fault.after && (fault.times == 0 || armed.struck < fault.times);
        // A due fault that loses to an earlier one keeps its strike for a later frame; after 2,
        // times 1 strikes the third matching frame.
        if (due && !striking) {
            ++armed.struck;
            striking = fault;
        }
    }
    return striking;
}

}  // namespace kalvo
