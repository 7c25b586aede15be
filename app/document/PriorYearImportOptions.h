#pragma once

// The choices of the prior-year import, one byte each.
struct PriorYearImportOptions {
    unsigned char fld_KeepNotes = 1;     // keep the prior year's notes
    unsigned char fld_bIncludeSFD = 0;   // year-roll flag for statement forms
    unsigned char fld_KeepForms = 0;     // keep every form and slip
    unsigned char fld_iCopyData = 0;     // 0 without any data, 1 copy all of old data
    unsigned char fld_bMakeCoupled = 0;  // turn an uncoupled return into a coupled one
};
