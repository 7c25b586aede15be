#pragma once
#include "CString.h"
#include <QDate>
#include <set>
#include <string>

// a / b, or c when b is 0.
double div(double a, double b, double c);

// Dates.
int GetDaysInYear(int year);
// Days of the year from January 1 to the given day, both counted (January 1 gives 1).
int GetDaysFromYearStart(int year, int month, int day);
// Days from date1 to date2, both counted; 0 when either is missing or date2 is before date1.
int GetDaysBetween(const QDate& date1, const QDate& date2);
// Days of the year spent resident in Canada, from the dates of entry and of departure
// (either may be missing); an entry after the departure counts the days outside the gap.
int DaysInCanadaInTaxYear(int year, const QDate& entry, const QDate& departure);
// Whole months from date1 to date2: a month whose day is not reached yet does not count
// (2025-01-01 to 2025-12-31 is 11, to 2026-01-01 is 12); 0 when either is missing.
int GetMonthsBetween(const QDate& date1, const QDate& date2);
// Age at the end of the year; -1 without a birth date.
int GetAge(int year, const QDate& birth);
// Style 2: "yyyy-MM-dd"; style 1: "MM/dd/yyyy"; otherwise "yyyy-MM-dd".
CString GetDateStr(const QDate& date, int style);
// Now, from the program's clock: form 0 date and time, 1 the date only.
CString GetCurTime(int form);
CString getCurTimeStr();

// Texts.
CString GetPureDigitStr(const CString& text);
// A postal code as filed: every blank taken out, letters in upper case ("k1a 0b1" -> "K1A0B1").
CString GetRawPostcode(const CString& text);
// Whether the text holds any character of the set.
bool StringHasChars(const CString& text, const char* set);
bool isNumericStr(const CString& text, bool allowBlank);
// Whether the text is made of decimal digits only (an empty text is not); option: 0, no
// other character allowed.
bool CheckIsDigitStr(const CString& text, int option);
bool isAlphabetic(char c);
CString makeValidFilename(const CString& text);
// The number a text stands for; ok is false (result 0) when it stands for none.
double myStringToDouble(const std::string& text, bool* ok = nullptr);
CString myDoubleToString(double v, int decimals = 2);
// The SHA-256 digest of the text's UTF-8 bytes, in lower-case hexadecimal.
CString SHA256(const CString& text);

// Code lists: for every line of the file (a resource path such as ":/misc/list.txt" too) that
// starts, after blanks or tabs, with a decimal digit, inserts the run of digits at that start.
// Returns the number of such lines; -1 when the file cannot be read (the set is left as it was).
int ReadNumberFromLineBeginIntoAList(const QString& path, std::set<std::string>& codes);

// Whether text ends with the ending; with caseSensitive false letter case does not matter.
bool stringEndwith(const std::string& text, const std::string& ending, bool caseSensitive);
// Now, from the program's clock, as an XML date and time: in UTC with a "Z" ("2026-03-02T15:30:00Z")
// when utc is true, else local time without a zone ("2026-03-02T10:30:00").
CString getXMLDateTimeString(bool utc);
