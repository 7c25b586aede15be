#pragma once

// Marks the library as the Newfoundland and Labrador plug-in. The program reaches the plug-in
// only through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov05Module {
public:
    Prov05Module();
};
