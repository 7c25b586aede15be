#pragma once
#include "CString.h"

class QWidget;

// Yes/no warnings before an operation that goes on only with the user's consent.
class CYesNoContinueDlg {
public:
    // A warning with Yes and No (No the default): true for Yes. With a message answerer
    // installed (tests, batch) the answerer answers it as a question with that title.
    static bool warnYesNoMsg(QWidget* parent, const CString& title, const CString& text);
};
