#include "FirstNationTable.h"

// Names and settlement numbers as Form YT432 (Yukon First Nations tax) lists the
// self-governing Yukon First Nations; the numbers 11005 and 11008 are not in use.
const FirstNationInfo g_FirstNationInfo[] = {
    {"", "", 0.0},
    {"Carcross/Tagish", "11001", 1.0},
    {"Champagne and Aishihik", "11002", 2.0},
    {"Kluane", "11003", 3.0},
    {"Kwanlin Dun", "11004", 4.0},
    {"Little Salmon/Carmacks", "11006", 5.0},
    {"Nacho Nyak Dun", "11007", 6.0},
    {"Selkirk", "11009", 7.0},
    {"Ta'an Kw\u00e4ch'\u00e4n", "11010", 8.0},
    {"Teslin Tlingit", "11011", 9.0},
    {"Tr'ond\u00ebk Hw\u00ebch'in", "11012", 10.0},
    {"Vuntut Gwitchin", "11013", 11.0},
};

const int g_FirstNationTotal = int(sizeof(g_FirstNationInfo) / sizeof(g_FirstNationInfo[0]));
