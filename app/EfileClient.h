#pragma once
#include "EfileTransport.h"
#include "FilingResult.h"

// The EFILE return client: wraps the return document in the request envelope, posts it to
// the tax authority's EFILE return service and reads the answer into the result.
//
// PostEfileReturn: 0 an answer was read (the result tells whether the return was
// confirmed), 104 request not built, 106 no answer (refused, certificate not trusted, timed
// out), 200 the web client failed unexpectedly, or ParseEfileResponse's 190, 111, 113. The key
// map gains "origip". The filing result file receives the record of this submission only.
int PostEfileReturn(TemplateKeyMap& keys, const CString& document, FilingResult& result,
                    const EfileServiceSettings& settings);

// Reads an answer of the EFILE return (kind 1) or T1135 (kind 101) service: 0 answer read,
// 190 SOAP fault, 111 nothing known in the body, 113 not XML. file may be null.
int ParseEfileResponse(FilingResultFile* file, const CString& response, int kind, FilingResult& result);
