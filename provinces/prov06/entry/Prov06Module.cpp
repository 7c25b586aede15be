#include "Prov06Module.h"

Prov06Module::Prov06Module() = default;
