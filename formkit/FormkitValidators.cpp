#include "FormkitValidators.h"
#include <cstring>

bool CheckSIN(const char* utf8Text)
{
    if (!utf8Text || std::strlen(utf8Text) != 9)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        char c = utf8Text[i];
        if (c < '0' || c > '9')
            return false;
        int d = c - '0';
        // Every second digit is doubled and its digits added (mod-10 check).
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}
