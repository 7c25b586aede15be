#include "CrownForms.h"

CrownForms::CrownForms() = default;
