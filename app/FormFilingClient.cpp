#include "FormFilingClient.h"
#include "EfileClient.h"
#include "FilingResult.h"
#include "FormkitFunctions.h"
#include "MyTiXmlHandle.h"
#include "NetTemplates.h"

namespace {

CString textOf(const char* text) { return CString(text ? text : ""); }

QByteArray bytes(const CString& s) { return QByteArray::fromStdString(s.toStdStringUTF8()); }

// The code texts of first and of its following siblings of the same name; each goes into
// codes, and into responseText followed by a blank.
void readCodes(const TiXmlElement* first, FormFilingResult& result)
{
    if (!first)
        return;
    const char* name = first->Value();
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement(name)) {
        const CString code = textOf(e->GetText());
        result.codes.push_back(code);
        result.responseText += code + " ";
    }
}

// The XML of an answer: from its declaration through the end of its envelope (through the
// end of the answer when the envelope's end tag is missing); empty without a declaration.
std::string xmlPartOf(const QByteArray& answer)
{
    const int start = answer.indexOf("<?xml");
    if (start < 0)
        return std::string();
    static const QByteArray endTag = "</soapenv:Envelope>";
    const int end = answer.indexOf(endTag, start);
    const int stop = end < 0 ? answer.size() : end + endTag.size();
    return answer.mid(start, stop - start).toStdString();
}

} // namespace

// --- T1135 ---------------------------------------------------------------------------------------

int PostT1135Form(TemplateKeyMap& keys, const QByteArray& document, T1135FilingResult& result,
                  const EfileServiceSettings& settings)
{
    const CString startTime = GetCurTime(0);
    FilingResultFile file(settings.ResultFilePath());
    file.RedactKey(keys, "efpasd");
    keys["origip"] = "0.0.0.0";

    CString request;
    if (WrapEfileRequest(false, keys, CString(document.toStdString()), request) != 0) {
        file.Write("T1135 request creation failed.\n");
        file.Close();
        return -1;
    }
    if (settings.debug)
        file.Write(MaskPasswordElements(bytes(request)));
    else
        file.Write(bytes(startTime) + "\n");

    QByteArray answer;
    bool answered = false;
    try {
        answered = PostSoapRequest(settings.Address(EfileServiceSettings::kT1135Path), bytes(request), settings.timeoutMs, answer);
    } catch (...) {
        file.Write(kFirewallText);
        file.Close();
        return -99;
    }
    if (!answered) {
        file.Write("T1135 web service failed.\n");
        file.Close();
        return -10;
    }

    // An answer may echo the request: its password elements are masked like the request's.
    file.Write("\n" + MaskPasswordElements(answer) + "\n");
    FilingResult read(101);
    const int code = ParseEfileResponse(file.IsOpen() ? &file : nullptr, CString(answer.toStdString()), 101, read);
    if (code == 0) {
        result.confirmed = read.confirmed ? 1 : 0;
        if (read.confirmed)
            result.confirmationNumber = QString(read.confirmationNumber);
        result.resultCode = QString(read.resultCode);
        result.message = QString(read.message);
    }
    file.Close();
    return code;
}

// --- T1013 and pre-authorised debit ---------------------------------------------------------------

int AssembleT1013OrPadRequest(bool forT1013, const TemplateKeyMap& keys, const QString& xml, CString& request)
{
    EnsureNetTemplates();
    const QString head = forT1013 ? QStringLiteral(":/net/net/t1013wspart1.xmt") : QStringLiteral(":/net/net/t183padwspart1.xmt");
    const QString tail = forT1013 ? QStringLiteral(":/net/net/t1013wspartend.xmt")
                                  : QStringLiteral(":/net/net/t183padwspartend.xmt");
    int code = processTemplatePartInString(request, head, keys, 1);
    if (code != 0)
        return code;
    request += CString(xml);
    return processTemplatePartInString(request, tail, TemplateKeyMap(), 1);
}

int PostT1013OrPad(bool forT1013, const TemplateKeyMap& keys, const QString& xml, FormFilingResult& result,
                   const EfileServiceSettings& settings)
{
    const CString startTime = GetCurTime(0);
    FilingResultFile file(settings.ResultFilePath());
    file.RedactKey(keys, "password");

    CString request;
    if (AssembleT1013OrPadRequest(forT1013, keys, xml, request) != 0) {
        file.Write("\n\n" + bytes(startTime) + "\n" + "request creation failed.\n");
        file.Close();
        result.responseText = "request creation failed.";
        return -1;
    }
    if (settings.debug)
        file.Write(MaskPasswordElements(bytes(request)));
    else
        file.Write("\n\n" + bytes(startTime) + "\n");

    int code = 0;
    QByteArray answer;
    try {
        const QString address = settings.T1013Address(forT1013 ? EfileServiceSettings::kT1013Path
                                                                : EfileServiceSettings::kPadPath);
        if (!PostSoapRequest(address, bytes(request), settings.timeoutMs, answer)) {
            file.Write("T1013 web service failed.\n");
            result.responseText = "web service failed.";
            code = -10;
        }
    } catch (...) {
        file.Write("Please try again, make sure Brindlewharf is allowed by firewall to use Internet.\n");
        result.responseText = "web service exception failed.";
        code = -99;
    }
    // An answer may echo the request: its password elements are masked like the request's.
    file.Write(MaskPasswordElements(answer) + "\n\n");

    if (code == 0)
        code = ReadT1013OrPadAnswer(&file, forT1013, answer, result);
    file.Write(bytes(result.responseText) + "\n\n");
    file.Close();
    return code;
}

int ReadT1013OrPadAnswer(FilingResultFile* file, bool forT1013, const QByteArray& answer, FormFilingResult& result)
{
    const std::string part = xmlPartOf(answer);
    TiXmlDocument doc;
    if (file && !part.empty())
        file->Write("xml=>\n" + MaskPasswordElements(QByteArray::fromStdString(part)));
    if (part.empty() || !parseXmlDocument(doc, part)) {
        if (file)
            file->Write("cannot parse returned response.\n");
        result.responseText = "response parse failed.";
        return -100;
    }
    if (forT1013)
        return ParseTrisResponse(file, doc.RootElement(), result);
    return ParsePadResponse(file, doc.RootElement(), result);
}

int ParseTrisResponse(FilingResultFile*, const TiXmlElement* root, FormFilingResult& result)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle batch = body.FirstChildElement("trisr:Response").FirstChildElement("trisr:BatchResponse");
    if (const TiXmlElement* detail = batch.FirstChildElement("trisr:BatchResponseDetail").ToElement()) {
        result.receivedForms = getElementSubEleStringAsInt(detail, "trisr:ReceivedFormsCount", 0);
        result.confirmationNumber = textOf(getElementSubEleStringText(detail, "trisr:ConfirmationNumber"));
    }
    result.responseText = "response codes: ";
    const MyTiXmlHandle codes = batch.FirstChildElement("trisr:ResponseCodes");
    readCodes(codes.FirstChildElement("trisr:BatchLevelResponse")
                  .FirstChildElement("trisr:BatchResponseCode")
                  .FirstChildElement("trisr:ResponseCode")
                  .ToElement(),
              result);
    readCodes(codes.FirstChildElement("trisr:FormLevelResponse")
                  .FirstChildElement("trisr:FormResponseCode")
                  .FirstChildElement("trisr:ResponseCode")
                  .ToElement(),
              result);
    readCodes(batch.FirstChildElement("trisr:RejectedBatchForms")
                  .FirstChildElement("trisr:BatchLevelError")
                  .FirstChildElement("trisr:BatchErrorCode")
                  .FirstChildElement("trisr:ErrorCode")
                  .ToElement(),
              result);

    const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault");
    if (const TiXmlElement* f = fault.ToElement()) {
        result.responseText += " Fault code: " + textOf(getElementSubEleStringText(f, "faultcode")) + " details:"
                               + textOf(getElementSubEleStringText(f, "faultstring"));
        if (const TiXmlElement* description = fault.FirstChildElement("Detail")
                                                  .FirstChildElement("SystemSoapFaultType")
                                                  .FirstChildElement("description")
                                                  .ToElement())
            result.responseText += " description:" + textOf(getElementSubEleStringText(description, "englishMessageText"));
    }
    return 0;
}

int ParsePadResponse(FilingResultFile*, const TiXmlElement* root, FormFilingResult& result)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle answer = body.FirstChildElement("PadCreateResponse");
    if (const TiXmlElement* confirmation = answer.FirstChildElement("Confirmation").ToElement())
        result.confirmationNumber = textOf(getElementSubEleStringText(confirmation, "ConfirmationNumber"));

    // The codes of the last part present: a rejection or error outweighs the confirmation.
    const TiXmlElement* first = nullptr;
    for (const char* part : {"Confirmation", "Rejection", "ProcessingError", "SystemError"}) {
        const MyTiXmlHandle h = answer.FirstChildElement(part);
        if (h.ToElement())
            first = h.FirstChildElement("ResponseCodeDescription").ToElement();
    }
    for (const TiXmlElement* d = first; d; d = d->NextSiblingElement("ResponseCodeDescription")) {
        result.codes.push_back(textOf(getElementSubEleStringText(d, "ResponseCode")));
        result.responseText += textOf(getElementSubEleStringText(
                                   MyTiXmlHandle(d).FirstChildElement("EnglishMessage").ToElement(), "MessageText"))
                               + "\n";
    }
    if (const TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").ToElement())
        result.responseText += textOf(getElementSubEleStringText(fault, "faultstring"));
    return 0;
}
