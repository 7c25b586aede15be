#include "Prov08Module.h"

Prov08Module::Prov08Module() = default;
