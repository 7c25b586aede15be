#include "FormkitMessages.h"
#include "FormkitPrompts.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "PriorYearImportOptions.h"
#include "CSetCoupledFlagObj.h"
#include "ReturnFileData.h"
#include <QFile>
#include <functional>
#include <QCursor>
#include <QGuiApplication>
#include <QSaveFile>

namespace {
constexpr unsigned int kVersionPassword = 66033;
constexpr int kDependantRows = 12;

const char kDamagedText[] = "The file being opened may be damaged, please verify the data after opening.";

// The wait cursor for as long as a return is read or written, restored on every path.
class WaitCursor {
public:
    WaitCursor() : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_on)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_on;
};

bool isVersionResult(int r)
{
    return formkit::isValidFileVersion(unsigned(r)) && unsigned(r) <= formkit::kCurrentFileVersion;
}
} // namespace

void ReturnFileData::setCouplingMarks()
{
    bool coupled = IsCoupled();
    CSetCoupledFlagObj marks;
    m_pPerson1->EnumTaxForms(marks, &coupled);
    m_pPerson2->EnumTaxForms(marks, &coupled);
    m_pPerson1->SetCoupledReturn(coupled);
    m_pPerson2->SetCoupledReturn(coupled);
}

int ReturnFileData::SerializeSettings(unsigned char, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar.writeInt32(1);
        ar.writeInt32(1);
    } else {
        ar.readInt32();
        ar.readInt32();
    }
    m_Settings.Serialize(ar);
    return 0;
}

int ReturnFileData::Serialize(unsigned char edition, MyDataStream& ar)
{
    WaitCursor wait;
    if (ar.IsStoring()) {
        if (m_pPerson1->m_nProvince == 0) {
            gMsgInformation(CString(kDamagedText));
            return kTaxpayerUnreadable;
        }
        m_pPerson1->Serialize(edition, ar, 0);
        m_pPerson2->Serialize(edition, ar, 1);
        m_DepInfo.serilize(m_pPerson1->m_nFileVersion, ar);
        setCouplingMarks();
        SerializeSettings(edition, ar);
        return ar.ok() ? kDone : kFileNotSaved;
    }

    const int first = m_pPerson1->Serialize(edition, ar, 0);
    if (first == kNotThisEdition) {
        qInfo("data file not for this version");
        return kNotThisEdition;
    }
    if (!isVersionResult(first)) {
        // A record that stops part-way is refused whole: reading on from where it stopped
        // would misread everything after it, and a later save would lose the rest.
        gMsgInformation(CString(kDamagedText));
        return first == kTaxpayerUnreadable ? kTaxpayerUnreadable : kDamagedOrNewer;
    }
    const int second = m_pPerson2->Serialize(edition, ar, 1);
    if (!isVersionResult(second)) {
        gMsgInformation(CString(kDamagedText));
        return kDamagedOrNewer;
    }
    m_DepInfo.serilize(m_pPerson1->m_nFileVersion, ar);
    if (!ar.ok()) {
        gMsgInformation(CString(kDamagedText));
        return kDamagedOrNewer;
    }

    if (m_pPerson1->m_nFileVersion > kVersionPassword && m_pPerson1->IsPasswordProtected()) {
        CString typed;
        const bool answered = gAskText(CString("Enter password to open file"),
                                       CString("Please enter the password for this return file\n"
                                               "This return file is proetected by a password\n\n"
                                               "Press 'Cancel' button to cancel"),
                                       typed, true);
        if (!answered || !m_pPerson1->CheckReturnPassword(typed))
            return kPasswordRefused;
    }

    if (m_pPerson1->CompleteAfterLoad(edition, 0) != 0) {
        gMsgInformation(CString(kDamagedText));
        return kTaxpayerUnreadable;
    }
    m_pPerson2->CompleteAfterLoad(edition, 1);
    if (m_DepInfo.count() <= kDependantRows - 1)
        m_DepInfo.AllocData(kDependantRows);
    setCouplingMarks();
    SerializeSettings(edition, ar);
    if (!ar.ok()) {
        gMsgInformation(CString(kDamagedText));
        return kDamagedOrNewer;
    }

    const size_t kept = m_pPerson1->keptRecords().size() + m_pPerson2->keptRecords().size();
    if (kept > 0)
        gMsgInformation(CString::asprintf("This return file holds %d record(s) that this version of Brindlewharf "
                                          "cannot show. They are kept unchanged and saved with the return.",
                                          int(kept)));
    return kDone;
}

namespace {
// Above this size a file is read from the disk as it is parsed; below, all at once first.
constexpr qint64 kReadWholeFileLimit = 64 * 1024 * 1024;

// Reads the open file through read: from memory when it is of a return file's size.
int readOpenFile(QFile& file, const std::function<int(MyDataStream&)>& read)
{
    if (file.size() <= kReadWholeFileLimit) {
        MyDataStream ar(file.readAll());
        return read(ar);
    }
    MyDataStream ar(&file, MyDataStream::Loading);
    return read(ar);
}
} // namespace

int ReturnFileData::OpenFile(const QString& path, unsigned char edition)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kFileNotOpened;
    return readOpenFile(file, [this, edition](MyDataStream& ar) { return Serialize(edition, ar); });
}

int ReturnFileData::SaveFile(const QString& path, unsigned char edition)
{
    // The previous file is replaced only once the new one is complete on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return kFileNotSaved;
    // The return holds SINs and incomes: the owner's alone, also when it replaces a file
    // that others could read. Narrowed before any byte is written; a file system without
    // permissions (a memory stick) still takes the save.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    MyDataStream ar(&file, MyDataStream::Storing);
    const int result = Serialize(edition, ar);
    if (result != kDone || !ar.ok()) {
        file.cancelWriting();
        return result != kDone ? result : kFileNotSaved;
    }
    return file.commit() ? kDone : kFileNotSaved;
}

void ReturnFileData::ImportPriorYearData(const PriorYearImportOptions& options)
{
    const bool coupled = IsCoupled();
    m_pPerson1->RollToNewYear(options, formkit::kEditionCode);
    if (coupled) {
        m_pPerson2->RollToNewYear(options, formkit::kEditionCode);
        return;
    }
    if (!options.fld_bMakeCoupled)
        return;
    IndividualTaxData* p1 = m_pPerson1;
    p1->SetMaritalStatus(0);
    p1->SetCoupledReturn(true);
    m_pPerson2->InitBasicInfo(p1->m_nProvince, p1->GetSpouseFirstName(), p1->GetSpouseLastName(), p1->GetSpouseSIN(),
                              p1->GetSpouseBirthDate(), 0, p1->GetFirstName(), p1->GetLastName(), p1->GetSIN(),
                              p1->GetBirthDate());
}

ReturnFileData* ReadReturnFile(const QString& path, int& error)
{
    error = ReturnFileData::kFileNotOpened;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto* data = new ReturnFileData(0);
    error = readOpenFile(file, [data](MyDataStream& ar) { return data->Serialize(formkit::kEditionCode, ar); });
    return data;
}
