#pragma once

// Marks the library as the New Brunswick plug-in. The program reaches the plug-in
// only through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov04Module {
public:
    Prov04Module();
};
