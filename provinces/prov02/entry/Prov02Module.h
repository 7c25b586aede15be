#pragma once

// Marks the library as the British Columbia plug-in. The program reaches the plug-in only
// through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov02Module {
public:
    Prov02Module();
};
