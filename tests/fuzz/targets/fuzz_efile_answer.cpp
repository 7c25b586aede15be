// The answers of the EFILE return service and of the T1135 form-filing service,
// as the clients read them (ParseEfileResponse, kinds 1 and 101).
#include "EfileClient.h"
#include "FilingResult.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString answer(fuzzsupport::text(data, size));
    for (int kind : {1, 101}) {
        FilingResult result(kind);
        const int code = ParseEfileResponse(nullptr, answer, kind, result);
        if (code != 0 && code != 190 && code != 111 && code != 113)
            fuzzsupport::broken("efile_answer", "an answer read with a result the clients do not know");
        if (code != 0 && result.confirmed)
            fuzzsupport::broken("efile_answer", "an answer that was not read confirms the filing");
    }
    return 0;
}
