#pragma once

// The jurisdiction a provincial form id belongs to (the plug-in that makes it), as the
// jurisdictions' rows of Province_Forms_Info list them; 0 for a federal id or one that no
// jurisdiction claims.
int getFormProv(int formId);
