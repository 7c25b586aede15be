#include "Prov09Module.h"

Prov09Module::Prov09Module() = default;
