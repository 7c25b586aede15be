#include "EfileClient.h"
#include "FormkitFunctions.h"
#include "MyTiXmlHandle.h"

namespace {
CString textOf(const char* text) { return CString(text ? text : ""); }
} // namespace

int PostEfileReturn(TemplateKeyMap& keys, const CString& document, FilingResult& result,
                    const EfileServiceSettings& settings)
{
    const CString startTime = GetCurTime(0);
    FilingResultFile file(settings.ResultFilePath());
    file.RedactKey(keys, "efpasd");
    keys["origip"] = "0.0.0.0";

    CString request;
    if (WrapEfileRequest(true, keys, document, request) != 0) {
        file.Write("Efile request creation failed.\n");
        file.Close();
        return 104;
    }

    const bool logExchange = settings.debug || settings.fullLog;
    if (logExchange) {
        file.Write(MaskPasswordElements(QByteArray::fromStdString(request.toStdStringUTF8())));
        if (!settings.fullLog)
            file.Close();
    } else {
        file.Write(settings.host.toUtf8() + "\n");
        file.Write(QByteArray::fromStdString(startTime.toStdStringUTF8()) + "\n");
    }

    QByteArray answer;
    bool answered = false;
    try {
        answered = PostSoapRequest(settings.Address(EfileServiceSettings::kEfileReturnPath),
                                   QByteArray::fromStdString(request.toStdStringUTF8()), settings.timeoutMs, answer);
    } catch (...) {
        file.Write(kFirewallText);
        file.Close();
        return 200;
    }
    if (!answered) {
        file.Write("EFile web service failed.\n");
        file.Close();
        return 106;
    }

    if (logExchange)
        file.Write(MaskPasswordElements(answer) + ".\n\n");
    const int code = ParseEfileResponse(file.IsOpen() ? &file : nullptr, CString(answer.toStdString()), 1, result);
    file.Close();
    return code;
}

int ParseEfileResponse(FilingResultFile* file, const CString& response, int kind, FilingResult& result)
{
    TiXmlDocument doc;
    if (!parseXmlDocument(doc, response.toStdStringUTF8())) {
        result.resultCode = "-1";
        result.errorCodes = "response error";
        return 113;
    }

    const MyTiXmlHandle body = MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle answer = body.FirstChildElement(kind == 101 ? "FrrmsEfileReturnResponse"
                                                                    : "t1ersp:EfileReturnResponse");
    int code = 0;
    if (const TiXmlElement* r = answer.ToElement()) {
        result.message.Empty();
        result.resultCode = textOf(getElementSubEleStringText(r, "ResultCode"));
        const MyTiXmlHandle fileReturn = answer.FirstChildElement("t1rsp:FileReturnResponse");
        const MyTiXmlHandle confirmation = fileReturn.FirstChildElement("t1rsp:Confirmation");
        if (confirmation.ToElement()) {
            result.confirmed = true;
            result.confirmationNumber = textOf(getElementSubEleStringText(r, "TransmissionNumber"));
            result.cvIndicator = textOf(getElementSubEleStringText(r, "t1ersp:CvIndicator"));
            const MyTiXmlHandle english = confirmation.FirstChildElement("t1rsp:EnglishMessage");
            if (const TiXmlElement* text = english.FirstChildElement("t1rsp:MessageText").ToElement())
                result.message += textOf(text->GetText());
            AppendHyperlinks(result.message, english.FirstChildElement("t1rsp:Hyperlink").ToElement());
        } else {
            result.confirmed = false;
            const MyTiXmlHandle processing = fileReturn.FirstChildElement("t1rsp:ProcessingError");
            const MyTiXmlHandle rejection = fileReturn.FirstChildElement("t1rsp:Rejection");
            const MyTiXmlHandle systemError = fileReturn.FirstChildElement("t1rsp:SystemError");
            if (result.IsCode184()) {
                if (processing.ToElement())
                    AppendProcessingError(result.message, result.errorCodes, processing.ToElement());
            } else if (rejection.ToElement()) {
                const MyTiXmlHandle english = rejection.FirstChildElement("t1rsp:EnglishMessage");
                AppendMessageTexts(result.message, english.FirstChildElement("t1rsp:MessageText").ToElement());
                AppendHyperlinks(result.message, english.FirstChildElement("t1rsp:Hyperlink").ToElement());
            } else if (systemError.ToElement()) {
                AppendMessageTexts(result.message, systemError.FirstChildElement("t1rsp:EnglishMessage")
                                                       .FirstChildElement("t1rsp:MessageText")
                                                       .ToElement());
            } else if (processing.ToElement()) {
                AppendProcessingError(result.message, result.errorCodes, processing.ToElement());
            }
        }
    } else {
        const TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").ToElement();
        const TiXmlElement* outOfService = body.FirstChildElement("pfeo:EolResponse").ToElement();
        const MyTiXmlHandle frrms = body.FirstChildElement("FrrmsEfileReturnResponse");
        if (frrms.ToElement() && !fault) {
            result.resultCode = textOf(getElementSubEleStringText(frrms.ToElement(), "ResultCode"));
            result.message = textOf(getElementSubEleStringText(frrms.FirstChildElement("t1rsp:FileReturnResponse")
                                                                    .FirstChildElement("t1rsp:Rejection")
                                                                    .FirstChildElement("t1rsp:EnglishMessage")
                                                                    .ToElement(),
                                                                "t1rsp:MessageText"));
        } else if (fault) {
            const char* faultString = getElementSubEleStringText(fault, "faultstring");
            result.message = faultString ? CString(faultString) : CString("XML fault error, no details.");
            code = 190;
        } else if (outOfService) {
            result.resultCode = textOf(getElementSubEleStringText(outOfService, "resultCode"));
            result.message = "132 means EFile system is not operational at this time.";
        } else {
            result.resultCode = "-1";
            result.message = "Efile error, no response, nor fault error";
            code = 111;
        }
    }
    if (file)
        file->Write(QByteArray::fromStdString(result.message.toStdStringUTF8()) + "\n");
    return code;
}
