// The JSON answers of the e-signature and e-delivery service as the client
// reads them: an upload (for signature and for delivery), the login, a
// signature request's status and the latest client letter template.
#include "FuzzSupport.h"
#include "VelmoraClient.h"
#include <QRegularExpression>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startProgram(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString answer = QString::fromUtf8(fuzzsupport::bytes(data, size));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    for (bool signature : {true, false}) {
        QString message, requestId;
        const bool usable = ReadVelmoraUploadAnswer(answer, signature, message, requestId);
        if (message.isEmpty())
            fuzzsupport::broken("velmora_answer", "an upload answer with nothing to show");
        // The request id goes into the return and later into an address: digits
        // only.
        if (usable && signature && !digits.match(requestId).hasMatch())
            fuzzsupport::broken("velmora_answer", "a request id that is not a number was taken");
    }
    QString token;
    ReadVelmoraLoginAnswer(answer, token);
    QDateTime signedAt;
    if (ReadVelmoraStatusAnswer(answer, signedAt).isEmpty())
        fuzzsupport::broken("velmora_answer", "a status answer with nothing to show");
    VelmoraTemplateInfo info;
    const int code = ReadVelmoraTemplateAnswer(answer, info);
    if (code != kVelmoraOk && code != kVelmoraInvalidAnswer)
        fuzzsupport::broken("velmora_answer", "a template answer read with a result the client does not know");
    return 0;
}
