#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "FormProvinces.h"
#include "FormkitMessages.h"
#include "GlobalTables.h"
#include "TaxData_T1New.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>
#include <iterator>
#include <map>

namespace {
QString& configuredFolder()
{
    static QString folder;
    return folder;
}

bool isSlot(int code) { return code >= 0 && code < CMultiProvsTaxMgr::kSlots; }

// The plug-in libraries of the process by path, with the sets that use each.
struct LoadedPlugin {
    QLibrary* library = nullptr;
    GetTaxManagerFunc factory = nullptr;
    int users = 0;
};

std::map<QString, LoadedPlugin>& loadedPlugins()
{
    static auto* plugins = new std::map<QString, LoadedPlugin>;  // outlives every set
    return *plugins;
}

void unloadPlugin(std::map<QString, LoadedPlugin>::iterator it)
{
    it->second.library->unload();
    delete it->second.library;
    loadedPlugins().erase(it);
}
} // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(int perFormProvince, DependantInfoStruct* deps)
    : m_nPerFormProvince(perFormProvince), m_pDepInfo(deps)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr()
{
    // A plug-in that still has live objects is left mapped (and its manager kept): unmapping
    // it would leave those objects without code.
    UnloadAll();
}

void CMultiProvsTaxMgr::SetPluginFolder(const QString& folder) { configuredFolder() = folder; }

QString CMultiProvsTaxMgr::PluginFolder()
{
    if (!configuredFolder().isEmpty())
        return configuredFolder();
    return QCoreApplication::applicationDirPath();
}

bool CMultiProvsTaxMgr::GetProvinceLibraryName(int code, QString& fileName)
{
    const GlobalProvInfoRow* row = GlobalTables::provRow(code);
    if (!row || !row->libraryBase || !*row->libraryBase)
        return false;
    fileName = QString::fromLatin1(row->libraryBase);
    getOSLibFilename(QString(), fileName);
    return true;
}

bool CMultiProvsTaxMgr::unloadSlot(int code)
{
    if (!m_managers[code] && m_pluginPaths[code].isEmpty())
        return true;
    if (LiveObjectCount(code) > 0) {
        qWarning("province plug-in %d kept loaded: objects it made still live", code);
        return false;
    }
    delete m_managers[code];
    m_managers[code] = nullptr;
    if (!m_pluginPaths[code].isEmpty()) {
        auto it = loadedPlugins().find(m_pluginPaths[code]);
        if (it != loadedPlugins().end() && it->second.users > 0)
            --it->second.users;
        m_pluginPaths[code].clear();
    }
    return true;
}

void CMultiProvsTaxMgr::ReleaseUnusedPlugins()
{
    auto& plugins = loadedPlugins();
    for (auto it = plugins.begin(); it != plugins.end();) {
        auto next = std::next(it);
        if (it->second.users == 0)
            unloadPlugin(it);
        it = next;
    }
}

bool CMultiProvsTaxMgr::UnloadAll()
{
    bool all = true;
    for (int code = 0; code < kSlots; ++code)
        all = unloadSlot(code) && all;
    return all;
}

bool CMultiProvsTaxMgr::UnloadProvince(int code) { return !isSlot(code) || unloadSlot(code); }

int CMultiProvsTaxMgr::LiveObjectCount(int code) const
{
    int n = 0;
    for (const auto& live : m_liveObjects)
        if (live.second.code == code)
            ++n;
    return n;
}

void CMultiProvsTaxMgr::reportUnusable(const QString& path)
{
    gMsgInformation(CString(path), CString("file path"));
}

CProvincialTaxManager* CMultiProvsTaxMgr::LoadProvince(int code, bool reset)
{
    if (!isSlot(code) || !IsProvinceSupported(code))
        return nullptr;
    if (reset)
        UnloadAll();
    if (m_managers[code])
        return m_managers[code];

    QString fileName;
    if (!GetProvinceLibraryName(code, fileName))
        return nullptr;
    const QString path = QStringLiteral("%1/%2").arg(PluginFolder(), fileName);

    auto& plugins = loadedPlugins();
    auto it = plugins.find(path);
    if (it == plugins.end()) {
        auto* library = new QLibrary(path);
        if (!library->load()) {
            delete library;
            reportUnusable(path);
            return nullptr;
        }
        it = plugins.emplace(path, LoadedPlugin{library, nullptr, 0}).first;
        it->second.factory = reinterpret_cast<GetTaxManagerFunc>(library->resolve("GetTaxManager"));
    }
    CProvincialTaxManager* manager = nullptr;
    if (GetTaxManagerFunc factory = it->second.factory) {
        try {
            manager = factory();
            if (manager)
                manager->setDepInfo(m_pDepInfo);
        } catch (...) {
            manager = nullptr;
        }
    }
    if (!manager) {
        // A library that gives no manager is not kept.
        if (it->second.users == 0)
            unloadPlugin(it);
        reportUnusable(path);
        return nullptr;
    }
    ++it->second.users;
    m_managers[code] = manager;
    m_pluginPaths[code] = path;
    return manager;
}

void CMultiProvsTaxMgr::GetLoadedProvinces(std::list<int>& codes) const
{
    for (int code = 0; code < kSlots; ++code)
        if (m_managers[code])
            codes.push_back(code);
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetFirstManager() const
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            return m;
    return nullptr;
}

CProvincialTaxManager* CMultiProvsTaxMgr::GetManager(int code) const
{
    return isSlot(code) ? m_managers[code] : nullptr;
}

int CMultiProvsTaxMgr::codeOf(const CProvincialTaxManager* manager) const
{
    for (int code = 0; code < kSlots; ++code)
        if (manager && m_managers[code] == manager)
            return code;
    return -1;
}

CProvincialTaxManager* CMultiProvsTaxMgr::currentManager() const
{
    for (CProvincialTaxManager* m : m_managers)
        if (m && m->getProvince() == m_nCurrentProvince)
            return m;
    return nullptr;
}

CProvincialTaxManager* CMultiProvsTaxMgr::ownManager(int formId)
{
    return LoadProvince(getFormProv(formId), false);
}

void CMultiProvsTaxMgr::track(CTaxData_Form* object, int code, bool wizard)
{
    if (object && code >= 0)
        m_liveObjects[object] = LiveObject{code, wizard};
}

// Dispatch ------------------------------------------------------------------------------------

void CMultiProvsTaxMgr::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->SetTaxReturnDefaultValues(t1, sch5);
}

CTaxData_Form* CMultiProvsTaxMgr::NewFormData(ENUMTYPE_FORM formId, bool keepAsOwn)
{
    CProvincialTaxManager* m = m_nPerFormProvince == 1 ? ownManager(formId) : GetFirstManager();
    if (!m)
        return nullptr;
    CTaxData_Form* form = m->NewFormData(formId, keepAsOwn);
    track(form, codeOf(m), false);
    return form;
}

bool CMultiProvsTaxMgr::FreeFormData(CTaxData_Form* form, bool dropOwn)
{
    bool freed = false;
    for (CProvincialTaxManager* m : m_managers)
        if (m && m->FreeFormData(form, dropOwn)) {
            freed = true;
            break;
        }
    // Either a manager deleted it or the caller deletes it next.
    m_liveObjects.erase(form);
    return freed;
}

int CMultiProvsTaxMgr::ActivateForm(ENUMTYPE_FORM formId, unsigned int* pageIndex, std::list<BaseTaxPage*>& pages)
{
    if (getFormProv(formId) == 0)
        return 0;
    CProvincialTaxManager* m = ownManager(formId);
    return m ? m->ActivateForm(formId, pageIndex, pages) : 0;
}

ENUMTYPE_FORM CMultiProvsTaxMgr::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->FindRelatedForm1(formId) : FORM_NONE;
}

CTaxData_Form* CMultiProvsTaxMgr::NewWizardData()
{
    CProvincialTaxManager* m = GetFirstManager();
    if (!m)
        return nullptr;
    CTaxData_Form* data = m->NewWizardData();
    track(data, codeOf(m), true);
    return data;
}

bool CMultiProvsTaxMgr::FreeWizardData()
{
    bool all = true;
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            all = m->FreeWizardData() && all;
    // The person forgets its interview data of the plug-ins after this call.
    for (auto it = m_liveObjects.begin(); it != m_liveObjects.end();)
        it = it->second.wizard ? m_liveObjects.erase(it) : std::next(it);
    return all;
}

void CMultiProvsTaxMgr::ReadDataFromWizards()
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->ReadDataFromWizards();
}

void CMultiProvsTaxMgr::WriteDataToWizards()
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->WriteDataToWizards();
}

void CMultiProvsTaxMgr::setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->setTaxFormInfo(t1, sch5);
}

void CMultiProvsTaxMgr::CalcLoggingCredit(TaxData_T1New* t1)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcLoggingCredit(t1);
}

void CMultiProvsTaxMgr::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                       const std::list<TaxData_T2209_2036*>& t2209s)
{
    if (t1)
        t1->fld_479 = 0.0;
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvCredit(t1, t2203, sch5, t2209s);
}

void CMultiProvsTaxMgr::ExchangeDataBeforeCalc(bool coupled, int person, TaxData_T1New* t1)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->ExchangeDataBeforeCalc(coupled, person, t1);
}

void CMultiProvsTaxMgr::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                                   TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                                   TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                                   const std::list<TaxData_T2209_2036*>& t2209s,
                                                   TaxData_T691New* t691, CTaxData_T1219* t1219)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvTax_BeforeExchData(t1, sch2, sch3, wsD1, sch5, sch9, sch11, t1206, t2209s, t691, t1219);
}

void CMultiProvsTaxMgr::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2,
                                                  TaxData_Sch3* sch3, TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                                  const std::list<TaxData_T2209_2036*>& t2209s,
                                                  TaxData_T691New* t691, CTaxData_T1219* t1219,
                                                  TaxData_T2017New* t2017)
{
    if (t1)
        t1->fld_428 = 0.0;
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvTax_AfterExchData(t1, t2203, sch2, sch3, sch9, t1206, t2209s, t691, t1219, t2017);
}

int CMultiProvsTaxMgr::beforeCalcFormData(int formId, CTaxData_Form* form)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->beforeCalcFormData(formId, form);
    return 0;
}

int CMultiProvsTaxMgr::afterCalcFormData(int formId, CTaxData_Form* form)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->afterCalcFormData(formId, form);
    return 0;
}

void CMultiProvsTaxMgr::CalcBenefit(bool coupled, TaxData_T1New* t1, TaxData_T1KSNew* summary)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcBenefit(coupled, t1, summary);
}

template <class Exchange>
void CMultiProvsTaxMgr::exchangeWithSpouse(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1,
                                           TaxData_Sch5* spouseSch5, Exchange exchange)
{
    CProvincialTaxManager* mine = GetFirstManager();
    if (!mine)
        return;
    if (CProvincialTaxManager* theirs = spouse.GetFirstManager()) {
        if (m_nPerFormProvince == 0)
            exchange(mine, theirs);
    } else if (spouseT1) {
        // Not held back for a return the wizard made: the same return must give the same
        // figures before it is saved and after it is read again.
        CProvincialTaxManager standIn(ENUMTYPE_PROVINCE(spouse.GetCurrentProvince()));
        standIn.setTaxFormInfo(spouseT1, spouseSch5);
        exchange(mine, &standIn);
    }
}

void CMultiProvsTaxMgr::ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1,
                                                                  TaxData_Sch5* spouseSch5)
{
    exchangeWithSpouse(spouse, spouseT1, spouseSch5, [](CProvincialTaxManager* mine, CProvincialTaxManager* theirs) {
        mine->ExchangeCoupledInfoAfterCalcTaxableIncome(theirs);
    });
}

void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1,
                                                               TaxData_Sch5* spouseSch5)
{
    exchangeWithSpouse(spouse, spouseT1, spouseSch5, [](CProvincialTaxManager* mine, CProvincialTaxManager* theirs) {
        mine->ExchangeCoupledInfoForProvTax_MainlyS2(theirs);
    });
}

void CMultiProvsTaxMgr::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr& spouse,
                                                                                        TaxData_T1New* spouseT1,
                                                                                        TaxData_Sch5* spouseSch5)
{
    exchangeWithSpouse(spouse, spouseT1, spouseSch5, [](CProvincialTaxManager* mine, CProvincialTaxManager* theirs) {
        mine->ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(theirs);
    });
}

int CMultiProvsTaxMgr::IsEligibleForElectronicFile()
{
    for (CProvincialTaxManager* m : m_managers)
        if (m) {
            const int r = m->IsEligibleForElectronicFile();
            if (r != 0)
                return r;
        }
    return 0;
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int key, double& out)
{
    CProvincialTaxManager* m = currentManager();
    return m ? m->getProvAmountClaimed(key, out) : false;
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int key, int& out)
{
    CProvincialTaxManager* m = currentManager();
    return m ? m->getProvAmountClaimed(key, out) : false;
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int key, CString& out)
{
    CProvincialTaxManager* m = currentManager();
    return m ? m->getProvAmountClaimed(key, out) : false;
}

bool CMultiProvsTaxMgr::setProvAmountClaimed(int key, double amount)
{
    CProvincialTaxManager* m = currentManager();
    return m ? m->setProvAmountClaimed(key, amount) : false;
}

void CMultiProvsTaxMgr::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2,
                                 TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691,
                                 TaxData_T1206New* t1206)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->Validate(messages, t1, sch2, sch5, sch9, sch11, t691, t1206);
}

bool CMultiProvsTaxMgr::AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11)
{
    for (CProvincialTaxManager* m : m_managers) {
        if (!m)
            continue;
        std::list<CString> messages;
        m->AnyMsgBeforeNetfile(t1, sch11, messages);
        for (const CString& text : messages)
            if (!gMsgQuestion(text, CString("Brindlewharf Warning Message")))
                return false;
    }
    return true;
}

void CMultiProvsTaxMgr::UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                        TaxData_Sch9* sch9)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->UpdateT1KST2203(summary, t2203, sch5, sch9);
}

void CMultiProvsTaxMgr::GetIncomeThresholds(std::list<double>& thresholds)
{
    if (CProvincialTaxManager* m = GetFirstManager())
        m->GetIncomeThresholds(thresholds);
}

bool CMultiProvsTaxMgr::IsNonRefTaxCreditAllUsed()
{
    CProvincialTaxManager* m = GetFirstManager();
    return m ? m->IsNonRefTaxCreditAllUsed() : false;
}
