#pragma once

// Validators of entered texts; true for an acceptable value.

// A social insurance number: exactly nine digits, no blanks or dashes, passing the
// check-digit test. "000000000" passes; callers that refuse it test it themselves.
bool CheckSIN(const char* utf8Text);
