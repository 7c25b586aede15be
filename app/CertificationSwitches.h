#pragma once

// Whether this build is certified for each online service of the tax authority. A service
// whose switch is off shows a notice instead of starting. Debug mode turns all of them on
// for the rest of the run.
class CertificationSwitches {
public:
    static bool Netfile;   // NETFILE/EFILE of the return
    static bool ReFile;    // re-filing an amended return
    static bool Pad;       // T185 pre-authorized debit
    static bool T1135;     // T1135 online filing
    static bool AutoFill;  // auto-fill from the tax authority

    static void EnableAll();
    // The values this build ships with.
    static void Reset();
};
