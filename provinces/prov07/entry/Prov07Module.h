#pragma once

// Marks the library as the Northwest Territories plug-in. The program reaches the plug-in only
// through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov07Module {
public:
    Prov07Module();
};
