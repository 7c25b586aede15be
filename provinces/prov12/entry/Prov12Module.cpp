#include "Prov12Module.h"

Prov12Module::Prov12Module() = default;
