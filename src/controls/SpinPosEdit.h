#pragma once

#include "platform/Edit.h"

// The main window's number field: a plain edit control; digits only comes
// from its style.
class CSpinPosEdit : public CEdit {};
