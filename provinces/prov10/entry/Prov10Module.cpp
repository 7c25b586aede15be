#include "Prov10Module.h"

Prov10Module::Prov10Module() = default;
