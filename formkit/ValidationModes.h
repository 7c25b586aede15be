#pragma once

// The mode bits of validation, of the messages before filing and of the filing records.
// One definition for every caller: the T1, the return's validation, the pre-filing
// warnings and the filing assembly all test these names, never bare numbers.
namespace ValidationModes {

// Filed by a registered preparer for a client (EFILE): the T183 and e-filer checks, the
// preparer variants of the warnings before filing; in the filing-record mode byte, the
// records only an e-filer may send.
constexpr unsigned char kEfile = 0x01;
// Filed by the taxpayer (NETFILE): the access-code check and the NETFILE variant of the
// changed-information warning.
constexpr unsigned char kNetfile = 0x02;
// A paper return is being prepared: adds the checks that only apply to paper.
constexpr unsigned char kPaperReturn = 0x04;

constexpr bool has(unsigned int mode, unsigned char bit) { return (mode & bit) != 0; }

} // namespace ValidationModes
