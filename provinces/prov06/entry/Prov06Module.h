#pragma once

// Marks the library as the Nova Scotia plug-in. The program reaches the plug-in
// only through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov06Module {
public:
    Prov06Module();
};
