#include "Prov04Module.h"

Prov04Module::Prov04Module() = default;
