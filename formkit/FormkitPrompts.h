#pragma once
#include "CString.h"
#include <functional>

// A text the user types in answer to data or document code (a return password, a name).
// The program asks with a small input dialog; tests and batch runs install an answerer.
// Answers: true with the text in out, false when the user cancelled.
using TextAnswerer = std::function<bool(const CString& title, const CString& prompt, CString& out, bool secret)>;

void setTextAnswerer(TextAnswerer answerer);  // empty: back to the dialog
// secret: the typed characters are not shown. Without a text answerer, a run that answers
// messages without dialogs (tests, batch) or that has no user interface gets a cancel.
bool gAskText(const CString& title, const CString& prompt, CString& out, bool secret);
