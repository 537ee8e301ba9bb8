#include "dexmor/dexmor.h"

CDexmor::CDexmor() : m_bShowMessages(true) {}

// Out of line so that the class's vtable lives in the library.
CDexmor::~CDexmor() = default;
