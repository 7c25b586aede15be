// The answers of the auto-fill (tax data delivery) service: the stage and get
// answers (ParseServiceResponse) and a delivery (TddWebService::parseTaxData,
// here without a store, so every item is read and none is kept).
#include "FuzzSupport.h"
#include "TddWebService.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string answer = fuzzsupport::text(data, size);
    for (const char* name : {"StageTDDEFileResponse", "GetTDDEFileResponse"}) {
        ServiceResponse response;
        const int code = ParseServiceResponse(answer, name, "TokenIdentifier", response);
        if (code != 0 && code != 1 && code != 10)
            fuzzsupport::broken("tdd_answer", "an answer read with a result the client does not know");
        if (code != 0 && response.errorText.IsEmpty())
            fuzzsupport::broken("tdd_answer", "a refused answer says nothing");
    }
    static TddWebService client;
    client.setTaxYearAndKind("2025", 0);
    if (client.parseTaxData(nullptr, answer) > 0)
        fuzzsupport::broken("tdd_answer", "an item was stored without a store");
    return 0;
}
