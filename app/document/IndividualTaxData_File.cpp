#include "CTaxData_Form.h"
#include "FormkitMessages.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "PasswordHash.h"
#include "PriorYearImportOptions.h"
#include "TaxData_T1New.h"
#include <QIODevice>
#include <algorithm>
#include <climits>

namespace {
constexpr char kSerializerText[] = "7395kel58647389";
constexpr int kMarkerBytes = 8;
constexpr char kMarkerByte = 98;
constexpr int kMarkerLookAhead = 3100;

// Versions from which parts of the person record exist.
constexpr unsigned int kVersionNotes = 65715;
constexpr unsigned int kVersionMarkers = 65776;
constexpr unsigned int kVersionFormIds = 65855;
constexpr unsigned int kVersionSlipShareId = 65856;
constexpr unsigned int kVersionPrintMark = 65865;
constexpr unsigned int kVersionExtraInt = 65988;
constexpr unsigned int kVersionPassword = 66033;
constexpr unsigned int kVersionParsedExtraBlocks = 66063;

// Smallest stored entries: a type and a record length; a note adds its leading int.
constexpr int kMinEntryBytes = 8;
constexpr int kMinNoteEntryBytes = 12;

const char kDamagedText[] = "The file being opened may be damaged, please verify the data after opening.";
const char kNewerText[] = "The tax return file is prepared by a much later version of Brindlewharf. Please use the "
                          "right version of Brindlewharf to open the tax return file.";

void writeMarker(MyDataStream& ar)
{
    const char marker[kMarkerBytes] = {kMarkerByte, kMarkerByte, kMarkerByte, kMarkerByte,
                                       kMarkerByte, kMarkerByte, kMarkerByte, kMarkerByte};
    ar.writeRaw(marker, kMarkerBytes);
}

void readMarker(MyDataStream& ar)
{
    char marker[kMarkerBytes];
    ar.Read(marker, kMarkerBytes);
}

void skipBytes(MyDataStream& ar, qint64 n)
{
    if (n <= 0 || !ar.ok())
        return;
    if (n > ar.bytesRemaining()) {
        ar.setCorrupt();
        ar.setErrorText("The file holds a record longer than the file itself.");
        return;
    }
    char buffer[4096];
    while (n > 0 && ar.ok()) {
        const int chunk = int(std::min<qint64>(n, qint64(sizeof buffer)));
        ar.Read(buffer, chunk);
        n -= chunk;
    }
}

// The bytes of one stored record, kept as they are.
bool readRecordBytes(MyDataStream& ar, QByteArray& bytes)
{
    return ar.readBlock([&bytes](MyDataStream& in) {
        bytes.resize(int(in.bytesRemaining()));
        in.Read(bytes.data(), bytes.size());
    });
}

void writeRecordBytes(MyDataStream& ar, const QByteArray& bytes)
{
    ar.writeBlock([&bytes](MyDataStream& out) { out.writeRaw(bytes.constData(), bytes.size()); });
}
} // namespace

// Writing ---------------------------------------------------------------------------------------

int IndividualTaxData::keptCount(KeptRecord::Kind kind) const
{
    return int(std::count_if(m_KeptRecords.begin(), m_KeptRecords.end(),
                             [kind](const KeptRecord& r) { return r.kind == kind; }));
}

void IndividualTaxData::writeKept(KeptRecord::Kind kind, MyDataStream& ar) const
{
    for (const KeptRecord& r : m_KeptRecords) {
        if (r.kind != kind)
            continue;
        if (kind == KeptRecord::Note) {
            ar.writeInt32(1);
            ar.writeInt32(r.nType);
        } else {
            ar.writeInt32(r.nType);
            ar.writeInt32(r.nInstance);
            ar.writeInt32(r.nShareId);
        }
        writeRecordBytes(ar, r.bytes);
    }
}

// The first block of the area holds the auto-fill marks; readers that do not know it pass over
// it, and no further blocks follow.
void IndividualTaxData::WriteExtraBlocks(MyDataStream& ar)
{
    const QByteArray marks = autoFillMarksBlock();
    ar.writeInt32(marks.size());
    if (marks.isEmpty())
        return;
    ar.writeRaw(marks.constData(), marks.size());
    ar.writeInt32(0);
}

// Reading ---------------------------------------------------------------------------------------

void IndividualTaxData::SkipExtraBlocks(MyDataStream& ar)
{
    const qint32 size = ar.readInt32();
    if (!ar.ok() || size <= 0)
        return;
    if (size > ar.bytesRemaining()) {
        skipBytes(ar, size);
        return;
    }
    QByteArray first(size, '\0');
    if (!ar.Read(first.data(), size))
        return;
    readAutoFillMarks(first);
    const qint32 count = ar.readInt32();
    if (!ar.ok() || count <= 0)
        return;
    if (m_nFileVersion > kVersionParsedExtraBlocks) {
        if (qint64(count) * 4 > ar.bytesRemaining()) {
            ar.setCorrupt();
            ar.setErrorText("The file holds a count larger than the file itself.");
            return;
        }
        for (qint32 i = 0; i < count && ar.ok(); ++i)
            skipBytes(ar, ar.readInt32());
        return;
    }
    // Older writers left blocks this reader cannot parse: move to the closing marker when it
    // starts close enough.
    const QByteArray ahead = ar.peek(kMarkerLookAhead);
    if (ahead.size() < kMarkerBytes + 1)
        return;
    const QByteArray marker(kMarkerBytes, kMarkerByte);
    const int at = ahead.indexOf(marker);
    if (at > 0)
        ar.skipRaw(at);
}

bool IndividualTaxData::readFormEntry(unsigned int version, const CString& text, MyDataStream& ar,
                                      bool& firstSummarySeen)
{
    const int type = ar.readInt32();
    int instance = 0;
    int shareId = 0;
    if (version > kVersionFormIds) {
        instance = ar.readInt32();
        shareId = ar.readInt32();
    } else {
        instance = NewInstanceId();
    }
    if (!ar.ok())
        return false;

    const bool laterSummary = type == FORM_T1KSNew && firstSummarySeen;
    if (type == FORM_T1KSNew)
        firstSummarySeen = true;
    if (laterSummary || IsFormDroppedOnLoad(unsigned(type)))
        return ar.readBlock(nullptr);

    TaxFormEntry* entry = nullptr;
    if (!IsMultipleForm(type) && CountFormsOfType(type) == 1)
        entry = FindFormEntry(type, 0, false);
    else
        entry = NewFormEntry(type, instance, true, shareId, false);

    if (!entry || !entry->pForm) {
        KeptRecord kept{KeptRecord::Form, type, instance, shareId, QByteArray()};
        if (!readRecordBytes(ar, kept.bytes))
            return false;
        m_KeptRecords.push_back(std::move(kept));
        return true;
    }
    CTaxData_Form* form = entry->pForm;
    if (!ar.readBlock([&](MyDataStream& in) { form->Serialize(version, text, in); }))
        return false;
    if (type == 102)
        if (CField* f = form->findField(CString("fld_unused_amt")))
            m_dUnusedMovingExp = QString(f->toText()).toDouble();
    return true;
}

bool IndividualTaxData::readSlipEntry(unsigned int version, const CString& text, MyDataStream& ar)
{
    const int type = ar.readInt32();
    const int instance = ar.readInt32();
    const int shareId = version > kVersionSlipShareId ? ar.readInt32() : 0;
    if (!ar.ok())
        return false;
    TaxFormEntry* entry = NewSlipEntry(type, instance, shareId);
    if (!entry) {
        KeptRecord kept{KeptRecord::Slip, type, instance < 1 ? NewInstanceId() : instance, shareId, QByteArray()};
        if (!readRecordBytes(ar, kept.bytes))
            return false;
        m_KeptRecords.push_back(std::move(kept));
        return true;
    }
    CTaxData_Form* slip = entry->pForm;
    return ar.readBlock([&](MyDataStream& in) { slip->Serialize(version, text, in); });
}

bool IndividualTaxData::readNoteEntry(unsigned int version, const CString& text, MyDataStream& ar)
{
    ar.readInt32();
    const int type = ar.readInt32();
    if (!ar.ok())
        return false;
    TaxDataEntry* entry = NewNoteEntry(type);
    if (!entry) {
        KeptRecord kept{KeptRecord::Note, type, 0, 0, QByteArray()};
        if (!readRecordBytes(ar, kept.bytes))
            return false;
        m_KeptRecords.push_back(std::move(kept));
        return true;
    }
    CTaxData_Form* note = entry->pObject;
    return ar.readBlock([&](MyDataStream& in) { note->Serialize(version, text, in); });
}

void IndividualTaxData::keepNextIdAboveInstances()
{
    // Stored counters below a stored instance would hand the same number out twice.
    int highest = 0;
    for (const TaxFormEntry* e : m_FormList)
        highest = std::max(highest, e->nInstance);
    for (const TaxFormEntry* e : m_SlipList)
        highest = std::max(highest, e->nInstance);
    for (const KeptRecord& r : m_KeptRecords)
        highest = std::max(highest, r.nInstance);
    if (m_nNextId <= highest && highest < INT_MAX)
        m_nNextId = highest + 1;
}

// Both directions -------------------------------------------------------------------------------

int IndividualTaxData::Serialize(unsigned char edition, MyDataStream& ar, int personIndex)
{
    if (ar.IsStoring()) {
        MoveSummaryFormFirst();
        m_nFileVersion = formkit::kCurrentFileVersion;
        m_nTaxYear = formkit::kTaxYear;
        const unsigned int version = m_nFileVersion;
        const CString text(kSerializerText);
        ar.writeUInt32(version);
        ar.writeInt32(m_nTaxYear);
        ar.writeInt32(1);
        ar.writeInt32(m_nPrintMark);
        m_ReservedArea.setSlot(1, m_strPassword);
        m_ReservedArea.setSlot(2, text);
        m_ReservedArea.writeToArchive(ar);
        ar.writeInt32(m_nNextId);
        ar.writeInt32(m_nProvince);

        ar.writeInt32(qint32(m_FormList.size()) + keptCount(KeptRecord::Form));
        for (TaxFormEntry* e : m_FormList) {
            ar.writeInt32(e->nType);
            ar.writeInt32(e->nInstance);
            ar.writeInt32(e->nShareId);
            CTaxData_Form* form = e->pForm;
            ar.writeBlock([&](MyDataStream& out) {
                if (form)
                    form->Serialize(version, text, out);
            });
        }
        writeKept(KeptRecord::Form, ar);

        ar.writeInt32(qint32(m_SlipList.size()) + keptCount(KeptRecord::Slip));
        for (TaxFormEntry* e : m_SlipList) {
            ar.writeInt32(e->nType);
            ar.writeInt32(e->nInstance);
            ar.writeInt32(e->nShareId);
            CTaxData_Form* slip = e->pForm;
            ar.writeBlock([&](MyDataStream& out) {
                if (slip)
                    slip->Serialize(version, text, out);
            });
        }
        writeKept(KeptRecord::Slip, ar);

        ar.writeInt32(qint32(m_NoteList.size()) + keptCount(KeptRecord::Note));
        for (TaxDataEntry* e : m_NoteList) {
            ar.writeInt32(1);
            ar.writeInt32(e->nType);
            CTaxData_Form* note = e->pObject;
            ar.writeBlock([&](MyDataStream& out) {
                if (note)
                    note->Serialize(version, text, out);
            });
        }
        writeKept(KeptRecord::Note, ar);

        writeMarker(ar);
        WriteExtraBlocks(ar);
        writeMarker(ar);
        return int(version);
    }

    FreeData();
    const unsigned int version = ar.readUInt32();
    m_nFileVersion = version;
    m_nTaxYear = ar.readInt32();
    if (!formkit::isValidFileVersion(version)) {
        gMsgInformation(CString(kDamagedText));
        return kResultDamaged;
    }
    if (version > formkit::kCurrentFileVersion) {
        gMsgInformation(CString(kNewerText));
        return kResultDamaged;
    }
    if (version > kVersionExtraInt)
        ar.readInt32();
    m_nPrintMark = kDefaultPrintMark;
    if (version > kVersionPrintMark)
        m_nPrintMark = ar.readInt32();
    m_ReservedArea.readFromArchive(ar);
    m_strPassword = version > kVersionPassword ? m_ReservedArea.getSlot(1) : CString();
    // Earlier programs kept the password itself: from here on only its hash is held.
    if (!m_strPassword.IsEmpty() && !PasswordHash::isHash(m_strPassword))
        m_strPassword = PasswordHash::make(m_strPassword);
    const CString text = m_ReservedArea.getSlot(2);
    m_nNextId = ar.readInt32();
    const int province = ar.readInt32();
    if (!ar.ok() || province < 0 || province > PROV_MAX)
        return kResultDamaged;
    m_nProvince = province;
    m_TaxMgr.SetCurrentProvince(province);

    // This edition prepares returns of taxpayers outside the provinces; a spouse may live anywhere.
    if (personIndex == 0 && province <= PROV_YT)
        return kResultNotThisEdition;
    m_TaxMgr.LoadProvince(province, true);

    bool firstSummarySeen = false;
    const qint32 forms = ar.readCount(kMinEntryBytes);
    for (qint32 i = 0; i < forms && ar.ok(); ++i)
        if (!readFormEntry(version, text, ar, firstSummarySeen))
            break;
    const qint32 slips = ar.ok() ? ar.readCount(kMinEntryBytes) : 0;
    for (qint32 i = 0; i < slips && ar.ok(); ++i)
        if (!readSlipEntry(version, text, ar))
            break;
    if (version > kVersionNotes && ar.ok()) {
        const qint32 notes = ar.readCount(kMinNoteEntryBytes);
        for (qint32 i = 0; i < notes && ar.ok(); ++i)
            if (!readNoteEntry(version, text, ar))
                break;
    }
    if (version > kVersionMarkers && ar.ok()) {
        readMarker(ar);
        SkipExtraBlocks(ar);
        readMarker(ar);
    }
    if (!ar.ok())
        return kResultDamaged;
    keepNextIdAboveInstances();
    const int completed = CompleteAfterLoad(edition, personIndex);
    return completed != 0 ? completed : int(version);
}

// Year roll -------------------------------------------------------------------------------------

void IndividualTaxData::RollToNewYear(const PriorYearImportOptions& options, unsigned char edition)
{
    if (!HasForm(FORM_T1New) && !HasForm(161))
        return;
    CTaxData_Form* summary = GetTaxForm(FORM_T1KSNew, 0, true);
    CTaxData_Form* priorSummary = GetTaxForm(165, 0, true);
    if (summary && priorSummary)
        *priorSummary = *summary;

    std::vector<CTaxData_Form*> toDelete;
    int replacements = 0;
    for (TaxFormEntry* e : m_FormList) {
        CTaxData_Form* form = e->pForm;
        if (!form)
            continue;
        const int t = e->nType;
        if (!options.fld_KeepForms && !form->ShouldBeImported(edition, ENUMTYPE_PROVINCE(m_nProvince))) {
            toDelete.push_back(form);
            continue;
        }
        switch (t) {
        case 8:
        case 34:
        case 58:
        case 100:
        case 114:
        case 120:
        case 134:
        case 141:
        case 159:
            toDelete.push_back(form);
            break;
        case 148:
            toDelete.push_back(form);
            ++replacements;
            break;
        case 165:
            break;
        default: {
            bool keep = false;
            if (options.fld_iCopyData == 1)
                keep = true;
            else if (IsSFDForm(t))
                keep = options.fld_bIncludeSFD != 0;
            form->ChangeToNewYearData(keep);
        }
        }
    }
    for (CTaxData_Form* form : toDelete)
        DeleteForm(form, true, false);
    for (int i = 0; i < replacements; ++i)
        NewFormEntry(150, 0, true, 0, true);

    TaxData_T1New* t1 = GetT1();
    if (t1 && m_dUnusedMovingExp >= formkit::kMinAmount && m_dUnusedMovingExp <= 20000.0 - formkit::kMinAmount)
        t1->fld_219A = m_dUnusedMovingExp;

    if (options.fld_KeepForms) {
        for (TaxFormEntry* e : m_SlipList)
            if (e->pForm)
                e->pForm->ChangeToNewYearData(options.fld_iCopyData != 0);
    } else {
        while (!m_SlipList.empty())
            RemoveSlipObject(m_SlipList.front()->pForm);
    }
    if (!options.fld_KeepNotes)
        while (!m_NoteList.empty())
            RemoveNoteObject(m_NoteList.front()->pObject);

    // Records this version cannot read cannot be rolled: they go with what they belong to.
    m_KeptRecords.erase(std::remove_if(m_KeptRecords.begin(), m_KeptRecords.end(),
                                       [&options](const KeptRecord& r) {
                                           return (r.kind != KeptRecord::Note && !options.fld_KeepForms)
                                                  || (r.kind == KeptRecord::Note && !options.fld_KeepNotes);
                                       }),
                        m_KeptRecords.end());

    // A form the person must hold comes back when the roll dropped it.
    if (GetT1())
        AddMandatoryForms(edition, m_nProvince);
}
