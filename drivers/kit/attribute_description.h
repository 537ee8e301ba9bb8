#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kalvo::drivers {

struct AttributeDialogSpec;

// The settings an attribute file image holds, as the plug-in's settings
// dialog names and shows them: one line "name<TAB>value<LF>" per control of
// the dialog (a hidden one too: it is a setting all the same), the name
// being the control's label without its access key and colon (after its
// group's title when it has one), the value what the control would show.
// Controls whose byte lies beyond the image are left out.
std::string describeAttributes(const AttributeDialogSpec& dialog, const std::uint8_t* bytes,
                               std::size_t length);

}  // namespace kalvo::drivers
