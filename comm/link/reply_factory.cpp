/*
 * Supplies the factory's defaults: its virtual destructor and an empty trace mask.
 */
#include "comm/link/reply_factory.h"

namespace kalvo {

TVyReplyFactory::~TVyReplyFactory() = default;

TVyTraceMask TVyReplyFactory::traceMask(std::uint8_t) const {
    return {};
}

}  // namespace kalvo
