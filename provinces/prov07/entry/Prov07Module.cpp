#include "Prov07Module.h"

Prov07Module::Prov07Module() = default;
