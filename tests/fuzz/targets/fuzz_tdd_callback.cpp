// A request to the auto-fill sign-in listener on the loopback address: what the
// listener reads from it (ReadTddCallbackRequest) and, for a call-back it would
// accept, the token as the client keeps it (TddWebService::setCallbackToken).
#include "FuzzSupport.h"
#include "TddHttpServer.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TddCallbackRequest read = ReadTddCallbackRequest(fuzzsupport::bytes(data, size));
    if (read.validToken && read.kind != TddCallbackRequest::Callback)
        fuzzsupport::broken("tdd_callback", "a token accepted from a request that is no call-back");
    if (!read.validToken)
        return 0;
    TddWebService client;
    client.setCallbackToken(read.token.constData());
    // The fetch goes on with the token the listener accepted, as it was sent.
    if (client.callbackToken != QByteArray::fromPercentEncoding(read.token).toStdString())
        fuzzsupport::broken("tdd_callback", "the client kept another token than the listener accepted");
    return 0;
}
