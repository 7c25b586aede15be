#pragma once
#include "CString.h"

// The password of a return file is kept as a salted hash of the case-folded text, never in
// clear: "pbkdf2$<iterations>$<salt base64>$<hash base64>", PBKDF2-HMAC-SHA256 over the UTF-8
// bytes. Folding the case first keeps the comparison case-insensitive.
class PasswordHash {
public:
    static constexpr int kIterations = 120000;
    static constexpr int kSaltBytes = 16;
    static constexpr int kHashBytes = 32;

    // The stored text for a password; empty for an empty password or when hashing failed.
    static CString make(const CString& password);
    // Whether the typed password matches the stored text (constant-time comparison of the
    // hashes). A stored text that is not a hash of this form is compared as clear text,
    // ignoring case, so that returns protected by earlier programs still open.
    static bool matches(const CString& typed, const CString& stored);
    // Whether the text has the form of a stored hash.
    static bool isHash(const CString& stored);
};
