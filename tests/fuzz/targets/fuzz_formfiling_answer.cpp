// The answers of the T1013 authorisation and pre-authorised debit services, as
// the client reads them (ReadT1013OrPadAnswer: the XML part of the answer, then
// the service's reader).
#include "FormFilingClient.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray answer = fuzzsupport::bytes(data, size);
    for (bool forT1013 : {true, false}) {
        FormFilingResult result;
        const int code = ReadT1013OrPadAnswer(nullptr, forT1013, answer, result);
        if (code != 0 && code != -100)
            fuzzsupport::broken("formfiling_answer", "an answer read with a result the client does not know");
        if (result.responseText.IsEmpty() && code != 0)
            fuzzsupport::broken("formfiling_answer", "a refused answer says nothing");
    }
    return 0;
}
