#include "Prov05Module.h"

Prov05Module::Prov05Module() = default;
