#include "Prov03Module.h"

Prov03Module::Prov03Module() = default;
