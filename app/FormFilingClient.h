#pragma once
#include "EfileTransport.h"
#include "FormFilingResult.h"
#include "T1135FilingResult.h"
#include <QByteArray>
#include <QString>

class TiXmlElement;

// The clients of the form filings: the T1135 statement (through the EFILE envelope to the
// form-filing service on "EOLSERVER") and the T1013 authorisation and pre-authorised debit
// (their own envelopes, to their services on "T1013SERVER"). Each rewrites the filing result
// file with the record of its submission; passwords never reach it.

// 0 answer read (the result filled), -1 request not built, -10 no answer, -99 the web client
// failed unexpectedly, or ParseEfileResponse's 190, 111, 113 (result unchanged). The key map
// gains "origip".
int PostT1135Form(TemplateKeyMap& keys, const QByteArray& document, T1135FilingResult& result,
                  const EfileServiceSettings& settings);

// forT1013: the T1013 service, else the pre-authorised debit service. 0 answer read, -1
// request not built, -10 no answer, -99 the web client failed unexpectedly, -100 the answer
// holds no readable XML. responseText always tells what happened.
int PostT1013OrPad(bool forT1013, const TemplateKeyMap& keys, const QString& xml, FormFilingResult& result,
                   const EfileServiceSettings& settings);
// The request: the envelope's head filled from the key map, the form's XML, the tail.
// 0, or the first template's failure.
int AssembleT1013OrPadRequest(bool forT1013, const TemplateKeyMap& keys, const QString& xml, CString& request);

// The answer of the T1013 (forT1013) or pre-authorised debit service as it came: its XML part
// (from the declaration through the envelope's end) read into the result. 0, or -100 when the
// answer holds no readable XML. file may be null.
int ReadT1013OrPadAnswer(FilingResultFile* file, bool forT1013, const QByteArray& answer, FormFilingResult& result);
// Readers of the two services' answers, given the root element (may be null); both return 0.
int ParseTrisResponse(FilingResultFile* file, const TiXmlElement* root, FormFilingResult& result);
int ParsePadResponse(FilingResultFile* file, const TiXmlElement* root, FormFilingResult& result);
