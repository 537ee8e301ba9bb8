#pragma once

#include "editors/editor_factory.h"

namespace kalvo::editors {

// The program's editors, one case per kind.
class StandardEditorFactory : public EditorFactory {
  public:
    bool isAvailable(EditorKind kind) const override;
    bool run(EditorKind kind, EditorContext& context) override;
    QString title(EditorKind kind) const override;
};

}  // namespace kalvo::editors
