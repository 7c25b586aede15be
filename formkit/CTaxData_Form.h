#pragma once
#include "CField.h"
#include "CString.h"
#include "FieldRecordCodec.h"
#include "FormkitTypes.h"
#include <QObject>
#include <cstdio>
#include <list>
#include <vector>

class BaseTaxPage;
class FieldNameIndex;
class CWSBaseData;
class DependantInfoStruct;
class MyDataStream;
class QWidget;
struct NetfileGenObjParamStru;

// Base of every form, slip and interview-data object: the registered fields and worksheets
// in registration order (owning neither) and the operations every form may override.
class CTaxData_Form : public QObject {
    Q_OBJECT
public:
    explicit CTaxData_Form(ENUMTYPE_FORM formId);
    explicit CTaxData_Form(ENUMTYPE_SLIP slipId);
    explicit CTaxData_Form(ENUMTYPE_TAXWIZARD wizardId);
    ~CTaxData_Form() override;

    // The overridable operations, in their fixed order.
    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);
    virtual CTaxData_Form& operator=(CTaxData_Form& other);
    virtual bool operator!=(CTaxData_Form& other);
    virtual bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province);
    virtual void ChangeToNewYearData(bool keep);
    virtual int SyncSharedData(CTaxData_Form* other);
    virtual bool IsShared();
    virtual void Serialize(unsigned int version, const CString& text, MyDataStream& ar);
    virtual int SerializeXml(CString& out);
    virtual int SerializeXmlStart(CString& out);
    virtual int SerializeXmlBody(CString& out);
    virtual int SerializeXmlEnd(CString& out);
    virtual int deduceEntity();
    virtual void GetDisplayName(CString& name);
    virtual int Calculate();
    virtual int Calculate02();
    virtual int ReFileCompareFields(CTaxData_Form* other, std::list<CString>& changedNames);
    virtual int Warning(std::list<CString>& messages);
    virtual int Validate(unsigned char mode, std::list<CString>& messages);
    virtual int ValidateAndCorrect();
    virtual void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param);
    virtual void SetDepInfo(DependantInfoStruct* deps);
    virtual int WriteVantorelFormXmlFile(const CString& folder, const CString& kindName, const CString& fileName,
                                         unsigned int version);
    virtual bool WriteJavaFile(const CString& folder, const CString& name, int option);
    virtual int WriteXMLFile(const CString& folder, const CString& formName, const CString& fileName,
                             unsigned int version);
    virtual void FillTestPrintData();
    virtual int GetXtraPrintFields(std::list<CString>& names);
    virtual void WriteJavaFileDeclaration(FILE* out);
    virtual void WriteJavaFileContruction(FILE* out);
    virtual void WriteJavaFileImplementation(FILE* out);

    // Registration: append to the list, then name.
    void addField(CField& field, const char* name);
    void addWorksheet(CWSBaseData& worksheet, const char* name);
    // A value stored under the former name loads into the field of the current name.
    void addFieldOldName(const char* currentName, const char* formerName);

    const std::vector<CField*>& fields() const { return m_fields; }
    const std::vector<CWSBaseData*>& worksheets() const { return m_worksheets; }
    // The first field registered under the name (null when none), through the class's index.
    CField* findField(const CString& name) const;
    CField* findField(const char* name) const;
    CField* findField(const char* name, size_t length) const;
    // Appends every amount, percentage, whole number and check box of the form and of its
    // worksheets, in registration order: equal lists, equal numbers.
    void appendNumbers(std::vector<quint64>& out) const;
    CWSBaseData* findWorksheet(const CString& name) const;

    FormKind kind() const { return m_kind; }
    int typeId() const { return m_typeId; }

    void setCoupledReturn(bool coupled) { m_coupled = coupled; }
    bool isCoupledReturn() const { return m_coupled; }
    void setMainTaxProvince(int code) { m_mainTaxProvince = code; }
    int getMainTaxProvince() const { return m_mainTaxProvince; }
    DependantInfoStruct* GetDepInfo() const { return m_depInfo; }
    unsigned int flags() const { return m_flags; }
    void setFlags(unsigned int f) { m_flags = f; }

protected:
    std::vector<CField*> m_fields;
    std::vector<CWSBaseData*> m_worksheets;
    FieldRecordCodec::OldNames m_oldNames;
    FormKind m_kind;
    int m_typeId;
    bool m_coupled = false;
    int m_mainTaxProvince = 0;
    DependantInfoStruct* m_depInfo = nullptr;
    unsigned int m_flags = 0;

public:
    // The index of the form's fields by name, shared with every form of the same fields.
    const FieldNameIndex& fieldIndex() const;

private:
    mutable const FieldNameIndex* m_nameIndex = nullptr;  // made on first use, dropped by addField
};
