#pragma once

// The jurisdiction a provincial form id belongs to (the plug-in that makes it), as the
// jurisdictions' rows of Province_Forms_Info list them; 0 for a federal id or one that no
// jurisdiction claims.
int getFormProv(int formId);

// The jurisdiction code of a province or territory named by its two-letter code ("ON") or its
// name ("Ontario"), blanks around and letter case not counting; 0 for any other text.
int getProvince(const char* text);
