#pragma once

// The jurisdiction a provincial form id belongs to (the plug-in that makes it); 0 for a
// federal id or one that no jurisdiction claims. Rows are added as provincial forms come in.
int getFormProv(int formId);
