#pragma once

// Marks the library as the Prince Edward Island plug-in. The program reaches the plug-in only
// through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov10Module {
public:
    Prov10Module();
};
